#include "model/RoomMap.h"

#include "model/ItemFormView.h"
#include "model/Room.h"
#include "platform/Text.h"

CRoomMap::CRoomMap(CRoom& room) : CMUDitem(EItemView::RoomMap, room.document, &room) {}

void CRoomMap::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachRoomMap(tree, *this); }

std::string CRoomMap::GetSummary() const { return Format("#%i", mapVnum); }

void CRoomMap::Duplicate(CTreeHost* tree) {
  if (parentItem) FillDuplicate(parentItem->AddRoomMap(tree), *this);
}
