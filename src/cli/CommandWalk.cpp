// `walk AREA [--vnums] [--equipment] [--room VNUM]`: the area walkthrough on standard input
// and output. Prints the start room (the room VNUM, else the area's first room), then runs
// one command per input line and prints what it put in the output box: a room's whole text,
// or each message as a line. Lines end in CR LF as in the dialog.
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/CommandTools.h"
#include "model/TarnwickDoc.h"
#include "tools/Walkthrough.h"

namespace {

constexpr const char* kUsage = "walk AREA [--vnums] [--equipment] [--room VNUM]";

void PrintStep(const SWalkStep& step) {
  if (step.kind == SWalkStep::EKind::Room) PrintOut(step.roomText);
  for (const std::string& message : step.messages) PrintOut(message + "\r\n");
}

}  // namespace

int RunWalkCommand(SCliContext& context) {
  SCommandArgs args;
  if (!SplitCommandArgs(context.args, {"--vnums", "--equipment"}, {"--room"}, args) || args.plain.size() != 1)
    return CommandUsage(kUsage);
  long long roomVnum = 0;
  if (args.Has("--room") && !ParseWholeNumber(args.options["--room"], roomVnum)) return CommandUsage(kUsage);

  std::unique_ptr<CTarnwickDoc> area = OpenCliArea(context, args.plain.front());
  if (!area) return kCliFileError;
  // --room stands for the room selected in the area's tree.
  CRoom* selected = args.Has("--room") ? area->FindRoom(static_cast<int32_t>(roomVnum)) : nullptr;
  if (args.Has("--room") && (!selected || selected->vnum != roomVnum)) {
    std::fprintf(stderr, "tarnwick-cli: walk: the area has no room %lld\n", roomVnum);
    return kCliFileError;
  }
  CRoom* start = WalkthroughStartRoom(*area, selected);
  if (!start) {
    std::fprintf(stderr, "tarnwick-cli: walk: the area has no rooms\n");
    return kCliFileError;
  }

  SWalkthroughOptions options;
  options.showVnums = args.Has("--vnums");
  options.showEquipment = args.Has("--equipment");
  CWalkthrough walk(*area, *start, options);
  PrintStep(walk.Display());
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    PrintStep(walk.Run(line));
  }
  return kCliDone;
}
