/*
 * Defines the tree order of a document in one place, so that code walking the area agrees on it. A
 * table holds one row per section, and the document's lists are reached through a single switch.
 * ForEachItem combines the section walk with the child walk, while SectionSize and HasChildren
 * reuse the same helpers, so their answers match what a walk visits.
 */
#include "model/AreaTree.h"

#include <array>

#include "model/TarnwickDoc.h"

namespace {

struct SSectionRow {
  ESection section;
  const char* title;
  const char* addWord;
  EItemView kind;
};

constexpr std::array<SSectionRow, kSectionCount> kSections = {{
    {ESection::Area, "Area", "area", EItemView::Area},
    {ESection::Helps, "Helps", "help", EItemView::Help},
    {ESection::Mobiles, "Mobiles", "mobile", EItemView::Mobile},
    {ESection::Objects, "Objects", "object", EItemView::Object},
    {ESection::Resets, "Resets", "reset", EItemView::Reset},
    {ESection::Rooms, "Rooms", "room", EItemView::Room},
    {ESection::Shops, "Shops", "shop", EItemView::Shop},
    {ESection::Repairs, "Repairs", "repair", EItemView::Repair},
}};

// RowOf indexes the table by section value, so row i must hold section i. Swapping Mobiles and
// Objects fails at i = 2, and a forgotten last row would be zero-filled, read as Area and fail at
// i = 7.
constexpr bool RowsInSectionOrder() {
  for (size_t i = 0; i < kSections.size(); ++i)
    if (static_cast<size_t>(kSections[i].section) != i) return false;
  return true;
}
static_assert(RowsInSectionOrder(), "one row per section, in section order");

// ESection::Count must not be passed: it would index one past the last row.
const SSectionRow& RowOf(ESection section) { return kSections[static_cast<size_t>(section)]; }

template <class T>
void VisitAll(ItemList<T>& list, const std::function<void(CMUDitem&)>& visit) {
  // Walks the live list, so visit should not add or remove items in it.
  for (const auto& item : list) visit(*item);
}

}  // namespace

const char* SectionTitle(ESection section) { return RowOf(section).title; }
const char* SectionAddWord(ESection section) { return RowOf(section).addWord; }
EItemView SectionKind(ESection section) { return RowOf(section).kind; }

std::optional<ESection> SectionOf(EItemView kind) {
  for (const SSectionRow& row : kSections)
    if (row.kind == kind) return row.section;
  // Child kinds such as exits and affects have no row and end here.
  return std::nullopt;
}

void ForEachChild(CMUDitem& item, const std::function<void(CMUDitem&)>& visit) {
  // Goes one level down only; an item of another kind matches no cast and visits nothing.
  if (auto* mobile = dynamic_cast<CMobile*>(&item)) {
    VisitAll(mobile->programs, visit);
  } else if (auto* object = dynamic_cast<CMUDObject*>(&item)) {
    VisitAll(object->extraDescriptions, visit);
    VisitAll(object->affects, visit);
    VisitAll(object->programs, visit);
  } else if (auto* room = dynamic_cast<CRoom*>(&item)) {
    VisitAll(room->extraDescriptions, visit);
    VisitAll(room->exits, visit);
    VisitAll(room->programs, visit);
    VisitAll(room->roomMaps, visit);
  }
}

namespace {

// Calls use(list) with the document's list of a section other than Area.
template <class TUse>
void WithSectionList(CTarnwickDoc& doc, ESection section, TUse&& use) {
  // The lists hold different item types, so use must be generic, such as a lambda taking auto&.
  // For Area and Count it is not called at all.
  switch (section) {
    case ESection::Helps: use(doc.helpList); break;
    case ESection::Mobiles: use(doc.mobileList); break;
    case ESection::Objects: use(doc.objectList); break;
    case ESection::Resets: use(doc.resetList); break;
    case ESection::Rooms: use(doc.roomList); break;
    case ESection::Shops: use(doc.shopList); break;
    case ESection::Repairs: use(doc.repairList); break;
    case ESection::Area:
    case ESection::Count: break;
  }
}

}  // namespace

void ForEachInSection(CTarnwickDoc& doc, ESection section, const std::function<void(CMUDitem&)>& visit) {
  if (section == ESection::Area) {
    // The header is a single optional item rather than a list, hence its own branch here and in
    // SectionSize.
    if (doc.areaHeader) visit(*doc.areaHeader);
    return;
  }
  WithSectionList(doc, section, [&visit](auto& list) { VisitAll(list, visit); });
}

size_t SectionSize(CTarnwickDoc& doc, ESection section) {
  if (section == ESection::Area) return doc.areaHeader ? 1 : 0;
  // Stays 0 when WithSectionList has no list for the section.
  size_t size = 0;
  WithSectionList(doc, section, [&size](const auto& list) { size = list.size(); });
  return size;
}

bool HasChildren(CMUDitem& item) {
  bool any = false;
  ForEachChild(item, [&any](CMUDitem&) { any = true; });
  return any;
}

void ForEachItem(CTarnwickDoc& doc, const std::function<void(CMUDitem&)>& visit) {
  // A parent comes before its children: a room with two exits and one program gives four calls,
  // the room first. Children go straight to visit, since they are not searched for children of
  // their own.
  auto withChildren = [&visit](CMUDitem& item) {
    visit(item);
    ForEachChild(item, visit);
  };
  for (const SSectionRow& row : kSections) ForEachInSection(doc, row.section, withChildren);
}
