/*
 * Builds the one-line summary of an affect and maps a ROM affect kind to the flag table that names
 * its bits. In the summary the location decides how the modifier reads: as affect flags, as resist
 * flags or as a plain amount.
 */
#include "model/Affect.h"

#include "model/FieldTable.h"
#include "model/MUDObject.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

namespace {

constexpr int32_t kCasterOffset = 1000;
constexpr int32_t kAffectedLocation = 26;
constexpr int32_t kFirstResistLocation = 27;
constexpr int32_t kLastResistLocation = 29;

}  // namespace

CAffect::CAffect(CMUDObject& object) : CMUDitem(EItemView::ObjectAffect, object.document, &object) {}

std::string CAffect::GetSummary() const {
  const CTables& tables = Tables();
  // Location 1026 gives base 26, so it reads like location 26, with " (caster)" added to its name.
  int32_t base = location % kCasterOffset;
  std::string locationText = tables.List(EList::Affects).NameOf(base, false);
  if (location >= kCasterOffset) locationText += " (caster)";

  std::string amount;
  uint64_t bits = static_cast<uint64_t>(modifier);
  if (base == kAffectedLocation) {
    amount = "'" + FlagsToText(bits, tables.Flags(EFlags::Affect)) + "'";
  } else if (base >= kFirstResistLocation && base <= kLastResistLocation) {
    amount = "to \"" + FlagsToText(bits, tables.Flags(EFlags::Resist)) + "\"";
  } else {
    // Only the low 32 bits are printed, to fit %i; a modifier of -5 still comes out as -5.
    amount = Format("by %i", static_cast<int32_t>(static_cast<uint32_t>(bits)));
  }

  std::string kind;
  if (IsRomArea()) kind = " [" + tables.List(EList::AffectWhere).NameOf(where, true) + "] ";
  return Format("Affects: %s %s%s", locationText.c_str(), kind.c_str(), amount.c_str());
}

void CAffect::CopyFieldsFrom(const CAffect& original) {
  CopyDuplicatedFields(original, *this);
}

// Count means no table here: it is the answer for an absent value and for unlisted kinds such as
// 1.
EFlags AffectBitsTable(std::optional<int64_t> where) {
  if (!where) return EFlags::Count;
  switch (*where) {
    case 0:
      return EFlags::Affect;
    case 2:
    case 3:
    case 4:
      return EFlags::Resist;
    case 5:
      return EFlags::WeaponFlags;
    default:
      return EFlags::Count;
  }
}
