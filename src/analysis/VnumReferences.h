#pragma once
// The places outside programs where items name vnums, as renumbering follows them, and the
// listing of the references a renumbering leaves as they are.
#include <cstdint>
#include <span>

#include "analysis/RenumberMap.h"
#include "model/ObjectValues.h"
#include "model/Reset.h"
#include "model/ResetCommands.h"
#include "model/VnumKind.h"
#include "platform/AreaType.h"

class CTarnwickDoc;

// Calls visit(field, argument number, kind) for each argument of the reset that names a
// mobile, object or room vnum, as the reset command table says.
template <class TReset, class TVisit>
void ForEachResetVnum(TReset& reset, TVisit visit) {
  ForEachNamedVnum(reset, [&visit](auto& value, EResetSlot slot, EItemView kind) {
    visit(value, static_cast<int>(slot) + 1, *VnumKindOf(kind));
  });
}

// Adds to the renumbered document's warnings each reference that names a vnum the map moved
// but did not follow: vnums inside object values of every open area, and the exits,
// teleports, resets, programs (the vnums their last analysis found) and keepers of the other
// open areas. A reference of another area counts only when it led into the renumbered area,
// that is when no area opened before it holds that vnum.
void ListUnfollowedReferences(CTarnwickDoc& doc, const CRenumberMap& map);
