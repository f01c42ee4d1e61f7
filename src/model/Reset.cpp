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

std::string CReset::GetSummary() const {
  const CTables& tables = Tables();
  switch (command) {
    case 'M':
      return Format("Mob: %s => %s", MobileText(argument1).c_str(), RoomText(argument3).c_str());
    case 'O':
      return Format("Object: %s => %s", ObjectText(argument1).c_str(), RoomText(argument3).c_str());
    case 'P':
      return Format("Put: %s => %s", ObjectText(argument1).c_str(), ObjectText(argument3).c_str());
    case 'G':
      return Format("-- Give:  %s", ObjectText(argument1).c_str());
    case 'E':
      return Format("-- Equip: %s (%s)", ObjectText(argument1).c_str(),
                    tables.List(EList::WearList).NameOf(argument3, false).c_str());
    case 'D':
      return Format("Door: %s/%s => %s", RoomText(argument1).c_str(),
                    tables.List(EList::Direction).NameOf(argument2, false).c_str(), LockStateText(argument3));
    case 'R':
      return Format("Rand: %s (%i exit%s)", RoomText(argument1).c_str(), argument2, PluralS(argument2));
    default:
      return Format("%c %i %i %i %i", command, extra, argument1, argument2, argument3);
  }
}

void CReset::CopyFieldsFrom(const CReset& original) {
  CopyDuplicatedFields(original, *this);
}

