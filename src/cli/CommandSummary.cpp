// `summary AREA`: the area summary's counts, one "Label: N" line each in the dialog's order.
#include <string>

#include "cli/CommandTools.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tools/AreaSummary.h"

int RunSummaryCommand(SCliContext& context) {
  if (context.args.size() != 1) return CommandUsage("summary AREA");
  std::unique_ptr<CTarnwickDoc> area = OpenCliArea(context, context.args[0]);
  if (!area) return kCliFileError;
  std::string out;
  for (const SSummaryField& field : SummaryFields(CountAreaSummary(*area)))
    out += Format("%s %lld\n", field.label, field.value);
  PrintOut(out);
  return kCliDone;
}
