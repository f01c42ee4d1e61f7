// `convert IN OUT [--to smaug|rom]`: opens an area file in the type of the global --type
// option and saves it in the --to form (by default the form it was read in). The warnings of
// the load and of the save go to standard error as the warnings window words them.
#include <string>

#include "cli/Cli.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"

int RunConvertCommand(SCliContext& context) {
  std::string to;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliArguments(context.args, {CliValue("--to", to)}, paths, problem))
    return CliUsageError(context, problem);
  EAreaType toType = EAreaType::Unset;  // Unset: the type read
  if (!to.empty() && !ParseAreaTypeName("--to", to, toType, problem)) return CliUsageError(context, problem);
  if (paths.size() < 2) return CliUsageError(context, paths.empty() ? "convert needs IN and OUT" : "convert needs OUT");
  if (paths.size() > 2) return CliUsageError(context, "unexpected argument " + paths[2]);

  CWorkspace& workspace = context.workspace;
  SetSaveRomPrograms(workspace.settings, context.options.saveRomPrograms);
  CTarnwickDoc doc(workspace);
  doc.areaType = context.options.areaType;
  if (!LoadCliArea(context, doc, paths[0])) return kCliFileError;
  PrintAreaWarnings(doc, paths[0]);

  if (toType != EAreaType::Unset) doc.areaType = toType;
  if (!SaveAreaFile(doc, paths[1])) return kCliFileError;
  PrintAreaWarnings(doc, paths[1]);
  return kCliDone;
}
