/*
 * Builds an area header whose upper level ranges start at the document's maxlevel, and sets its
 * vnum ranges together.
 */
#include "model/Area.h"

#include "model/TarnwickDoc.h"

CArea::CArea(CTarnwickDoc& doc)
    : CMUDitem(EItemView::Area, doc),
      highSoftRange(doc.Limits().general.maxlevel),
      highHardRange(doc.Limits().general.maxlevel) {}

void CArea::SetVnumRanges(int32_t low, int32_t high) {
  mobLowVnum = objLowVnum = roomLowVnum = low;
  mobHighVnum = objHighVnum = roomHighVnum = high;
}
