// #RESETS, both forms, with the checks of every reset against the items of all open areas.
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

struct SResetArguments {
  int32_t argument1 = 0;
  int32_t argument2 = 0;
  int32_t argument3 = 0;
};

// The door checks stop at the first that fails, so a door reset gives one warning at most.
void CheckDoor(CAreaLoad& load, const SResetArguments& args) {
  CTarnwickDoc& doc = load.doc;
  const CRoom* room = doc.FindRoomInAnyArea(args.argument1);
  if (!room) return load.Warning("Load_resets: 'D': room %d not in area.", args.argument1);
  if (!load.tables.List(EList::Direction).Contains(args.argument2))
    return load.Warning("Load_resets: 'D': exit %d direction is not valid.", args.argument2);
  const CExit* exit = CTarnwickDoc::FindExit(room, args.argument2);
  if (!exit) return load.Warning("Load_resets: 'D': exit %d does not exist.", args.argument2);
  if (!(exit->flags & kExitIsDoor)) return load.Warning("Load_resets: 'D': exit %d not door.", args.argument2);
  if (args.argument3 < 0 || args.argument3 > kHighestLockState) load.Warning("Load_resets: 'D': bad 'locks': %d.", args.argument3);
}

void CheckObject(CAreaLoad& load, char command, int32_t vnum) {
  if (!load.doc.FindObjectInAnyArea(vnum)) load.Warning("Load_resets: '%c': object %d not in area.", command, vnum);
}

// Warns about what the reset names that no open area holds; fails for an unknown command.
void CheckReset(CAreaLoad& load, char command, const SResetArguments& args) {
  CTarnwickDoc& doc = load.doc;
  switch (command) {
    case 'D':
      CheckDoor(load, args);
      break;
    case 'E':
    case 'G':
      CheckObject(load, command, args.argument1);
      break;
    case 'H':
      if (args.argument1 > 0 && !doc.FindObjectInAnyArea(args.argument1))
        load.Warning("Load_resets: 'H': object %d not in area.", args.argument1);
      break;
    case 'M':
      if (!doc.FindMobileInAnyArea(args.argument1))
        load.Warning("Load_resets: 'M': mobile %d not in area.", args.argument1);
      if (!doc.FindRoomInAnyArea(args.argument3))
        load.Warning("Load_resets: 'M': room %d not in area.", args.argument3);
      break;
    case 'O':
      CheckObject(load, command, args.argument1);
      if (!doc.FindRoomInAnyArea(args.argument3))
        load.Warning("Load_resets: '%c': room %d not in area.", command, args.argument3);
      break;
    case 'P':
      CheckObject(load, command, args.argument1);
      if (args.argument3 > 0 && !doc.FindObjectInAnyArea(args.argument3))
        load.Warning("Load_resets: 'P': destination object %d not in area.", args.argument3);
      break;
    case 'R':
      if (!doc.FindRoomInAnyArea(args.argument1))
        load.Warning("Load_resets: 'R': room %d not in area.", args.argument1);
      if (args.argument2 < 0 || args.argument2 > kMostRandomExits)
        load.Warning("Load_resets: 'R': bad exit %d.", args.argument2);
      break;
    case 'T':
      break;
    default:
      ThrowError("Load_resets: bad command '%c'.", command);
  }
}

}  // namespace

void ReadResetsSection(CAreaLoad& load) {
  // Comment lines go with the reset after them, or, at the end, with the section.
  std::string commentLines;
  // A reset's text starts at its first comment line.
  size_t start = load.reader.TokenOffset();
  load.spans.BeginRun(ETextRun::Resets, start);
  for (;;) {
    size_t at = load.spans.Mark(load.reader.TokenOffset());
    if (commentLines.empty()) start = at;
    // Which numbers follow depends on the letter as written: only capitals leave out the third
    // argument or add the fourth.
    char letter = load.Letter();
    if (letter == 'S') {
      if (!commentLines.empty()) AppendLines(load.Header().resetsClosingComments, commentLines);
      return load.spans.EndRun(start);
    }
    if (letter == '*') {
      AppendCommentLine(load, commentLines);
      continue;
    }
    int32_t line = load.ItemLine();
    int32_t extra = load.Number();
    SResetArguments args;
    args.argument1 = load.Number();
    args.argument2 = load.Number();
    args.argument3 = letter == 'G' || letter == 'R' ? 0 : load.Number();
    int32_t argument4 = load.IsRom() && (letter == 'P' || letter == 'M') ? load.Number() : 0;
    std::string comment(Trim(load.reader.ReadRestOfLine()));

    char command = ToUpperChar(letter);
    CheckReset(load, command, args);

    auto reset = std::make_unique<CReset>(load.doc);
    reset->command = command;
    reset->sourceLine = line;
    reset->extra = extra;
    reset->argument1 = args.argument1;
    reset->argument2 = args.argument2;
    reset->argument3 = args.argument3;
    reset->argument4 = argument4;
    reset->comment = std::move(comment);
    reset->commentLines = std::move(commentLines);
    commentLines.clear();
    load.spans.Item(*reset, start);
    load.doc.resetList.push_back(std::move(reset));
  }
}
