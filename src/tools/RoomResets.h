#pragma once
// What the resets of an area put in a room, as the walkthrough and the listing show it.
#include "tools/LineText.h"

class CRoom;
class CTarnwickDoc;

// One line per mobile and object the resets of `area` load into `room` (its long
// description, after "Mobile ..." or "Object ..." with its summary when showVnums is set),
// and, when showEquipment is set, one per object given to or equipped on such a mobile.
// Mobiles and objects are looked up in every open area.
void AddRoomResetLines(CLineText& text, const CTarnwickDoc& area, const CRoom& room, bool showVnums,
                       bool showEquipment);
