#include "model/ExtraDescription.h"

#include "model/ItemFormView.h"
#include "model/ItemText.h"

CExtraDescription::CExtraDescription(CMUDitem& owner)
    : CMUDitem(EItemView::ObjectExtraDescription, owner.document, &owner) {}

void CExtraDescription::AttachToView(CTreeHost& tree, CItemFormView& view) {
  view.AttachExtraDescription(tree, *this);
}

void CExtraDescription::Duplicate(CTreeHost* tree) {
  if (!parentItem) return;
  CExtraDescription* copy = parentItem->AddExtraDescription(tree);
  if (!copy) return;
  copy->keywords = keywords;
  copy->description = description;
  copy->RefreshNodeText();
  copy->Show();
}

bool CExtraDescription::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  if (kind == ESearchKind::Detail)
    return AnyTextContains({keywords, description, GetSummary()}, text, matchCase);
  return DefaultMatch(text, matchCase, kind);
}
