// `check AREA...` or `check --area-list FILE`: loads the areas in the type of the global
// --type option, checks the one area or every loaded area, and prints the report. A file
// that fails to load is reported on standard error and left out.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/AreaChecker.h"
#include "cli/Cli.h"
#include "formats/AreaList.h"
#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"

namespace {

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loads one area file; false after its messages when it does not load.
std::unique_ptr<CTarnwickDoc> LoadOneArea(SCliContext& context, const std::string& path) {
  auto doc = std::make_unique<CTarnwickDoc>(context.workspace);
  doc->areaType = context.options.areaType;
  doc->pathName = path;
  doc->title = FileNameOf(path);
  std::string bytes;
  if (!ReadAreaFileBytes(*doc, path, bytes)) return nullptr;
  if (!LoadArea(*doc, std::move(bytes))) {
    context.workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
    return nullptr;
  }
  return doc;
}

}  // namespace

int RunCheckCommand(SCliContext& context) {
  const std::vector<std::string>& args = context.args;
  bool fromList = !args.empty() && args[0] == "--area-list";
  bool usable = fromList ? args.size() == 2 : !args.empty();
  for (size_t i = fromList ? 2 : 0; usable && i < args.size(); ++i)
    if (args[i].rfind("--", 0) == 0) usable = false;
  if (!usable) {
    std::fprintf(stderr, "usage: tarnwick-cli [--type smaug|rom] check AREA... | check --area-list FILE\n");
    return kCliUsage;
  }

  std::vector<std::unique_ptr<CTarnwickDoc>> areas;
  bool failed = false;
  if (fromList) {
    SAreaListLoad load;
    if (!LoadAreaList(context.workspace, args[1], context.options.areaType, load)) return kCliFileError;
    areas = std::move(load.areas);
    failed = !load.failed.empty();
  } else {
    for (const std::string& path : args) {
      if (auto doc = LoadOneArea(context, path)) areas.push_back(std::move(doc));
      else failed = true;
    }
  }
  if (areas.empty()) return kCliFileError;

  CAreaChecker checker(context.workspace);
  bool oneArea = !fromList && args.size() == 1;
  PrintOut(oneArea ? checker.CheckArea(*areas.front()) : checker.CheckAllAreas());
  return failed ? kCliFileError : kCliDone;
}
