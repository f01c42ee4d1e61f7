// `summary AREA`: the area summary's counts, one "Label: N" line each in the dialog's order.
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tools/AreaSummary.h"

int RunSummaryCommand(SCliContext& context) {
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {}, {"AREA"}, paths, problem)) return CliUsageError(context, problem);
  CliArea area = LoadCliArea(context, paths[0]);
  if (!area) return kCliFileError;
  std::string out;
  for (const SSummaryField& field : SummaryFields(CountAreaSummary(*area)))
    out += Format("%s %lld\n", field.label, field.value);
  PrintOut(out);
  return kCliDone;
}
