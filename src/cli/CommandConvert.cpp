// `convert IN OUT [--to smaug|rom]`: opens an area file in the type of the global --type
// option and saves it in the --to form (by default the form it was read in), converting its
// values by meaning. The warnings of
// the load and of the save go to standard error as the warnings window words them.
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "formats/AreaWriter.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "model/TarnwickDoc.h"

int RunConvertCommand(SCliContext& context) {
  std::string to;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {CliValue("--to", to)}, {"IN", "OUT"}, paths, problem))
    return CliUsageError(context, problem);
  EAreaType toType = EAreaType::Unset;  // Unset: the type read
  if (!to.empty() && !ParseAreaTypeName("--to", to, toType, problem)) return CliUsageError(context, problem);

  CliArea doc = LoadCliArea(context, paths[0], EFileText::Keep);
  if (!doc) return kCliFileError;
  PrintAreaWarnings(*doc, paths[0]);

  // Into the other form by meaning; what has no counterpart is listed with the save's warnings.
  CItemWarnings conversion;
  if (toType != EAreaType::Unset) ConvertAreaForm(*doc, toType, conversion);
  if (!SaveAreaFile(*doc, paths[1], CliSaveOptions(context, *doc, paths[1]))) return kCliFileError;
  doc->warnings.insert(0, conversion.text);
  doc->warningCount += conversion.count;
  PrintAreaWarnings(*doc, paths[1]);
  return kCliDone;
}
