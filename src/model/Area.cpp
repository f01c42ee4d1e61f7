#include "model/Area.h"

#include "model/ItemFormView.h"
#include "model/TarnwickDoc.h"

CArea::CArea(CTarnwickDoc& doc)
    : CMUDitem(EItemView::Area, doc),
      highSoftRange(doc.workspace.limits.general.maxlevel),
      highHardRange(doc.workspace.limits.general.maxlevel) {}

void CArea::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachArea(tree, *this); }
