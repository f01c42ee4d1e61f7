// `list AREA OUT [--programs]`: writes the area listing to OUT, with the programs' texts when
// --programs is given.
#include <string>

#include "cli/CommandTools.h"
#include "model/TarnwickDoc.h"
#include "tools/AreaListing.h"

int RunListCommand(SCliContext& context) {
  SCommandArgs args;
  if (!SplitCommandArgs(context.args, {"--programs"}, {}, args) || args.plain.size() != 2)
    return CommandUsage("list AREA OUT [--programs]");
  std::unique_ptr<CTarnwickDoc> area = OpenCliArea(context, args.plain[0]);
  if (!area) return kCliFileError;
  return WriteAreaListing(*area, args.plain[1], args.Has("--programs")) ? kCliDone : kCliFileError;
}
