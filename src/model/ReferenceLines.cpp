#include "model/ReferenceLines.h"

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

bool IsEquipOrGive(const CReset& reset) { return reset.command == 'E' || reset.command == 'G'; }

// How an item of the object page's reset lines reads: its summary in the reset's own area, its
// display name in another open area, else its vnum.
template <class T>
std::string ReferenceText(const T* here, const T* elsewhere, std::string (*displayName)(const T*), int32_t vnum) {
  if (here) return here->GetSummary();
  if (elsewhere) return displayName(elsewhere);
  return Format("#%i (not in area)", vnum);
}

std::string RoomText(const CTarnwickDoc& doc, int32_t vnum) {
  const CRoom* here = doc.FindRoom(vnum);
  return ReferenceText(here, here ? nullptr : doc.FindRoomInAnyArea(vnum), &CTarnwickDoc::RoomDisplayName, vnum);
}

std::string MobileText(const CTarnwickDoc& doc, int32_t vnum) {
  const CMobile* here = doc.FindMobile(vnum);
  return ReferenceText(here, here ? nullptr : doc.FindMobileInAnyArea(vnum), &CTarnwickDoc::MobileDisplayName, vnum);
}

std::string ObjectText(const CTarnwickDoc& doc, int32_t vnum) {
  const CMUDObject* here = doc.FindObject(vnum);
  return ReferenceText(here, here ? nullptr : doc.FindObjectInAnyArea(vnum), &CTarnwickDoc::ObjectDisplayName, vnum);
}

}  // namespace

std::vector<SReferringLine> MobileReferenceLines(const CMobile& mobile) {
  std::vector<SReferringLine> lines;
  const int32_t vnum = mobile.vnum;
  for (CTarnwickDoc* doc : mobile.document.workspace.openAreas) {
    // Equip and give resets belong to the latest mobile reset before them.
    bool ours = false;
    for (const auto& reset : doc->resetList) {
      if (reset->command == 'M') {
        ours = reset->argument1 == vnum;
        if (!ours) continue;
        if (const CRoom* room = doc->FindRoomInAnyArea(reset->argument3))
          lines.push_back({room->GetSummary(), reset.get()});
      } else if (ours && IsEquipOrGive(*reset) && doc->FindObjectInAnyArea(reset->argument1)) {
        lines.push_back({reset->GetSummary(), reset.get()});
      }
    }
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
    const CValueList& directions = doc->workspace.tables.List(EList::Direction);
    std::string mobileText;  // the mobile of the latest mobile reset
    for (const auto& reset : doc->resetList) {
      CReset* line = reset.get();
      switch (reset->command) {
        case 'M':
          mobileText = MobileText(*doc, reset->argument1);
          break;
        case 'E':
        case 'G':
          if (reset->argument1 == vnum)
            lines.push_back({Format("Mob %s: %s", reset->command == 'E' ? "equip" : "give", mobileText.c_str()), line});
          break;
        case 'O':
          if (reset->argument1 == vnum) lines.push_back({"Room: " + RoomText(*doc, reset->argument3), line});
          break;
        case 'P':
          if (reset->argument1 == vnum)
            lines.push_back({"Put into object: " + ObjectText(*doc, reset->argument3), line});
          if (reset->argument3 == vnum)
            lines.push_back({"Contains object: " + ObjectText(*doc, reset->argument1), line});
          break;
        default:
          break;
      }
    }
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
    const CValueList& directions = doc->workspace.tables.List(EList::Direction);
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
    // Equip and give resets belong to the latest mobile reset before them.
    bool ours = false;
    for (const auto& reset : doc->resetList) {
      if (reset->command == 'M') {
        ours = reset->argument3 == vnum;
        if (!ours) continue;
        if (const CMobile* mobile = doc->FindMobileInAnyArea(reset->argument1))
          lines.push_back({"Mobile: " + mobile->GetSummary(), reset.get()});
      } else if (ours && IsEquipOrGive(*reset)) {
        if (doc->FindObjectInAnyArea(reset->argument1)) lines.push_back({reset->GetSummary(), reset.get()});
      } else if (reset->command == 'O' && reset->argument3 == vnum) {
        if (const CMUDObject* object = doc->FindObjectInAnyArea(reset->argument1))
          lines.push_back({"Object: " + object->GetSummary(), reset.get()});
      }
    }
    AddEachOwnersProgramLines(doc->mobileList, &SProgramVnums::rooms, vnum, "Program", lines);
    AddEachOwnersProgramLines(doc->roomList, &SProgramVnums::rooms, vnum, "Room prog", lines);
    AddEachOwnersProgramLines(doc->objectList, &SProgramVnums::rooms, vnum, "Object prog", lines);
  }
  return lines;
}
