#include "model/Room.h"

#include "model/ItemFormView.h"
#include "model/ItemText.h"
#include "model/References.h"
#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "tables/Tables.h"

SRoomProfile::SRoomProfile(const SLimits& limits)
    : name(limits.rooms.defaultname), description(limits.rooms.defaultdescription) {}

CRoom::CRoom(CTarnwickDoc& doc) : CMUDitem(EItemView::Room, doc), SRoomProfile(doc.workspace.limits) {}

void CRoom::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachRoom(tree, *this); }

std::string CRoom::GetSummary() const { return Format("#%i %s", vnum, name.c_str()); }

void CRoom::Delete() {
  // Exits of the other rooms that lead here, then the resets that act on this room.
  std::vector<SReferencingItem> references;
  for (const auto& room : document.roomList) {
    if (room.get() == this) continue;
    for (const auto& exit : room->exits)
      if (exit->toVnum == vnum) references.push_back({exit.get(), room.get()});
  }
  for (const auto& reset : document.resetList) {
    bool onRoom = ((reset->command == 'D' || reset->command == 'R') && reset->argument1 == vnum) ||
                  ((reset->command == 'M' || reset->command == 'O') && reset->argument3 == vnum);
    if (onRoom) references.push_back({reset.get()});
  }
  if (!DeleteReferencingItems(document, *this, references)) return;
  DeleteAll(programs);
  DeleteAll(exits);
  DeleteAll(roomMaps);
  DeleteAll(extraDescriptions);
  DefaultDelete(document.TakeRoom(*this));
}

CMUDitem* CRoom::AddChild(CTreeHost* tree, bool select) {
  CMUDitem* added = nullptr;
  switch (document.workspace.prompter.AskAddWhat({"&Description", "&Exit", "&Map", "&Program"})) {
    case 0:
      added = AddExtraDescription(tree);
      break;
    case 1:
      added = AddExit(tree);
      break;
    case 2:
      added = AddRoomMap(tree);
      break;
    case 3:
      added = AddProgram(tree, nullptr, false);
      break;
    default:
      return nullptr;
  }
  if (added && select) added->Show();
  return added;
}

CExtraDescription* CRoom::AddExtraDescription(CTreeHost* tree) {
  CExtraDescription& added = PrependChild(extraDescriptions, std::make_unique<CExtraDescription>(*this), tree);
  document.SetModifiedFlag();
  return &added;
}

CExit* CRoom::AddExit(CTreeHost* tree) {
  CExit& added = AppendChild(exits, std::make_unique<CExit>(*this), tree);
  document.SetModifiedFlag();
  return &added;
}

CRoomMap* CRoom::AddRoomMap(CTreeHost* tree) {
  CRoomMap& added = PrependChild(roomMaps, std::make_unique<CRoomMap>(*this), tree);
  document.SetModifiedFlag();
  return &added;
}

CMUDprogram* CRoom::AddProgram(CTreeHost* tree, CMUDprogram* after, bool select) {
  return InsertProgram(programs, tree, after, select);
}

void CRoom::Duplicate(CTreeHost* tree) {
  CRoom* copy = document.AddNewRoom(tree, false);
  if (!copy) return;
  static_cast<SRoomProfile&>(*copy) = *this;
  copy->RefreshNodeText();
  copy->AppendProgramCopies(programs, copy->programs, tree);
  copy->AppendExtraDescriptionCopies(extraDescriptions, copy->extraDescriptions, tree);
  for (const auto& exit : exits) {
    auto added = std::make_unique<CExit>(*copy);
    static_cast<SExitFields&>(*added) = *exit;
    copy->AppendChild(copy->exits, std::move(added), tree);
  }
  for (const auto& map : roomMaps) {
    auto added = std::make_unique<CRoomMap>(*copy);
    static_cast<SRoomMapFields&>(*added) = *map;
    copy->AppendChild(copy->roomMaps, std::move(added), tree);
  }
  copy->Show();
}

std::unique_ptr<CMUDitem> CRoom::RemoveChild(const CMUDitem& child) {
  if (auto taken = TakeFromList(programs, child)) return taken;
  if (auto taken = TakeFromList(exits, child)) return taken;
  if (auto taken = TakeFromList(roomMaps, child)) return taken;
  return TakeFromList(extraDescriptions, child);
}

bool CRoom::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  const CTables& tables = Tables();
  switch (kind) {
    case ESearchKind::Detail:
      return AnyTextContains({name, description, FlagsToText(flags, tables.Flags(EFlags::Room)),
                              tables.List(EList::Sector).NameOf(sector, false)},
                             text, matchCase);
    case ESearchKind::Vnum:
      return VnumMatches(text, 'R', vnum);
    default:
      return DefaultMatch(text, matchCase, kind);
  }
}
