/*
 * Walks the area's reset list once, in order, and adds lines for what lands in one room. The M
 * case records whether its mobile is placed here, and the E and G cases after it rely on that.
 */
#include "tools/RoomResets.h"

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

void AddRoomResetLines(CLineText& text, const CTarnwickDoc& area, const CRoom& room, bool showVnums,
                       bool showEquipment) {
  // E and G resets belong to the mobile of the last M reset before them.
  bool lastMobileHere = false;
  for (const auto& reset : area.resetList) {
    switch (reset->command) {
      case 'M': {
        // Set for mobiles of other rooms too, so the equipment of a mobile placed elsewhere is not
        // listed here. O resets leave it alone, so an E after an O still goes with the mobile.
        lastMobileHere = reset->argument3 == room.vnum;
        const CMobile* mobile = lastMobileHere ? area.FindMobileInAnyArea(reset->argument1) : nullptr;
        if (!mobile) break;
        if (showVnums) text.Line("Mobile " + mobile->GetSummary());
        text.Line(mobile->longDescription);
        break;
      }
      case 'O': {
        const CMUDObject* object = reset->argument3 == room.vnum ? area.FindObjectInAnyArea(reset->argument1) : nullptr;
        if (!object) break;
        if (showVnums) text.Line("Object " + object->GetSummary());
        text.Line(object->longDescription);
        break;
      }
      case 'E':
      case 'G': {
        const CMUDObject* object =
            lastMobileHere && showEquipment ? area.FindObjectInAnyArea(reset->argument1) : nullptr;
        if (!object) break;
        if (showVnums)
          text.Line(reset->GetSummary());
        else
          text.Line(Format(reset->command == 'E' ? "-- Equip: %s" : "-- Give:  %s", object->shortDescription.c_str()));
        break;
      }
      default:
        break;
    }
  }
}
