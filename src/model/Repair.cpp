#include "model/Repair.h"

#include "model/ItemFormView.h"
#include "model/TarnwickDoc.h"

CRepair::CRepair(CTarnwickDoc& doc) : CMUDitem(EItemView::Repair, doc) {}

void CRepair::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachRepair(tree, *this); }

std::string CRepair::GetSummary() const { return KeeperSummary(document, keeper); }

void CRepair::Delete() { DefaultDelete(document.TakeRepair(*this)); }
