/*
 * Turns door lock codes into exit flags and back, reverses a direction by table, and gives an exit
 * its summary and search test. Both lock conversions read kLockFlags, where code n stands at index
 * n - 1, so a change there moves both.
 */
#include "model/Exit.h"

#include <iterator>

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/Room.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

namespace {

// The flags of locks 1, 2, 3 and 4; SMAUG knows the first two.
constexpr uint64_t kLockFlags[] = {1, 33, 65, 97};
constexpr size_t kSmaugLockCount = 2;

}  // namespace

uint64_t ExitFlagsOfLocks(EAreaType form, uint64_t locks) {
  size_t known = form == EAreaType::Rom ? std::size(kLockFlags) : kSmaugLockCount;
  // Code 3 gives 65 in a ROM area, while elsewhere it comes back as the flag set 3. The test for
  // at least 1 keeps locks - 1 from wrapping round at 0.
  return locks >= 1 && locks <= known ? kLockFlags[locks - 1] : locks;
}

int32_t RomLockOf(uint64_t flags) {
  // The whole set must match: 33 gives 2, but 35 gives 0.
  for (size_t lock = 0; lock < std::size(kLockFlags); ++lock)
    if (flags == kLockFlags[lock]) return static_cast<int32_t>(lock + 1);
  return 0;
}

SExitFields::SExitFields(const SLimits& limits)
    : keywords(limits.exits.defaultkeywords), description(limits.exits.defaultdescription) {}

int32_t ReverseDirection(int32_t direction) {
  static constexpr int32_t kReverse[] = {2, 3, 0, 1, 5, 4, 9, 8, 7, 6, 10};
  // Tested before the lookup, so that no value indexes outside the table.
  if (direction < 0 || direction >= static_cast<int32_t>(std::size(kReverse))) return -1;
  return kReverse[direction];
}

CExit::CExit(CRoom& room) : CMUDitem(EItemView::RoomExit, room.document, &room), SExitFields(room.document.Limits()) {}

std::string CExit::GetSummary() const {
  std::string way = Tables().List(EList::Direction).NameOf(direction, false);
  if (!keywords.empty()) way += " (" + keywords + ")";
  std::string destination;
  if (const CRoom* room = document.FindRoom(toVnum))
    destination = room->name;
  else if (const CRoom* elsewhere = document.FindRoomInAnyArea(toVnum))
    destination = CTarnwickDoc::RoomDisplayName(elsewhere);
  else
    destination = "not in area";
  return Joined({way, " to #", toVnum, " (", destination, ")"});
}

bool CExit::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  if (kind != ESearchKind::Detail) return DefaultMatch(text, matchCase, kind);
  return SearchedFieldsContain(*this, text, matchCase) || TextContains(GetSummary(), text, matchCase);
}
