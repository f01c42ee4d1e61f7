// The exports: `export-mush AREA OUT` writes the area's MUSHcode script to OUT, `export-xml
// AREA DIR` writes rooms.xml, mobs.xml, objects.xml and resets.xml into DIR. The closing
// message (the counts) goes to standard error.
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/TarnwickDoc.h"
#include "tools/MushExport.h"
#include "tools/XmlExport.h"

namespace {

// Loads AREA and writes it to the second operand, named target in the usage.
int RunAreaExport(SCliContext& context, const char* target,
                  bool (*write)(const CTarnwickDoc& area, const std::string& to)) {
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {}, {"AREA", target}, paths, problem)) return CliUsageError(context, problem);
  CliArea area = LoadCliArea(context, paths[0]);
  if (!area) return kCliFileError;
  return write(*area, paths[1]) ? kCliDone : kCliFileError;
}

}  // namespace

int RunExportMushCommand(SCliContext& context) { return RunAreaExport(context, "OUT", ExportMushcodeTo); }

int RunExportXmlCommand(SCliContext& context) {
  return RunAreaExport(context, "DIR", [](const CTarnwickDoc& area, const std::string& folder) {
    CXmlResetIds ids;
    return ExportXmlTo(area, folder, ids);
  });
}
