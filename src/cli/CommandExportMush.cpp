// `export-mush AREA OUT`: writes the area's MUSHcode script to OUT; the closing message goes
// to standard error.
#include <string>

#include "cli/CommandTools.h"
#include "model/TarnwickDoc.h"
#include "tools/MushExport.h"

int RunExportMushCommand(SCliContext& context) {
  if (context.args.size() != 2) return CommandUsage("export-mush AREA OUT");
  std::unique_ptr<CTarnwickDoc> area = OpenCliArea(context, context.args[0]);
  if (!area) return kCliFileError;
  return ExportMushcodeTo(*area, context.args[1]) ? kCliDone : kCliFileError;
}
