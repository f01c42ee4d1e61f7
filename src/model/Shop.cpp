/*
 * Labels a shop by its keeper, who may belong to another open area.
 */
#include "model/Shop.h"

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

// With 3001 in no open area the result is "#3001 (not in area)".
std::string KeeperSummary(const CTarnwickDoc& doc, int32_t keeper) {
  if (const CMobile* mobile = doc.FindMobileInAnyArea(keeper))
    return Format("#%i %s", mobile->vnum, mobile->shortDescription.c_str());
  return Format("#%i (not in area)", keeper);
}

CShop::CShop(CTarnwickDoc& doc) : CMUDitem(EItemView::Shop, doc) {}

std::string CShop::GetSummary() const { return KeeperSummary(document, keeper); }

