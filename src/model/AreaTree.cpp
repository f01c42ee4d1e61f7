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

constexpr bool RowsInSectionOrder() {
  for (size_t i = 0; i < kSections.size(); ++i)
    if (static_cast<size_t>(kSections[i].section) != i) return false;
  return true;
}
static_assert(RowsInSectionOrder(), "one row per section, in section order");

const SSectionRow& RowOf(ESection section) { return kSections[static_cast<size_t>(section)]; }

template <class T>
void VisitAll(ItemList<T>& list, const std::function<void(CMUDitem&)>& visit) {
  for (auto& item : list) visit(*item);
}

}  // namespace

const char* SectionTitle(ESection section) { return RowOf(section).title; }
const char* SectionAddWord(ESection section) { return RowOf(section).addWord; }
EItemView SectionKind(ESection section) { return RowOf(section).kind; }

std::optional<ESection> SectionOf(EItemView kind) {
  for (const SSectionRow& row : kSections)
    if (row.kind == kind) return row.section;
  return std::nullopt;
}

void ForEachChild(CMUDitem& item, const std::function<void(CMUDitem&)>& visit) {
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

void ForEachInSection(CTarnwickDoc& doc, ESection section, const std::function<void(CMUDitem&)>& visit) {
  switch (section) {
    case ESection::Area:
      if (doc.areaHeader) visit(*doc.areaHeader);
      break;
    case ESection::Helps: VisitAll(doc.helpList, visit); break;
    case ESection::Mobiles: VisitAll(doc.mobileList, visit); break;
    case ESection::Objects: VisitAll(doc.objectList, visit); break;
    case ESection::Resets: VisitAll(doc.resetList, visit); break;
    case ESection::Rooms: VisitAll(doc.roomList, visit); break;
    case ESection::Shops: VisitAll(doc.shopList, visit); break;
    case ESection::Repairs: VisitAll(doc.repairList, visit); break;
    case ESection::Count: break;
  }
}

void ForEachItem(CTarnwickDoc& doc, const std::function<void(CMUDitem&)>& visit) {
  auto withChildren = [&visit](CMUDitem& item) {
    visit(item);
    ForEachChild(item, visit);
  };
  for (const SSectionRow& row : kSections) ForEachInSection(doc, row.section, withChildren);
}
