// `walk AREA [--vnums] [--equipment] [--room VNUM]`: the area walkthrough on standard input
// and output. Prints the start room (the room VNUM, else the area's first room), then runs
// one command per input line and prints what it put in the output box: a room's whole text,
// or each message as a line. Lines end in CR LF as in the dialog.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/TarnwickDoc.h"
#include "tools/Walkthrough.h"

namespace {

void PrintStep(const SWalkStep& step) {
  if (step.kind == SWalkStep::EKind::Room) PrintOut(step.roomText);
  for (const std::string& message : step.messages) PrintOut(message + "\r\n");
}

}  // namespace

int RunWalkCommand(SCliContext& context) {
  SWalkthroughOptions options;
  std::string room;
  std::vector<std::string> paths;
  std::string problem;
  const std::vector<SCliOption> walkOptions = {CliFlag("--vnums", options.showVnums),
                                               CliFlag("--equipment", options.showEquipment),
                                               CliValue("--room", room)};
  if (!ParseCliCommandLine(context, walkOptions, {"AREA"}, paths, problem)) return CliUsageError(context, problem);
  long long roomVnum = 0;
  if (!room.empty() && !ParseCliNumber("--room", room, 1, INT32_MAX, roomVnum, problem))
    return CliUsageError(context, problem);

  CliArea area = LoadCliArea(context, paths[0]);
  if (!area) return kCliFileError;
  // --room stands for the room selected in the area's tree.
  CRoom* selected = room.empty() ? nullptr : area->FindRoom(static_cast<int32_t>(roomVnum));
  if (!room.empty() && (!selected || selected->vnum != roomVnum)) {
    std::fprintf(stderr, "tarnwick-cli: walk: the area has no room %lld\n", roomVnum);
    return kCliFileError;
  }
  CRoom* start = WalkthroughStartRoom(*area, selected);
  if (!start) {
    std::fprintf(stderr, "tarnwick-cli: walk: the area has no rooms\n");
    return kCliFileError;
  }

  CWalkthrough walk(*area, *start, options);
  PrintStep(walk.Display());
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    PrintStep(walk.Run(line));
  }
  return kCliDone;
}
