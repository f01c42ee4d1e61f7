/*
 * Reads a kind's vnum range from the area header and checks a proposed vnum against it. The range
 * fields are found by name in the area's field table, so the same code serves all three kinds.
 * CheckOwnVnum only reports what it finds and changes nothing.
 */
#include "model/VnumRange.h"

#include <array>

#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"

namespace {

struct SRangeRow {
  EVnumKind kind;
  const char* low;
  const char* high;
};

constexpr std::array<SRangeRow, kEveryVnumKind.size()> kRanges = {{
    {EVnumKind::Mobile, "mobLowVnum", "mobHighVnum"},
    {EVnumKind::Object, "objLowVnum", "objHighVnum"},
    {EVnumKind::Room, "roomLowVnum", "roomHighVnum"},
}};

constexpr bool RowsInKindOrder() {
  for (size_t i = 0; i < kRanges.size(); ++i)
    if (static_cast<size_t>(kRanges[i].kind) != i) return false;
  return true;
}
static_assert(RowsInKindOrder(), "one range per vnum kind, in kind order");

int32_t Number(const SField& field, const CArea& header) {
  // The field must hold an int64_t; std::get throws std::bad_variant_access for any other type.
  return static_cast<int32_t>(std::get<int64_t>(field.Get(header)));
}

}  // namespace

SVnumRangeFields VnumRangeFields(EVnumKind kind) {
  const SRangeRow& row = kRanges[static_cast<size_t>(kind)];
  const CFieldTable& area = FieldTableOf(EItemView::Area);
  return {area.Find(row.low), area.Find(row.high)};
}

std::optional<SHeaderRange> HeaderRange(const CTarnwickDoc& doc, EVnumKind kind) {
  if (!doc.areaHeader) return std::nullopt;
  SVnumRangeFields fields = VnumRangeFields(kind);
  // Both names in the kind's row must exist in the area's field table, since the pointers are
  // dereferenced here.
  return SHeaderRange{Number(*fields.low, *doc.areaHeader), Number(*fields.high, *doc.areaHeader)};
}

SOwnVnumCheck CheckOwnVnum(const CMUDitem& item, int32_t vnum) {
  SOwnVnumCheck check;
  std::optional<EVnumKind> kind = VnumKindOf(item.viewClass);
  if (!kind) return check;
  std::optional<SHeaderRange> range = HeaderRange(item.document, *kind);
  if (range && !range->Holds(vnum)) check.outsideRange = range;
  const CMUDitem* other = NamedItem(item.document, item.viewClass, vnum);
  // Finding the item itself is no conflict. A null result passes this test too and leaves usedBy
  // null.
  if (other != &item) check.usedBy = other;
  return check;
}
