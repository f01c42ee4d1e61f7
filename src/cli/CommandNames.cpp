// `names NAMESFILE [--count N] [--seed S]`: N generated names (default 1), one a line. The
// generator is seeded with S, else with the time, so a fixed seed repeats its list.
#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "tools/NameGenerator.h"

int RunNamesCommand(SCliContext& context) {
  std::string countText = "1";
  std::string seedText;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {CliValue("--count", countText), CliValue("--seed", seedText)}, {"NAMESFILE"},
                           paths, problem))
    return CliUsageError(context, problem);
  long long count = 0;
  long long seed = static_cast<long long>(std::time(nullptr));
  if (!ParseCliNumber("--count", countText, 0, LLONG_MAX, count, problem) ||
      (!seedText.empty() && !ParseCliNumber("--seed", seedText, 0, UINT_MAX, seed, problem)))
    return CliUsageError(context, problem);

  CNameGenerator generator(static_cast<unsigned>(seed));
  std::string error;
  if (!generator.ReadNamesFile(paths[0], error)) {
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
