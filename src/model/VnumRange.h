#pragma once
// The vnum ranges of the area header: the fields that hold each kind's range, and the check a
// new own vnum of a mobile, object or room meets before a form commits it.
#include <cstdint>
#include <optional>

#include "model/FieldTable.h"
#include "model/VnumKind.h"

class CTarnwickDoc;

struct SHeaderRange {
  int32_t low = 0;
  int32_t high = 0;
  bool Holds(int32_t vnum) const { return vnum >= low && vnum <= high; }
};

// The header's fields of a kind's range ("mobLowVnum" and "mobHighVnum", ...).
struct SVnumRangeFields {
  const SField* low = nullptr;
  const SField* high = nullptr;
};
SVnumRangeFields VnumRangeFields(EVnumKind kind);

// The header's range of the kind; none without a header.
std::optional<SHeaderRange> HeaderRange(const CTarnwickDoc& doc, EVnumKind kind);

// What a new own vnum of a mobile, object or room runs into: the header's range when the vnum
// lies outside it (a form offers to widen it, MakeWidenRangeEdit), and another item of the
// same kind that has the vnum in an open area (the first the lookups find).
struct SOwnVnumCheck {
  std::optional<SHeaderRange> outsideRange;
  const CMUDitem* usedBy = nullptr;
};
SOwnVnumCheck CheckOwnVnum(const CMUDitem& item, int32_t vnum);
