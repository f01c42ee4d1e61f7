/*
 * Gives a new room the name and description set in its document's limits, and splits a search by
 * kind: Detail goes through the room's fields, Vnum compares its number, and other kinds fall back
 * to DefaultMatch.
 */
#include "model/Room.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

SRoomProfile::SRoomProfile(const SLimits& limits)
    : name(limits.rooms.defaultname), description(limits.rooms.defaultdescription) {}

CRoom::CRoom(CTarnwickDoc& doc) : CMUDitem(EItemView::Room, doc), SRoomProfile(doc.Limits()) {}

std::string CRoom::GetSummary() const { return Joined({"#", vnum, " ", name}); }

bool CRoom::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  switch (kind) {
    case ESearchKind::Detail:
      return SearchedFieldsContain(*this, text, matchCase);
    case ESearchKind::Vnum:
      return VnumMatches(text, 'R', vnum);
    default:
      return DefaultMatch(text, matchCase, kind);
  }
}
