#include "model/ReferenceLines.h"

#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

namespace {

using FNamedVnums = std::vector<int32_t> SProgramVnums::*;

// One line per mention of the vnum in the owner's programs: "<prefix>: owner <program>".
void AddProgramLines(const CMUDitem& owner, const ItemList<CMUDprogram>& programs, FNamedVnums named,
                     int32_t vnum, const char* prefix, std::vector<SReferringLine>& lines) {
  for (const auto& program : programs)
    for (int32_t mentioned : program->vnums.*named)
      if (mentioned == vnum)
        lines.push_back({Format("%s: %s <%s>", prefix, owner.GetSummary().c_str(), program->GetSummary().c_str()),
                         program.get()});
}

// The same for every owner of a list, in list order.
template <class Owner>
void AddEachOwnersProgramLines(const ItemList<Owner>& owners, FNamedVnums named, int32_t vnum, const char* prefix,
                               std::vector<SReferringLine>& lines) {
  for (const auto& owner : owners) AddProgramLines(*owner, owner->programs, named, vnum, prefix, lines);
}

// A number of the reset that names an item, with what it names.
struct SNamed {
  EResetNames names;
  int32_t vnum;
};
std::vector<SNamed> NamedItems(const CReset& reset) {
  std::vector<SNamed> named;
  ForEachNamedVnum(reset, [&](int32_t vnum, EResetSlot slot, EItemView) {
    named.push_back({ResetArgumentOf(reset.command, slot).names, vnum});
  });
  return named;
}

// How the object page reads a reset that names the object in one number, by what that number
// and the reset's other named item are: the room it loads into, the container it goes into,
// the object put into it.
struct SObjectLine {
  EResetNames names;
  EResetNames other;
  const char* prefix;
};
constexpr SObjectLine kObjectLines[] = {
    {EResetNames::Object, EResetNames::Room, "Room: "},
    {EResetNames::Object, EResetNames::Container, "Put into object: "},
    {EResetNames::Container, EResetNames::Object, "Contains object: "},
};

}  // namespace

std::vector<SReferringLine> MobileReferenceLines(const CMobile& mobile) {
  std::vector<SReferringLine> lines;
  const int32_t vnum = mobile.vnum;
  for (CTarnwickDoc* doc : mobile.document.workspace.openAreas) {
    // A mobile reset of this mobile reads as the room it loads into; the equip and give resets
    // that belong to it as themselves.
    ForEachResetWithItsMobile(doc->resetList, [&](CReset& reset, const CReset* mobileReset) {
      if (mobileReset) {
        std::optional<int32_t> object = NamedVnum(reset, EItemView::Object);
        if (ResetNames(*mobileReset, EItemView::Mobile, vnum) && object && doc->FindObjectInAnyArea(*object))
          lines.push_back({reset.GetSummary(), &reset});
        return;
      }
      if (!LoadsMobile(reset.command) || !ResetNames(reset, EItemView::Mobile, vnum)) return;
      if (std::optional<int32_t> room = NamedVnum(reset, EItemView::Room))
        if (const CRoom* found = doc->FindRoomInAnyArea(*room)) lines.push_back({found->GetSummary(), &reset});
    });
    AddEachOwnersProgramLines(doc->mobileList, &SProgramVnums::mobiles, vnum, "Program", lines);
    AddEachOwnersProgramLines(doc->objectList, &SProgramVnums::mobiles, vnum, "Object prog", lines);
    AddEachOwnersProgramLines(doc->roomList, &SProgramVnums::mobiles, vnum, "Room prog", lines);
  }
  return lines;
}

std::vector<SReferringLine> ObjectReferenceLines(const CMUDObject& object) {
  std::vector<SReferringLine> lines;
  const int32_t vnum = object.vnum;
  for (CTarnwickDoc* doc : object.document.workspace.openAreas) {
    const CValueList& directions = doc->Tables().List(EList::Direction);
    ForEachResetWithItsMobile(doc->resetList, [&](CReset& reset, const CReset* mobileReset) {
      std::vector<SNamed> named = NamedItems(reset);
      for (const SNamed& each : named) {
        if (NamedItemKind(each.names) != EItemView::Object || each.vnum != vnum) continue;
        if (FollowsMobile(reset.command)) {
          std::string mobile =
              mobileReset ? NamedItemText(*doc, EItemView::Mobile, LoadedMobileVnum(*mobileReset)) : std::string();
          lines.push_back({Format("Mob %s: %s", ResetCommandWord(reset.command).c_str(), mobile.c_str()), &reset});
          continue;
        }
        for (const SNamed& other : named)
          for (const SObjectLine& line : kObjectLines)
            if (&other != &each && line.names == each.names && line.other == other.names)
              lines.push_back({line.prefix + NamedItemText(*doc, *NamedItemKind(other.names), other.vnum), &reset});
      }
    });
    AddEachOwnersProgramLines(doc->mobileList, &SProgramVnums::objects, vnum, "Mob prog", lines);
    for (const auto& room : doc->roomList) {
      AddProgramLines(*room, room->programs, &SProgramVnums::objects, vnum, "Room prog", lines);
      for (const auto& exit : room->exits)
        if (exit->key == vnum)
          lines.push_back({Format("Key to %s from #%i (%s)", directions.NameOf(exit->direction, false).c_str(),
                                  room->vnum, room->name.c_str()),
                           exit.get()});
    }
    AddEachOwnersProgramLines(doc->objectList, &SProgramVnums::objects, vnum, "Object prog", lines);
  }
  return lines;
}

std::vector<SReferringLine> RoomEntranceLines(const CRoom& room) {
  std::vector<SReferringLine> lines;
  for (CTarnwickDoc* doc : room.document.workspace.openAreas) {
    const CValueList& directions = doc->Tables().List(EList::Direction);
    for (const auto& source : doc->roomList)
      for (const auto& exit : source->exits)
        if (exit->toVnum == room.vnum)
          lines.push_back({Format("%s from #%i (%s)", directions.NameOf(exit->direction, false).c_str(), source->vnum,
                                  source->name.c_str()),
                           source.get()});
  }
  return lines;
}

std::vector<SReferringLine> RoomReferenceLines(const CRoom& room) {
  std::vector<SReferringLine> lines;
  const int32_t vnum = room.vnum;
  for (CTarnwickDoc* doc : room.document.workspace.openAreas) {
    // What loads into the room: a mobile with the equip and give resets that belong to it, an
    // object; each only while what it names is in an open area.
    ForEachResetWithItsMobile(doc->resetList, [&](CReset& reset, const CReset* mobileReset) {
      std::optional<int32_t> object = NamedVnum(reset, EItemView::Object);
      if (mobileReset) {
        if (ResetNames(*mobileReset, EItemView::Room, vnum) && object && doc->FindObjectInAnyArea(*object))
          lines.push_back({reset.GetSummary(), &reset});
        return;
      }
      if (!ResetNames(reset, EItemView::Room, vnum)) return;
      if (std::optional<int32_t> mobile = NamedVnum(reset, EItemView::Mobile)) {
        if (const CMobile* found = doc->FindMobileInAnyArea(*mobile))
          lines.push_back({"Mobile: " + found->GetSummary(), &reset});
      } else if (object) {
        if (const CMUDObject* found = doc->FindObjectInAnyArea(*object))
          lines.push_back({"Object: " + found->GetSummary(), &reset});
      }
    });
    AddEachOwnersProgramLines(doc->mobileList, &SProgramVnums::rooms, vnum, "Program", lines);
    AddEachOwnersProgramLines(doc->roomList, &SProgramVnums::rooms, vnum, "Room prog", lines);
    AddEachOwnersProgramLines(doc->objectList, &SProgramVnums::rooms, vnum, "Object prog", lines);
  }
  return lines;
}
