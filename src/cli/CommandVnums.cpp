// `vnums AREA...` or `vnums --area-list FILE`: loads the areas in the type of the global --type
// option and prints the world's vnums: each area's ranges and items per kind, the ranges two
// areas both claim, and the stretches no area claims. A file that fails to load is reported on
// standard error and left out (the status is then 1).
#include <memory>
#include <string>
#include <vector>

#include "analysis/WorldVnums.h"
#include "cli/Cli.h"
#include "model/TarnwickDoc.h"

int RunVnumsCommand(SCliContext& context) {
  std::string listFile;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliArguments(context.args, {CliValue("--area-list", listFile)}, paths, problem) ||
      !CheckAreaSources(context, listFile, paths, problem))
    return CliUsageError(context, problem);
  std::vector<CliArea> areas;
  bool loadedAll = LoadCliAreas(context, listFile, paths, areas);
  if (areas.empty()) return kCliFileError;
  PrintOut(WorldVnumsText(SurveyWorldVnums(context.workspace.openAreas)));
  return loadedAll ? kCliDone : kCliFileError;
}
