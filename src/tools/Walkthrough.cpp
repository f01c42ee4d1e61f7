/*
 * Turns one typed line into a step of a walk through the rooms and keeps the output box's text to
 * match. Run splits the line with a word cursor and tries a direction, then the current room's
 * exit keywords, then goto and look; the first match wins. Moves end in Display, which rebuilds
 * output_ from RoomText, while other answers go through Messages, which appends to output_. The
 * room pointer and output_ are the state that changes from step to step. Output is empty until
 * Display or Run has put something there.
 */
#include "tools/Walkthrough.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"
#include "tools/RoomResets.h"

namespace {

// Reads the typed command word by word, left to right.
class CWordCursor {
 public:
  // Holds a view, not a copy, so the typed line must outlive the cursor; the words handed out are
  // copies.
  explicit CWordCursor(std::string_view line) : line_(line) {}

  // Empty at the end of the text or at a line feed. A character that is neither a letter nor
  // a digit is a word of its own; any other word runs to the next white space, which is
  // consumed with it.
  std::string Next() {
    // At a line feed the position stays put, so later calls answer empty too.
    for (; position_ < line_.size() && IsBlank(line_[position_]); ++position_)
      if (line_[position_] == '\n') return {};
    if (position_ >= line_.size()) return {};
    size_t start = position_;
    // The sign in "goto -5" comes out alone as "-", so Goto finds no digits and answers that the
    // vnum must be a number. A word that begins with a letter or digit keeps its punctuation:
    // "12-34" is one word.
    if (!IsAlpha(line_[start]) && !IsDigit(line_[start])) return std::string(line_.substr(position_++, 1));
    while (position_ < line_.size() && !IsBlank(line_[position_])) ++position_;
    std::string word(line_.substr(start, position_ - start));
    if (position_ < line_.size()) ++position_;
    return word;
  }

 private:
  std::string_view line_;
  size_t position_ = 0;
};

// The leading decimal number of a text after an optional sign (no digits give 0); values
// beyond the integer range stop at its ends.
int32_t LeadingNumber(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // The cap lies one above INT_MAX so that a negated value can still reach INT_MIN, and capping at
  // each digit keeps the product from overflowing. "99999999999" gives 2147483647, and with a
  // minus sign -2147483648.
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The first direction of the list whose name begins with the word, ignoring case.
const SValueEntry* DirectionFor(const CTables& tables, std::string_view word) {
  // An empty word begins every name and would pick the first direction.
  if (word.empty()) return nullptr;
  for (const SValueEntry& entry : tables.List(EList::Direction))
    if (StartsWithNoCase(entry.name, word)) return &entry;
  return nullptr;
}

// A keyword list matches a lower-case target that ends in a blank when the list, lowered and
// with a blank added, contains it: "sign " matches "old sign" (and so does "ign ").
bool KeywordsMatch(std::string_view keywords, const std::string& target) {
  // The blank added to the list lets its last keyword match too.
  return (ToLower(keywords) + " ").find(target) != std::string::npos;
}

}  // namespace

// The area and options are kept by reference and the room by pointer, so they must outlive the
// walkthrough. A changed option takes effect at the next Display.
CWalkthrough::CWalkthrough(const CTarnwickDoc& area, CRoom& start, const SWalkthroughOptions& options)
    : area_(area), room_(&start), options_(options) {}

std::string CWalkthrough::Caption() const { return room_->GetSummary(); }

std::string CWalkthrough::RoomText() const {
  const CTables& tables = area_.Tables();
  const CRoom& room = *room_;
  CLineText text;
  text.Line(options_.showVnums ? room.GetSummary() : room.name);
  text.Line(room.description);
  if (!room.exits.empty()) {
    text.Line("Exits: ");
    for (const auto& exit : room.exits) {
      if (options_.showVnums) {
        text.Line(exit->GetSummary() + " " + FlagsToText(exit->flags, tables.Flags(EFlags::Exit)));
        continue;
      }
      // The destination may lie in another open area; "not in area" appears when no open area has
      // the vnum.
      const CRoom* destination = area_.FindRoomInAnyArea(exit->toVnum);
      text.Line(Format("%-10s - %s", tables.List(EList::Direction).NameOf(exit->direction, false).c_str(),
                       destination ? destination->name.c_str() : "not in area"));
    }
    text.Line();
  }
  AddRoomResetLines(text, area_, room, options_.showVnums, options_.showEquipment);
  text.Line();
  return text.Take();
}

SWalkStep CWalkthrough::Display() {
  output_ = RoomText();
  SWalkStep step;
  step.kind = SWalkStep::EKind::Room;
  step.roomText = output_;
  return step;
}

void CWalkthrough::ShowCurrentRoom() const { room_->Show(); }

SWalkStep CWalkthrough::MoveTo(CRoom& room) {
  room_ = &room;
  return Display();
}

SWalkStep CWalkthrough::Messages(std::vector<std::string> texts) {
  // The texts are read here before they are moved into the step below.
  for (const std::string& text : texts) output_ += "\r\n" + text;
  SWalkStep step;
  step.kind = SWalkStep::EKind::Messages;
  step.messages = std::move(texts);
  return step;
}

SWalkStep CWalkthrough::Message(std::string text) { return Messages({std::move(text)}); }

SWalkStep CWalkthrough::Run(std::string_view commandLine) {
  // Directions match by the beginning of their names, and "northeast" does not begin with "ne", so
  // the short forms are spelled out first.
  static const std::pair<const char*, const char*> kReplacements[] = {
      {"ne", "northeast"}, {"nw", "northwest"}, {"se", "southeast"},
      {"sw", "southwest"}, {"enter", "somewhere"}, {"leave", "somewhere"},
  };
  CWordCursor cursor(commandLine);
  std::string word = ToLower(cursor.Next());
  if (word.empty()) return {};
  for (const auto& [abbreviation, full] : kReplacements)
    if (word == abbreviation) word = full;

  if (const SValueEntry* direction = DirectionFor(area_.Tables(), word)) {
    // A word that matches a direction is settled here even when the room has no such exit; it does
    // not reach the keywords or commands.
    const CExit* exit = CTarnwickDoc::FindExit(room_, direction->value);
    if (!exit) return Message(Format("No exit to %s", direction->name.c_str()));
    return Follow(*exit);
  }
  // Exit keywords come before the commands, so a keyword starting with l takes l from look.
  for (const auto& exit : room_->exits)
    if (!exit->keywords.empty() && StartsWithNoCase(exit->keywords, word)) return Follow(*exit);
  // Any beginning of the command will do: "g", "go" and "goto" are the same. An empty word would
  // match as well, but has already returned above.
  if (std::string_view("goto").starts_with(word)) return Goto(cursor.Next());
  if (std::string_view("look").starts_with(word)) return Look(cursor.Next());
  return Message("Huh?");
}

SWalkStep CWalkthrough::Follow(const CExit& exit) {
  if (CRoom* destination = area_.FindRoomInAnyArea(exit.toVnum)) return MoveTo(*destination);
  return Message(exit.GetSummary());
}

SWalkStep CWalkthrough::Goto(std::string_view word) {
  if (word.empty()) return Message("GOTO must be followed by room vnum, eg. GOTO 1234");
  int32_t vnum = LeadingNumber(word);
  // Zero stands for "no number": "abc" and "0" both get this message, while "12abc" goes on to
  // look for room 12.
  if (vnum == 0) return Message("GOTO vnum must be a number, eg. GOTO 1234");
  if (CRoom* room = area_.FindRoomInAnyArea(vnum)) return MoveTo(*room);
  return Message(Format("Room %s not in this area", std::string(word).c_str()));
}

SWalkStep CWalkthrough::Look(std::string_view target) {
  if (target.empty()) return Display();
  if (target == "self") return Message("You see a slightly bemused builder standing here.  :)");
  std::vector<std::string> seen = LookAt(ToLower(target) + " ");
  if (seen.empty()) return Message("You do not see that here");
  return Messages(std::move(seen));
}

// Expects a lower-case target that ends in a blank, as Look prepares it. The order of the searches
// decides between equal keywords, since the first match ends the search.
std::vector<std::string> CWalkthrough::LookAt(const std::string& target) const {
  const CRoom& room = *room_;
  for (const auto& extra : room.extraDescriptions)
    if (KeywordsMatch(extra->keywords, target)) return {extra->description.str()};

  // Without its blank the target can match the beginning of a direction's name. The target must
  // not be empty, or the size would wrap around.
  std::string_view bare(target.data(), target.size() - 1);
  if (const SValueEntry* direction = DirectionFor(area_.Tables(), bare)) {
    // Without an exit that way the search goes on, so a mobile or object whose keyword resembles a
    // direction can still be seen.
    if (const CExit* exit = CTarnwickDoc::FindExit(&room, direction->value)) {
      std::vector<std::string> seen = {exit->description.str()};
      if (const CRoom* destination = area_.FindRoomInAnyArea(exit->toVnum)) {
        seen.push_back(destination->name.str());
        seen.push_back(destination->description.str());
      }
      return seen;
    }
  }

  for (const auto& reset : area_.resetList) {
    // For both commands handled here argument3 is the room and argument1 the vnum of what is
    // loaded. A vnum that no open area has is passed over.
    if (reset->argument3 != room.vnum) continue;
    if (reset->command == 'M') {
      const CMobile* mobile = area_.FindMobileInAnyArea(reset->argument1);
      if (mobile && KeywordsMatch(mobile->name, target)) return {mobile->description.str()};
    } else if (reset->command == 'O') {
      const CMUDObject* object = area_.FindObjectInAnyArea(reset->argument1);
      if (!object) continue;
      for (const auto& extra : object->extraDescriptions)
        if (KeywordsMatch(extra->keywords, target)) return {extra->description.str()};
      if (KeywordsMatch(object->name, target)) return {object->longDescription.str()};
    }
  }
  return {};
}

CRoom* WalkthroughStartRoom(const CTarnwickDoc& area, CMUDitem* selected) {
  // The type name is tested first because static_cast checks nothing itself.
  if (selected && std::string_view(selected->GetTypeName()) == "room") return static_cast<CRoom*>(selected);
  return area.roomList.empty() ? nullptr : area.roomList.front().get();
}

bool CanWalkOrExport(const CTarnwickDoc& area) { return !area.roomList.empty(); }
