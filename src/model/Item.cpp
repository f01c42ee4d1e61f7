/*
 * Gives the area items their shared behaviour: a default match on the summary, and access to the
 * tables, the area type and the windows through the document each item refers to.
 */
#include "model/Item.h"

#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

CMUDitem::CMUDitem(EItemView itemView, CTarnwickDoc& doc, CMUDitem* parent)
    : viewClass(itemView), document(doc), parentItem(parent) {}

bool CMUDitem::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  return DefaultMatch(text, matchCase, kind);
}

bool CMUDitem::DefaultMatch(const std::string& text, bool matchCase, ESearchKind kind) const {
  // Detail falls back to the summary here; Program and Vnum searches match nothing unless a class
  // overrides Matches.
  if (kind != ESearchKind::Summary && kind != ESearchKind::Detail) return false;
  return TextContains(GetSummary(), text, matchCase);
}

void CMUDitem::Show() { document.ShowItem(*this); }

std::string CMUDitem::CapitalisedTypeName() const {
  std::string name = GetTypeName();
  if (!name.empty()) name[0] = ToUpperChar(name[0]);
  return name;
}

const CTables& CMUDitem::Tables() const { return document.Tables(); }

bool CMUDitem::IsRomArea() const { return document.areaType == EAreaType::Rom; }
