#pragma once
// What a number means, as a form shows it in the read-only box beside the number: the six
// values of an object by their slot, and the vnum fields of rooms, exits, shops and repair
// shops (a room's or object's name, or why there is none).
#include <cstdint>
#include <string>

#include "model/FieldTable.h"
#include "model/ObjectValues.h"

class CTarnwickDoc;

// The meaning of an object value in its slot; empty for a plain number.
std::string ObjectValueMeaning(const CTarnwickDoc& doc, const SObjectValueSlot& slot, int64_t value);

// The meaning of a mobile, object or room vnum field of the item; empty for other fields.
std::string VnumFieldMeaning(const CMUDitem& item, const SField& field, int64_t value);
