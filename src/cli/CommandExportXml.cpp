// `export-xml AREA DIR`: writes rooms.xml, mobs.xml, objects.xml and resets.xml into DIR; the
// closing message goes to standard error.
#include <string>

#include "cli/CommandTools.h"
#include "model/TarnwickDoc.h"
#include "tools/XmlExport.h"

int RunExportXmlCommand(SCliContext& context) {
  if (context.args.size() != 2) return CommandUsage("export-xml AREA DIR");
  std::unique_ptr<CTarnwickDoc> area = OpenCliArea(context, context.args[0]);
  if (!area) return kCliFileError;
  CXmlResetIds ids;
  return ExportXmlTo(*area, context.args[1], ids) ? kCliDone : kCliFileError;
}
