// resave skills|commands|socials IN OUT: loads a server data file and writes it back out.
#include <cstdio>

#include "cli/Cli.h"
#include "serverdata/ServerDataFiles.h"

namespace {

struct SResaveKind {
  const char* name;
  bool (*load)(CServerDataContext& context, const std::string& path);
  bool (*write)(CServerDataContext& context, const std::string& path);
  void (*clear)(CServerTables& tables);
};

const SResaveKind kResaveKinds[] = {
    {"skills", LoadSkillsFile, WriteSkillsFile, [](CServerTables& tables) { tables.skills.clear(); }},
    {"commands", LoadCommandsFile, WriteCommandsFile, [](CServerTables& tables) { tables.commands.clear(); }},
    {"socials", LoadSocialsFile, WriteSocialsFile, [](CServerTables& tables) { tables.socials.clear(); }},
};

}  // namespace

int RunResaveCommand(SCliContext& context) {
  const SResaveKind* kind = nullptr;
  if (context.args.size() == 3)
    for (const SResaveKind& candidate : kResaveKinds)
      if (context.args[0] == candidate.name) kind = &candidate;
  if (!kind) {
    std::fprintf(stderr, "usage: tarnwick-cli resave skills|commands|socials IN OUT\n");
    return kCliUsage;
  }
  // The table holds only what IN gives, even when a start-up option loaded the same kind.
  kind->clear(context.workspace.serverData);
  if (!kind->load(context.workspace, context.args[1])) return kCliFileError;
  if (!kind->write(context.workspace, context.args[2])) return kCliFileError;
  return kCliDone;
}
