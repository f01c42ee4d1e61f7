#pragma once
// The lines of the references lists of the mobile, object and room forms: what in every open
// area names the item (resets, programs, exits), each line a text and the item it stands for,
// which the list's Go to shows.
#include <string>
#include <vector>

class CMUDitem;
class CMobile;
class CMUDObject;
class CRoom;

struct SReferringLine {
  std::string text;
  CMUDitem* item = nullptr;
};

// For each open area in open order: the mobile resets that load the mobile (the room's summary)
// and the equip and give resets that follow them (the reset's summary), then the programs of
// its mobiles, objects and rooms that name the mobile.
std::vector<SReferringLine> MobileReferenceLines(const CMobile& mobile);

// For each open area in open order: the resets that load, equip, give or put the object or put
// something into it, then the mobile programs that name it, then room by room the room's
// programs that name it and the exits it is the key of, then the object programs.
std::vector<SReferringLine> ObjectReferenceLines(const CMUDObject& object);

// The exits of every open area that lead into the room, each standing for the room it leaves.
std::vector<SReferringLine> RoomEntranceLines(const CRoom& room);

// For each open area in open order: the mobile resets into the room with their equip and give
// resets, and the object resets into it; then the mobile, room and object programs that name it.
std::vector<SReferringLine> RoomReferenceLines(const CRoom& room);
