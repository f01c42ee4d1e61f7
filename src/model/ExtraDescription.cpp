#include "model/ExtraDescription.h"

#include "model/FieldTable.h"
#include "model/ItemFormView.h"
#include "model/ItemText.h"

CExtraDescription::CExtraDescription(CMUDitem& owner)
    : CMUDitem(EItemView::ObjectExtraDescription, owner.document, &owner) {}

void CExtraDescription::AttachToView(CTreeHost& tree, CItemFormView& view) {
  view.AttachExtraDescription(tree, *this);
}

void CExtraDescription::CopyFieldsFrom(const CExtraDescription& original) {
  CopyDuplicatedFields(original, *this);
}

void CExtraDescription::Duplicate(CTreeHost* tree) {
  if (parentItem) FillDuplicate(parentItem->AddExtraDescription(tree), *this);
}

bool CExtraDescription::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  if (kind == ESearchKind::Detail)
    return SearchedFieldsContain(*this, text, matchCase) || TextContains(GetSummary(), text, matchCase);
  return DefaultMatch(text, matchCase, kind);
}
