/*
 * A repair shop is summarised by the mobile that keeps it.
 */
#include "model/Repair.h"

#include "model/TarnwickDoc.h"

CRepair::CRepair(CTarnwickDoc& doc) : CMUDitem(EItemView::Repair, doc) {}

std::string CRepair::GetSummary() const { return KeeperSummary(document, keeper); }

