#include "model/Room.h"

#include "model/FieldTable.h"
#include "model/ItemFormView.h"
#include "model/ItemText.h"
#include "model/References.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

SRoomProfile::SRoomProfile(const SLimits& limits)
    : name(limits.rooms.defaultname), description(limits.rooms.defaultdescription) {}

CRoom::CRoom(CTarnwickDoc& doc) : CMUDitem(EItemView::Room, doc), SRoomProfile(doc.workspace.limits) {}

void CRoom::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachRoom(tree, *this); }

std::string CRoom::GetSummary() const { return Format("#%i %s", vnum, name.c_str()); }

void CRoom::Delete() {
  if (!DeleteReferencingItems(document, *this, FindReferencingItems(*this))) return;
  DeleteAll(programs);
  DeleteAll(exits);
  DeleteAll(roomMaps);
  DeleteAll(extraDescriptions);
  DefaultDelete(document.TakeRoom(*this));
}

CMUDitem* CRoom::AddChild(CTreeHost* tree, bool select) {
  return AddChosenChild({{"&Description", [this, tree] { return AddExtraDescription(tree); }},
                         {"&Exit", [this, tree] { return AddExit(tree); }},
                         {"&Map", [this, tree] { return AddRoomMap(tree); }},
                         {"&Program", [this, tree] { return AddProgram(tree, nullptr, false); }}},
                        select);
}

CExtraDescription* CRoom::AddExtraDescription(CTreeHost* tree) {
  return AddNewChild(*this, extraDescriptions, extraDescriptions.begin(), tree);
}

CExit* CRoom::AddExit(CTreeHost* tree) { return AddNewChild(*this, exits, exits.end(), tree); }

CRoomMap* CRoom::AddRoomMap(CTreeHost* tree) { return AddNewChild(*this, roomMaps, roomMaps.begin(), tree); }

CMUDprogram* CRoom::AddProgram(CTreeHost* tree, CMUDprogram* after, bool select) {
  return InsertProgram(programs, tree, after, select);
}

void CRoom::Duplicate(CTreeHost* tree) {
  FillDuplicate(document.AddNewRoom(tree, false), *this, [this, tree](CRoom& copy) {
    copy.AppendProgramCopies(programs, copy.programs, tree);
    AppendCopies(copy, extraDescriptions, copy.extraDescriptions, tree);
    AppendCopies(copy, exits, copy.exits, tree);
    AppendCopies(copy, roomMaps, copy.roomMaps, tree);
  });
}

std::unique_ptr<CMUDitem> CRoom::RemoveChild(const CMUDitem& child) {
  if (auto taken = TakeFromList(programs, child)) return taken;
  if (auto taken = TakeFromList(exits, child)) return taken;
  if (auto taken = TakeFromList(roomMaps, child)) return taken;
  return TakeFromList(extraDescriptions, child);
}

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
