/*
 * Turns an area into a MUSHcode script: a text of commands that, when run on a MUSH, rebuilds its
 * rooms, exits, mobiles and objects. The script is built in passes over one line buffer: rooms,
 * then exits, then resets. Every object it creates is stored as an attribute of a helper object,
 * DBHOLDER, and later commands fetch it from there with xget. Rooms must therefore come first,
 * since exits and resets refer to them by vnum. The export functions at the end ask for a file
 * name, write the script and report the counts.
 */
#include "tools/MushExport.h"

#include <iterator>
#include <string_view>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tools/ExportFiles.h"
#include "tools/LineText.h"

namespace {

// MUSH exit names by direction value; other directions go by the exit's keyword.
constexpr const char* kExitNames[] = {"North;n", "East;e",      "South;s",     "West;w",      "Up;u",
                                      "Down;d",  "Northeast;ne", "Northwest;nw", "Southeast;se", "Southwest;sw"};
constexpr int kExitNameCount = static_cast<int>(std::size(kExitNames));

// A text as MUSHcode takes it: line breaks become blanks, braces become parentheses, and
// the whole is enclosed in braces.
std::string Escape(std::string_view text) {
  std::string escaped = "{";
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A CR LF pair counts as one break: it gives a single blank and the index skips its second
    // character.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      escaped += ' ';
      ++i;
    } else {
      // A brace inside the text would be matched against the enclosing pair, so "a {b}" comes out
      // as "{a (b)}".
      escaped += c == '{' ? '(' : c == '}' ? ')' : c;
    }
  }
  return escaped + "}";
}

std::string LowerInitial(std::string text) {
  if (!text.empty()) text[0] = ToLowerChar(text[0]);
  return text;
}

std::string ExitName(const CExit& exit) {
  // The range check guards the table index; a negative direction or one from 10 up takes the
  // keywords instead.
  return exit.direction >= 0 && exit.direction < kExitNameCount ? kExitNames[exit.direction] : exit.keywords.str();
}

// The name as prose uses it: North;n becomes north.
std::string ProseName(const std::string& exitName) {
  std::string prose = LowerInitial(exitName);
  // Without a semicolon find gives npos, and substr then keeps the whole name, as with an exit
  // named by a plain keyword.
  return prose.substr(0, prose.find(';'));
}

void Separator(CLineText& script, const char* heading) {
  script.Line("think --------");
  script.Line(heading);
  script.Line("think --------");
}

void AddRooms(CLineText& script, const CTarnwickDoc& area, SMushExportCounts& counts) {
  script.Line(Format("think Generating %i rooms and room descriptions ...", static_cast<int>(area.roomList.size())));
  script.Line("think --------");
  for (const auto& room : area.roomList) {
    // The square brackets make the MUSH run dig() while it sets the attribute, so room3001 holds
    // the database number of the room just dug.
    script.Line(Format("@set DBHOLDER=room%i:[dig(%s)]", room->vnum, Escape(room->name).c_str()));
    ++counts.rooms;
    if (!room->description.empty())
      script.Line(Format("@describe xget(DBHOLDER, room%i)=%s", room->vnum, Escape(room->description).c_str()));
  }
}

void AddExit(CLineText& script, const CRoom& room, const CExit& exit, int position, const CRoom& destination) {
  std::string name = ExitName(exit);
  // This is an expression, not a number: the MUSH looks the exit up again in each command that
  // contains it.
  std::string object = Format("xget(DBHOLDER, room%iexit%i)", room.vnum, position);
  script.Line(Format("@set DBHOLDER=room%iexit%i:[open(%s, xget(DBHOLDER, room%i))]", room.vnum, position,
                     name.c_str(), destination.vnum));
  script.Line(Format("@describe %s=%s", object.c_str(), Escape(destination.name).c_str()));
  // open() was given only a destination, so the new exit starts where the script's player stands;
  // this moves it to its source room.
  script.Line(Format("@teleport %s=xget(DBHOLDER, room%i)", object.c_str(), room.vnum));
  std::string way = ProseName(name);
  std::string there = LowerInitial(destination.name.str());
  std::string here = LowerInitial(room.name.str());
  script.Line(Format("@succ %s=%s", object.c_str(),
                     Escape(Format("You go %s to %s.", way.c_str(), there.c_str())).c_str()));
  // The MUSH puts the player's name before @osucc and @odrop texts, so these start with a verb,
  // while @succ addresses the player in full.
  script.Line(Format("@osucc %s=%s", object.c_str(), Escape(Format("goes %s to %s.", way.c_str(), there.c_str())).c_str()));
  script.Line(Format("@odrop %s=%s", object.c_str(), Escape(Format("enters from %s.", here.c_str())).c_str()));
}

void AddExits(CLineText& script, const CTarnwickDoc& area, SMushExportCounts& counts) {
  Separator(script, "think Creating exits and linking them to rooms ...");
  for (const auto& room : area.roomList) {
    int position = 0;  // exits that are skipped still use up their number
    for (const auto& exit : room->exits) {
      ++position;
      const CRoom* destination = area.FindRoom(exit->toVnum);
      // A destination outside the area has no room attribute to link to. If the second of three
      // exits is skipped, the others are still exit1 and exit3.
      if (!destination) continue;
      AddExit(script, *room, *exit, position, *destination);
      ++counts.exits;
    }
  }
}

// One thing created by reset number `position`, described and put in the room.
void AddThing(CLineText& script, int position, std::string_view longDescription, std::string_view description,
              int32_t roomVnum) {
  script.Line(Format("@set DBHOLDER=reset%i:[create(%s, 10)]", position, Escape(longDescription).c_str()));
  if (!description.empty())
    script.Line(Format("@describe xget(DBHOLDER, reset%i)=%s", position, Escape(description).c_str()));
  // Locked to itself, the thing cannot be picked up by players and stays in its room.
  script.Line(Format("@lock xget(DBHOLDER, reset%i)=xget(DBHOLDER, reset%i)", position, position));
  script.Line(Format("@teleport xget(DBHOLDER, reset%i)=xget(DBHOLDER, room%i)", position, roomVnum));
}

void AddResets(CLineText& script, const CTarnwickDoc& area, SMushExportCounts& counts) {
  Separator(script, "think Loading mobs and objects ...");
  int position = 0;  // every reset uses up its number
  for (const auto& reset : area.resetList) {
    ++position;
    // The third argument is read as a room vnum before the command is looked at, so a reset of any
    // kind without such a room is passed over.
    if (!area.FindRoom(reset->argument3)) continue;
    if (reset->command == 'M') {
      if (const CMobile* mobile = area.FindMobile(reset->argument1)) {
        AddThing(script, position, mobile->longDescription, mobile->description, reset->argument3);
        // Counts things created, not distinct mobiles: two resets of one mobile add two.
        ++counts.mobiles;
      }
    } else if (reset->command == 'O') {
      if (const CMUDObject* object = area.FindObject(reset->argument1)) {
        // An object is described by its first extra description, else by its long description.
        std::string_view description = object->extraDescriptions.empty()
                                             ? object->longDescription
                                             : object->extraDescriptions.front()->description;
        AddThing(script, position, object->longDescription, description, reset->argument3);
        ++counts.objects;
      }
    }
  }
}

}  // namespace

std::string MushcodeScript(const CTarnwickDoc& area, SMushExportCounts& counts) {
  // Cleared here because the passes only add to the counts, so a caller may reuse the struct.
  counts = {};
  CLineText script;
  Separator(script, "think Creating vnum# to db# placeholder ...");
  // A DBHOLDER left by an earlier run has to go before the new one is created, or the name could
  // match both.
  script.Line("@destroy DBHOLDER");
  script.Line("@destroy DBHOLDER");
  script.Line("@create DBHOLDER");
  script.Line("think --------");
  AddRooms(script, area, counts);
  AddExits(script, area, counts);
  AddResets(script, area, counts);
  Separator(script, "think Done.");
  return script.Take();
}

std::string MushExportSummary(const SMushExportCounts& counts) {
  return Format(
      "Exported %i room%s, %i exit%s, %i mobile%s, %i object%s.\r\n\r\n"
      "Please read file MUSHEXPORT.TXT before attempting to use this file.",
      counts.rooms, PluralS(counts.rooms), counts.exits, PluralS(counts.exits), counts.mobiles,
      PluralS(counts.mobiles), counts.objects, PluralS(counts.objects));
}

bool ExportMushcodeTo(const CTarnwickDoc& area, const std::string& path) {
  SMushExportCounts counts;
  std::string script = MushcodeScript(area, counts);
  CPrompter& prompter = area.workspace.prompter;
  // The script is complete in memory before the file is written; when writing fails, no summary is
  // shown.
  if (!WriteOutputFile(prompter, path, script)) return false;
  prompter.MessageBox(MushExportSummary(counts), EIcon::Information);
  return true;
}

SFileDialog MushcodeFileDialog() {
  SFileDialog dialog;
  dialog.title = "MUSHcode file";
  dialog.defaultName = "mushcode.txt";
  dialog.defaultExtension = "txt";
  dialog.filter = "Text files (*.txt)|*.txt||";
  dialog.overwritePrompt = true;
  return dialog;
}

bool ExportMushcode(const CTarnwickDoc& area) {
  std::string path;
  // A cancelled dialog gives false just as a failed write does, so the result does not tell the
  // two apart.
  if (!area.workspace.prompter.AskSaveFileName(MushcodeFileDialog(), path)) return false;
  return ExportMushcodeTo(area, path);
}
