// `check [--format text|gnu|json] [--werror] AREA...` or `... --area-list FILE`: loads the areas
// in the type of the global --type option, checks the one area or every loaded area, and
// prints the report, or its problems one a line (gnu) or as JSON. A file that fails to load is
// reported on standard error and left out. The status is 1 when a file failed to load or the
// server would report a problem (with --werror also for a warning), so CI can run it.
#include <memory>
#include <string>
#include <vector>

#include "analysis/AreaChecker.h"
#include "analysis/CheckOutput.h"
#include "cli/Cli.h"
#include "model/TarnwickDoc.h"

namespace {

enum class ECheckFormat { Text, Gnu, Json };

bool ParseCheckFormat(const std::string& name, ECheckFormat& format, std::string& problem) {
  if (name.empty() || name == "text") format = ECheckFormat::Text;
  else if (name == "gnu") format = ECheckFormat::Gnu;
  else if (name == "json") format = ECheckFormat::Json;
  else problem = "--format takes text, gnu or json, not \"" + name + "\"";
  return problem.empty();
}

}  // namespace

int RunCheckCommand(SCliContext& context) {
  std::string listFile, formatName;
  bool werror = false;
  std::vector<std::string> paths;
  std::string problem;
  ECheckFormat format = ECheckFormat::Text;
  const std::vector<SCliOption> options = {CliValue("--area-list", listFile), CliValue("--format", formatName),
                                           CliFlag("--werror", werror)};
  if (!ParseCliArguments(context.args, options, paths, problem) ||
      !ParseCheckFormat(formatName, format, problem))
    return CliUsageError(context, problem);
  if (!CheckAreaSources(context, listFile, paths, problem)) return CliUsageError(context, problem);

  std::vector<CliArea> areas;
  bool loadedAll = LoadCliAreas(context, listFile, paths, areas);
  if (areas.empty()) return kCliFileError;

  CAreaChecker checker(context.workspace);
  bool oneArea = paths.size() == 1;
  const std::string& report = oneArea ? checker.CheckArea(*areas.front()) : checker.CheckAllAreas();
  switch (format) {
    case ECheckFormat::Text: PrintOut(report); break;
    case ECheckFormat::Gnu: PrintOut(GnuProblemLines(checker.Problems())); break;
    case ECheckFormat::Json: PrintOut(JsonProblems(checker.Problems())); break;
  }
  bool failed = !loadedAll || checker.ErrorCount() > 0 || (werror && checker.WarningCount() > 0);
  return failed ? kCliFileError : kCliDone;
}
