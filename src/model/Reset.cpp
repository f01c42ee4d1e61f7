/*
 * Turns a reset into its one-line summary, choosing by command letter which arguments to show and
 * how. Vnums go through NamedItemText, so a vnum found in no open area still reads as a number
 * instead of failing. Wear locations and directions are looked up in the tables.
 */
#include "model/Reset.h"

#include "model/FieldTable.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

CReset::CReset(CTarnwickDoc& doc) : CMUDitem(EItemView::Reset, doc) {}

std::string CReset::RoomText(int32_t vnum) const { return NamedItemText(document, EItemView::Room, vnum); }

std::string CReset::MobileText(int32_t vnum) const { return NamedItemText(document, EItemView::Mobile, vnum); }

std::string CReset::ObjectText(int32_t vnum) const { return NamedItemText(document, EItemView::Object, vnum); }

// Built with Joined, not Format: every saved reset's comment is one of these.
std::string CReset::GetSummary() const {
  // None of these texts shows argument4, so two resets that differ only there read the same.
  const CTables& tables = Tables();
  switch (command) {
    case 'M':
      return Joined({"Mob: ", MobileText(argument1), " => ", RoomText(argument3)});
    case 'O':
      return Joined({"Object: ", ObjectText(argument1), " => ", RoomText(argument3)});
    case 'P':
      return Joined({"Put: ", ObjectText(argument1), " => ", ObjectText(argument3)});
    case 'G':
      return Joined({"-- Give:  ", ObjectText(argument1)});
    case 'E':
      return Joined({"-- Equip: ", ObjectText(argument1), " (", tables.List(EList::WearList).NameOf(argument3, false),
                     ")"});
    case 'D':
      return Joined({"Door: ", RoomText(argument1), "/", tables.List(EList::Direction).NameOf(argument2, false),
                     " => ", LockStateText(argument3)});
    case 'R':
      return Joined({"Rand: ", RoomText(argument1), " (", argument2, " exit", PluralS(argument2), ")"});
    // Traps, hides and unknown letters show their raw numbers, with extra before the arguments: "T
    // 0 5 2 1".
    default:
      return Joined({command, " ", extra, " ", argument1, " ", argument2, " ", argument3});
  }
}

void CReset::CopyFieldsFrom(const CReset& original) {
  CopyDuplicatedFields(original, *this);
}

