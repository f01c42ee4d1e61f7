#pragma once
// The items that refer to a mobile, object or room about to be deleted, and the
// "Delete referencing items?" decision about them; the items whose summaries name one.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/VnumKind.h"
#include "platform/Prompter.h"

class CMUDitem;
class CTarnwickDoc;

struct SReferencingItem {
  CMUDitem* item = nullptr;
  const CMUDitem* owner = nullptr;  // named in the dialog line: an exit's room, a give's mobile
  int goesWith = -1;  // the listed mobile reset an equip or give reset goes with (-1: none)
};

// What deleting the item would leave pointing at nothing, in the dialog's order: for a mobile
// its "M" resets; for an object the resets that load, give, equip, hide or put it; for a room
// the exits of the other rooms that lead to it, then the resets that act on it. A listed "M"
// reset is followed by the "E" and "G" resets that go with it. Gives and equips name the
// mobile of the latest "M" reset before them when it is in this document. Nothing for the
// other kinds.
std::vector<SReferencingItem> FindReferencingItems(const CMUDitem& item);

// The dialog's lines: "Reset: " (the type name), the owner's summary and ": " when there is
// an owner, then the item's summary; all selected.
std::vector<SReferenceLine> ReferenceDialogLines(const std::vector<SReferencingItem>& references);

// Without references: true and nothing chosen. Otherwise asks the prompter which of them to
// delete with the item: false on Cancel; on OK gives true with the references still selected
// in chosen.
bool ChooseReferencesToDelete(CPrompter& prompter, const CMUDitem& deleted,
                              const std::vector<SReferencingItem>& references, std::vector<CMUDitem*>& chosen);

// Visits the items of the document whose summary names a mobile, object or room for which
// `named` (kind, vnum) is true: resets by the vnums they name, shops and repair shops by their
// keeper, exits by their destination. One pass over those lists.
void ForEachItemNaming(CTarnwickDoc& doc, const std::function<bool(EVnumKind, int32_t)>& named,
                       const std::function<void(CMUDitem&)>& visit);
