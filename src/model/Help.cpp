#include "model/Help.h"

#include "model/FieldTable.h"
#include "model/ItemFormView.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"

CHelp::CHelp(CTarnwickDoc& doc) : CMUDitem(EItemView::Help, doc) {}

void CHelp::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachHelp(tree, *this); }

void CHelp::Delete() { DefaultDelete(document.TakeHelp(*this)); }

bool CHelp::Matches(const std::string& search, bool matchCase, ESearchKind kind) const {
  if (kind == ESearchKind::Detail) return SearchedFieldsContain(*this, search, matchCase);
  return DefaultMatch(search, matchCase, kind);
}
