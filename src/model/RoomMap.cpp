/*
 * Ties a map entry to its room's document and labels it by mapVnum.
 */
#include "model/RoomMap.h"

#include "model/Room.h"
#include "platform/Text.h"

CRoomMap::CRoomMap(CRoom& room) : CMUDitem(EItemView::RoomMap, room.document, &room) {}

std::string CRoomMap::GetSummary() const { return Format("#%i", mapVnum); }

