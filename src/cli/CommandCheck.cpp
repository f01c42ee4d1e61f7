// `check AREA...` or `check --area-list FILE`: loads the areas in the type of the global
// --type option, checks the one area or every loaded area, and prints the report. A file
// that fails to load is reported on standard error and left out.
#include <memory>
#include <string>
#include <vector>

#include "analysis/AreaChecker.h"
#include "cli/Cli.h"
#include "formats/AreaList.h"
#include "model/TarnwickDoc.h"

int RunCheckCommand(SCliContext& context) {
  std::string listFile;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliArguments(context.args, {CliValue("--area-list", listFile)}, paths, problem))
    return CliUsageError(context, problem);
  bool fromList = !listFile.empty();
  if (fromList && !paths.empty()) return CliUsageError(context, "check takes AREA... or --area-list FILE, not both");
  if (!fromList && paths.empty()) return CliUsageError(context, "check needs AREA... or --area-list FILE");

  std::vector<std::unique_ptr<CTarnwickDoc>> areas;
  bool failed = false;
  if (fromList) {
    SAreaListLoad load;
    if (!LoadAreaList(context.workspace, listFile, context.options.areaType, load)) return kCliFileError;
    areas = std::move(load.areas);
    failed = !load.failed.empty();
  } else {
    for (const std::string& path : paths) {
      if (auto doc = LoadCliArea(context, path)) areas.push_back(std::move(doc));
      else failed = true;
    }
  }
  if (areas.empty()) return kCliFileError;

  CAreaChecker checker(context.workspace);
  bool oneArea = paths.size() == 1;
  PrintOut(oneArea ? checker.CheckArea(*areas.front()) : checker.CheckAllAreas());
  return failed ? kCliFileError : kCliDone;
}
