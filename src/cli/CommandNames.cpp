// `names NAMESFILE [--count N] [--seed S]`: N generated names (default 1), one a line. The
// generator is seeded with S, else with the time, so a fixed seed repeats its list.
#include <cstdio>
#include <ctime>
#include <string>

#include "cli/CommandTools.h"
#include "tools/NameGenerator.h"

int RunNamesCommand(SCliContext& context) {
  constexpr const char* kUsage = "names NAMESFILE [--count N] [--seed S]";
  SCommandArgs args;
  if (!SplitCommandArgs(context.args, {}, {"--count", "--seed"}, args) || args.plain.size() != 1)
    return CommandUsage(kUsage);
  long long count = 1;
  long long seed = static_cast<long long>(std::time(nullptr));
  if (args.Has("--count") && (!ParseWholeNumber(args.options["--count"], count) || count < 0))
    return CommandUsage(kUsage);
  if (args.Has("--seed") && (!ParseWholeNumber(args.options["--seed"], seed) || seed < 0))
    return CommandUsage(kUsage);

  CNameGenerator generator(static_cast<unsigned>(seed));
  std::string error;
  if (!generator.ReadNamesFile(args.plain.front(), error)) {
    context.workspace.prompter.MessageBox(error, EIcon::Exclamation);
    return kCliFileError;
  }
  std::string out;
  for (long long i = 0; i < count; ++i) {
    std::string name = generator.NextName();
    if (!name.empty()) out += name + "\n";  // the dialog shows nothing for an empty name
  }
  PrintOut(out);
  return kCliDone;
}
