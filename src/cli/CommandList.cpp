// `list AREA OUT [--programs]`: writes the area listing to OUT, with the programs' texts when
// --programs is given.
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/TarnwickDoc.h"
#include "tools/AreaListing.h"

int RunListCommand(SCliContext& context) {
  bool programs = false;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {CliFlag("--programs", programs)}, {"AREA", "OUT"}, paths, problem))
    return CliUsageError(context, problem);
  CliArea area = LoadCliArea(context, paths[0]);
  if (!area) return kCliFileError;
  return WriteAreaListing(*area, paths[1], programs) ? kCliDone : kCliFileError;
}
