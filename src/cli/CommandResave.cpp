// resave skills|commands|socials IN OUT: loads a server data file and writes it back out.
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "serverdata/ServerDataFiles.h"

namespace {

// Ties the word typed as the first operand to the functions for that table. All rows share the
// same signatures, so the command runs any kind without branching on it.
struct SResaveKind {
  const char* name;
  bool (*load)(CServerDataContext& context, const std::string& path);
  bool (*write)(CServerDataContext& context, const std::string& path);
  void (*clear)(CServerTables& tables);
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// clear.
const SResaveKind kResaveKinds[] = {
    {"skills", LoadSkillsFile, WriteSkillsFile, [](CServerTables& tables) { tables.skills.clear(); }},
    {"commands", LoadCommandsFile, WriteCommandsFile, [](CServerTables& tables) { tables.commands.clear(); }},
    {"socials", LoadSocialsFile, WriteSocialsFile, [](CServerTables& tables) { tables.socials.clear(); }},
};

}  // namespace

int RunResaveCommand(SCliContext& context) {
  std::vector<std::string> args;
  std::string problem;
  if (!ParseCliArguments(context.args, {}, args, problem)) return CliUsageError(context, problem);
  if (args.empty()) return CliUsageError(context, "resave needs skills, commands or socials, IN and OUT");
  // Stays null when no row matches. The kind is tested before the paths are counted, so "resave
  // foo" complains about foo and not about the missing IN.
  const SResaveKind* kind = nullptr;
  for (const SResaveKind& candidate : kResaveKinds)
    if (args[0] == candidate.name) kind = &candidate;
  if (!kind) return CliUsageError(context, "resave takes skills, commands or socials, not \"" + args[0] + "\"");
  if (args.size() < 3) return CliUsageError(context, args.size() == 1 ? "resave needs IN and OUT" : "resave needs OUT");
  if (args.size() > 3) return CliUsageError(context, "unexpected argument " + args[3]);
  // The table holds only what IN gives, even when a start-up option loaded the same kind.
  kind->clear(context.workspace.serverData);
  // A failed load returns before the write, so OUT is not written from a table that was cleared or
  // only partly filled.
  if (!kind->load(context.workspace, args[1])) return kCliFileError;
  if (!kind->write(context.workspace, args[2])) return kCliFileError;
  return kCliDone;
}
