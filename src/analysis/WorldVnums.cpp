/*
 * Surveys the vnums of the open areas and turns the result into table rows, lines and plain text.
 * Each area is first reduced to its claimed ranges and item counts; overlaps and gaps are then
 * worked out from those claims alone, without going back to the items. The text functions only
 * read a finished survey. The survey keeps pointers to the documents and overlaps refer to areas
 * by index, so the documents must outlive it and its area list must keep its order.
 */
#include "analysis/WorldVnums.h"

#include <algorithm>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

// Gives the position in kVnumKinds, which also orders the items array. It expects a single kind: a
// combination such as kVnumAllKinds would land on rooms.
size_t KindIndex(EVnumKinds kind) { return kind == kVnumMobiles ? 0 : kind == kVnumObjects ? 1 : 2; }

const char* KindPlural(EVnumKinds kind) {
  return kind == kVnumMobiles ? "mobiles" : kind == kVnumObjects ? "objects" : "rooms";
}

template <class TList>
SKindItems CountItems(const TList& list) {
  SKindItems items;
  for (const auto& item : list) {
    // The first item sets both bounds, because the default of 0 would otherwise win every minimum.
    // The list may be in any order.
    items.lowest = items.count == 0 ? item->vnum : std::min(items.lowest, item->vnum);
    items.highest = items.count == 0 ? item->vnum : std::max(items.highest, item->vnum);
    ++items.count;
  }
  return items;
}

template <class TList>
long long CountOutside(const TList& list, const SVnumRange* range) {
  // Without a range every item counts as outside.
  long long outside = 0;
  for (const auto& item : list)
    if (!range || !range->Covers(item->vnum)) ++outside;
  return outside;
}

// The header's range of each kind with items, widened over them.
void AddKindRanges(SAreaVnumClaims& area, const CArea& header) {
  // Must stay in the order of kVnumKinds, as KindIndex picks from it.
  const std::array<std::pair<int32_t, int32_t>, 3> headerRanges = {
      std::pair{header.mobLowVnum, header.mobHighVnum}, std::pair{header.objLowVnum, header.objHighVnum},
      std::pair{header.roomLowVnum, header.roomHighVnum}};
  for (EVnumKinds kind : kVnumKinds) {
    size_t index = KindIndex(kind);
    const SKindItems& items = area.items[index];
    if (items.count == 0) continue;
    auto [low, high] = headerRanges[index];
    // A header range of 3000-3099 with items from 2990 to 3050 gives 2990-3099, so no item of the
    // kind is left outside.
    area.ranges.push_back({kind, std::min(low, items.lowest), std::max(high, items.highest)});
  }
}

SAreaVnumClaims SurveyArea(const CTarnwickDoc& doc) {
  SAreaVnumClaims area;
  area.doc = &doc;
  area.items = {CountItems(doc.mobileList), CountItems(doc.objectList), CountItems(doc.roomList)};
  if (const CArea* header = doc.areaHeader.get()) {
    // A ROM header with both vnums 0, or with low above high, does not count as declared and falls
    // back to ranges per kind. An area without a header claims nothing.
    bool declared = header->romLowVnum != 0 || header->romHighVnum != 0;
    if (doc.areaType == EAreaType::Rom && declared && header->romLowVnum <= header->romHighVnum)
      area.ranges.push_back({kVnumAllKinds, header->romLowVnum, header->romHighVnum});
    else
      AddKindRanges(area, *header);
  }
  // This has to follow the filling of the ranges, since RangeOf reads them and returns a pointer
  // into that vector.
  area.items[0].outside = CountOutside(doc.mobileList, area.RangeOf(kVnumMobiles));
  area.items[1].outside = CountOutside(doc.objectList, area.RangeOf(kVnumObjects));
  area.items[2].outside = CountOutside(doc.roomList, area.RangeOf(kVnumRooms));
  return area;
}

std::vector<SRangeOverlap> FindOverlaps(const std::vector<SAreaVnumClaims>& areas) {
  std::vector<SRangeOverlap> overlaps;
  for (size_t first = 0; first < areas.size(); ++first)
    for (size_t second = first + 1; second < areas.size(); ++second)
      for (const SVnumRange& a : areas[first].ranges)
        for (const SVnumRange& b : areas[second].ranges) {
          // Ranges clash only in kinds both claim: an all-kinds range against a rooms range shares
          // rooms alone. Both ends are inclusive, so 100-199 and 199-250 share 199-199.
          unsigned kinds = a.kinds & b.kinds;
          if (kinds == 0 || a.low > b.high || b.low > a.high) continue;
          overlaps.push_back({first, second, a, b, {kinds, std::max(a.low, b.low), std::min(a.high, b.high)}});
        }
  return overlaps;
}

// The stretches between 1 and the highest claimed vnum of the kind that no range covers.
std::vector<std::pair<int32_t, int32_t>> KindGaps(const std::vector<SAreaVnumClaims>& areas, EVnumKinds kind) {
  std::vector<std::pair<int32_t, int32_t>> claimed;
  for (const SAreaVnumClaims& area : areas)
    if (const SVnumRange* range = area.RangeOf(kind)) claimed.emplace_back(range->low, range->high);
  // Sorting by low end lets one pass find the gaps. Claims 100-199, 120-150 and 300-399 give 1-99
  // and 200-299.
  std::sort(claimed.begin(), claimed.end());
  std::vector<std::pair<int32_t, int32_t>> gaps;
  // Held in 64 bits because one past the highest int32_t vnum would overflow.
  int64_t next = 1;  // the lowest vnum not yet known to be claimed
  for (auto [low, high] : claimed) {
    if (low > next) gaps.emplace_back(static_cast<int32_t>(next), low - 1);
    // The maximum keeps a range nested in an earlier one, such as 120-150 within 100-199, from
    // moving the mark back.
    next = std::max<int64_t>(next, int64_t{high} + 1);
  }
  return gaps;
}

// Each kind's gaps; a stretch free for several kinds is one entry for them all.
std::vector<SVnumRange> FindGaps(const std::vector<SAreaVnumClaims>& areas) {
  std::vector<SVnumRange> gaps;
  for (EVnumKinds kind : kVnumKinds)
    for (auto [low, high] : KindGaps(areas, kind)) gaps.push_back({kind, low, high});
  // Equal stretches must end up side by side, as the merge below compares each gap only with the
  // last one kept.
  std::sort(gaps.begin(), gaps.end(), [](const SVnumRange& a, const SVnumRange& b) {
    return a.low != b.low ? a.low < b.low : a.high != b.high ? a.high < b.high : a.kinds < b.kinds;
  });
  std::vector<SVnumRange> merged;
  for (const SVnumRange& gap : gaps) {
    // Only identical stretches join. Objects and rooms both free at 200-299 become one entry,
    // while mobiles free at 200-250 keep their own.
    bool sameStretch = !merged.empty() && merged.back().low == gap.low && merged.back().high == gap.high;
    if (sameStretch) merged.back().kinds |= gap.kinds;
    else merged.push_back(gap);
  }
  return merged;
}

std::string RangeText(const SVnumRange& range) { return Format("%d-%d", range.low, range.high); }

// Both ends count, so 100-199 holds 100; the subtraction is done in 64 bits to avoid overflow.
long long RangeSize(const SVnumRange& range) { return int64_t{range.high} - range.low + 1; }

}  // namespace

std::string VnumKindsText(unsigned kinds) {
  if (kinds == kVnumAllKinds) return "vnums";
  std::vector<std::string> names;
  for (const char* name : {"mobile", "object", "room"}) {
    // The list's length serves as the bit position, giving 1, 2 and 4 in turn. That is why an
    // absent kind still adds an empty name, removed afterwards; kinds 5 yields "mobile and room
    // vnums".
    unsigned bit = 1u << names.size();
    names.push_back((kinds & bit) ? name : "");
  }
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : " and ") + names[i];
  return text + " vnums";
}

// SurveyArea adds either one range for all kinds or at most one per kind, so the first match is
// the only one. The pointer lasts until the ranges change.
const SVnumRange* SAreaVnumClaims::RangeOf(EVnumKinds kind) const {
  for (const SVnumRange& range : ranges)
    if (range.kinds & kind) return &range;
  return nullptr;
}

std::string AreaFileLabel(const CTarnwickDoc& doc) { return doc.title.empty() ? doc.pathName : doc.title; }

SWorldVnums SurveyWorldVnums(const std::vector<CTarnwickDoc*>& areas) {
  SWorldVnums survey;
  for (const CTarnwickDoc* doc : areas) survey.areas.push_back(SurveyArea(*doc));
  survey.overlaps = FindOverlaps(survey.areas);
  survey.gaps = FindGaps(survey.areas);
  return survey;
}

// The order here is matched by the cells WorldVnumsText builds from each row, and the count of 8
// is repeated there, so a new column has to be added in both.
const std::array<const char*, 8>& VnumTableHeadings() {
  static const std::array<const char*, 8> headings = {"File",   "Area",    "Kind",    "Range",
                                                       "Items", "Lowest", "Highest", "Free"};
  return headings;
}

std::vector<SVnumTableRow> VnumTableRows(const SWorldVnums& survey) {
  std::vector<SVnumTableRow> rows;
  for (const SAreaVnumClaims& area : survey.areas) {
    const CTarnwickDoc& doc = *area.doc;
    for (EVnumKinds kind : kVnumKinds) {
      const SKindItems& items = area.items[KindIndex(kind)];
      const SVnumRange* range = area.RangeOf(kind);
      SVnumTableRow row;
      row.doc = &doc;
      row.file = AreaFileLabel(doc);
      row.area = doc.areaHeader ? doc.areaHeader->name : std::string();
      row.kind = KindPlural(kind);
      row.range = range ? RangeText(*range) : "-";
      row.items = std::to_string(items.count);
      if (items.outside > 0) row.items += Format(" (%lld outside)", items.outside);
      row.lowest = items.count ? std::to_string(items.lowest) : "-";
      row.highest = items.count ? std::to_string(items.highest) : "-";
      // Only items inside the range use it up: 3000-3099 with 42 items, 2 of them outside, leaves
      // 100 - 40 = 60.
      row.free = range ? std::to_string(RangeSize(*range) - (items.count - items.outside)) : "-";
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<std::string> VnumOverlapLines(const SWorldVnums& survey) {
  std::vector<std::string> lines;
  for (const SRangeOverlap& overlap : survey.overlaps) {
    auto side = [&](size_t index, const SVnumRange& range) {
      return AreaFileLabel(*survey.areas[index].doc) + " " + VnumKindsText(range.kinds) + " " + RangeText(range);
    };
    lines.push_back(side(overlap.first, overlap.firstRange) + " and " + side(overlap.second, overlap.secondRange) +
                    " share " + RangeText(overlap.shared));
  }
  if (lines.empty()) lines.push_back("No overlapping ranges.");
  return lines;
}

std::vector<std::string> VnumGapLines(const SWorldVnums& survey) {
  std::vector<std::string> lines;
  for (const SVnumRange& gap : survey.gaps)
    lines.push_back(VnumKindsText(gap.kinds) + " " + RangeText(gap) + Format(" (%lld free)", RangeSize(gap)));
  if (lines.empty()) lines.push_back("No gaps.");
  return lines;
}

std::string WorldVnumsText(const SWorldVnums& survey) {
  const auto& headings = VnumTableHeadings();
  std::vector<std::array<std::string, 8>> cells;
  // The headings go in as the first line so that the column widths allow for them too.
  cells.push_back({});
  std::copy(headings.begin(), headings.end(), cells.back().begin());
  for (const SVnumTableRow& row : VnumTableRows(survey))
    cells.push_back({row.file, row.area, row.kind, row.range, row.items, row.lowest, row.highest, row.free});
  std::array<size_t, 8> widths{};
  for (const auto& line : cells)
    for (size_t column = 0; column < line.size(); ++column)
      widths[column] = std::max(widths[column], line[column].size());

  std::string text;
  for (const auto& line : cells) {
    std::string out;
    for (size_t column = 0; column < line.size(); ++column) {
      // Names to the left, numbers to the right.
      bool left = column < 4;
      // Cannot go below zero, since each width is the largest size found in its column. Sizes are
      // in bytes.
      std::string padding(widths[column] - line[column].size(), ' ');
      out += left ? line[column] + padding : padding + line[column];
      if (column + 1 < line.size()) out += "  ";
    }
    text += std::string(TrimRight(out)) + "\n";
  }
  text += "\nOverlapping ranges\n\n";
  for (const std::string& line : VnumOverlapLines(survey)) text += line + "\n";
  text += "\nGaps\n\n";
  for (const std::string& line : VnumGapLines(survey)) text += line + "\n";
  return text;
}
