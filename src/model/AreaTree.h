#pragma once
// The area tree as every view shows it: eight sections at the root in a fixed order; under
// each section its list's items in list order (the header stands on the Area section itself);
// under a mobile, object or room its children, kind by kind in a fixed order.
#include <cstddef>
#include <functional>
#include <optional>

#include "model/Item.h"

class CTarnwickDoc;

// The sections, in their order at the root.
enum class ESection { Area, Helps, Mobiles, Objects, Resets, Rooms, Shops, Repairs, Count };
inline constexpr size_t kSectionCount = static_cast<size_t>(ESection::Count);

// What the section node shows ("Area", "Helps", ...).
const char* SectionTitle(ESection section);
// The word the tree's Add shows on the section node ("area", "help", "mobile", ...).
const char* SectionAddWord(ESection section);
// The kind of item the section holds (and the tree's Add on it adds): the header for Area.
EItemView SectionKind(ESection section);
// The section of the header and of the items of the document's own lists; none for children.
std::optional<ESection> SectionOf(EItemView kind);

// Each child of a mobile, object or room, in the order the tree shows them.
void ForEachChild(CMUDitem& item, const std::function<void(CMUDitem&)>& visit);
// Each item of a section in list order, without children; the header for Area (if any).
void ForEachInSection(CTarnwickDoc& doc, ESection section, const std::function<void(CMUDitem&)>& visit);
// How many items ForEachInSection visits.
size_t SectionSize(CTarnwickDoc& doc, ESection section);
// Whether ForEachChild visits anything.
bool HasChildren(CMUDitem& item);
// Every item of the document with its children, section by section, in tree order.
void ForEachItem(CTarnwickDoc& doc, const std::function<void(CMUDitem&)>& visit);
