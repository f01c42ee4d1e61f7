/*
 * Builds an extra description in its owner's document, copies it through the field table and
 * searches it.
 */
#include "model/ExtraDescription.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"

CExtraDescription::CExtraDescription(CMUDitem& owner)
    : CMUDitem(EItemView::ObjectExtraDescription, owner.document, &owner) {}

void CExtraDescription::CopyFieldsFrom(const CExtraDescription& original) {
  CopyDuplicatedFields(original, *this);
}

bool CExtraDescription::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  // A Detail search tries the summary too, so "Desc" matches even when neither field contains it.
  if (kind == ESearchKind::Detail)
    return SearchedFieldsContain(*this, text, matchCase) || TextContains(GetSummary(), text, matchCase);
  return DefaultMatch(text, matchCase, kind);
}
