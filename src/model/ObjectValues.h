#pragma once
// What the six values of an object are, in one table by item type and area type: each value's
// label on the object form, how the form shows and chooses it (a number, a spell, a flag set,
// a list value, yes or no, an object or room vnum), and what the server reads it as naming by
// vnum (a container's key; a ROM portal's destination room and key). The object form, the
// meanings beside its values, and renumbering's list of the references it leaves read it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/FieldTable.h"
#include "model/VnumKind.h"
#include "platform/AreaType.h"

inline constexpr size_t kObjectValueCount = 6;

// One value of an item type. A type without a row gives six empty labels of kind Number.
struct SObjectValueSlot {
  const char* label = "";
  // How the form shows the value and what its chooser offers.
  EFieldKind kind = EFieldKind::Number;
  EFlags flags = EFlags::Count;
  EList list = EList::Count;
  const char* question = nullptr;  // the Yes/No question of a YesNo value
  // The kind of item the server reads the value as naming by vnum; none for other values.
  std::optional<EVnumKind> names;
};
SObjectValueSlot ObjectValueSlot(EAreaType areaType, int32_t itemType, size_t index);

// An object value that names a vnum: which item type, which value (from 0), what it names.
struct SValueVnum {
  int32_t itemType;
  int valueIndex;
  EVnumKind kind;
};
// Those of an area type's form, in table order.
std::span<const SValueVnum> ValueVnumsOf(EAreaType areaType);

// Calls visit(value, index, kind) for each value of the object that names a vnum in the area
// type's form (value is a reference into the object).
template <class TObject, class TVisit>
void ForEachValueVnum(TObject& object, EAreaType areaType, TVisit visit) {
  for (const SValueVnum& named : ValueVnumsOf(areaType))
    if (object.itemType == named.itemType)
      visit(object.values[static_cast<size_t>(named.valueIndex)], named.valueIndex, named.kind);
}
