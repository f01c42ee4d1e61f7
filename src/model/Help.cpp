/*
 * Lets Find look through a help entry's searched fields for a Detail search, and leaves the other
 * kinds to the base class.
 */
#include "model/Help.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"

CHelp::CHelp(CTarnwickDoc& doc) : CMUDitem(EItemView::Help, doc) {}

bool CHelp::Matches(const std::string& search, bool matchCase, ESearchKind kind) const {
  if (kind == ESearchKind::Detail) return SearchedFieldsContain(*this, search, matchCase);
  return DefaultMatch(search, matchCase, kind);
}
