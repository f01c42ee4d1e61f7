#pragma once
// The items that refer to a mobile, object or room about to be deleted, and the
// "Delete referencing items?" decision about them.
#include <vector>

class CMUDitem;
class CTarnwickDoc;

struct SReferencingItem {
  CMUDitem* item = nullptr;
  const CMUDitem* owner = nullptr;  // named in the dialog line: an exit's room, a give's mobile
};

// Without references: true. Otherwise asks which of them to delete with the item: false on
// Cancel (nothing deleted); on OK deletes the references still selected and gives true.
bool DeleteReferencingItems(CTarnwickDoc& doc, const CMUDitem& deleted,
                            const std::vector<SReferencingItem>& references);
