#pragma once
// The area walkthrough: shows one room at a time as a player would see it and runs typed
// commands that move between rooms, jump to a vnum and look at things. It reads the areas and
// changes nothing. The dialog shows Caption() as its title and Output() in its output box;
// each step says what it did to that box.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CExit;
class CMUDitem;
class CRoom;
class CTarnwickDoc;

// The two check boxes. Their last values last for the rest of the run: the application keeps
// one of these and hands it to every walkthrough.
struct SWalkthroughOptions {
  bool showVnums = false;
  bool showEquipment = false;
};

// What one step put in the output box: a room display replaces the box's text, each message
// is appended to it after a line end.
struct SWalkStep {
  enum class EKind { Nothing, Room, Messages };
  EKind kind = EKind::Nothing;
  std::string roomText;
  std::vector<std::string> messages;
};

class CWalkthrough {
 public:
  // `area` is the area the walkthrough was started on: its resets place the mobiles and
  // objects; rooms, mobiles and objects are looked up in every open area.
  CWalkthrough(const CTarnwickDoc& area, CRoom& start, const SWalkthroughOptions& options);

  CRoom& CurrentRoom() const { return *room_; }
  // The dialog's caption: the current room's summary line.
  std::string Caption() const;
  const std::string& Output() const { return output_; }

  // Shows the current room again (on opening, and when a check box was clicked).
  SWalkStep Display();
  // Runs one typed command.
  SWalkStep Run(std::string_view commandLine);

  // The current room's text as the output box shows it.
  std::string RoomText() const;

  // On closing: shows the last room in the editor (its area's window, its tree node).
  void ShowCurrentRoom() const;

 private:
  SWalkStep MoveTo(CRoom& room);
  SWalkStep Message(std::string text);
  SWalkStep Messages(std::vector<std::string> texts);
  // Through the exit, or its summary when it leads to no open room.
  SWalkStep Follow(const CExit& exit);
  SWalkStep Goto(std::string_view word);
  SWalkStep Look(std::string_view target);
  // What looking at a keyword shows: extra descriptions, a direction, the mobiles and objects
  // here; empty when nothing matches.
  std::vector<std::string> LookAt(const std::string& target) const;

  const CTarnwickDoc& area_;
  CRoom* room_;
  const SWalkthroughOptions& options_;
  std::string output_;
};

// Where a walkthrough starts: the selected item when it is a room, else the area's first
// room; none when the area has no room.
CRoom* WalkthroughStartRoom(const CTarnwickDoc& area, CMUDitem* selected);

// The walkthrough and the MUSHcode export need at least one room.
bool CanWalkOrExport(const CTarnwickDoc& area);
