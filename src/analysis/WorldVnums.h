#pragma once
// The vnums of a world (the open areas, in open order): the ranges each area claims, its
// mobiles, objects and rooms per kind, the ranges two areas both claim and the stretches no
// area claims. A ROM area claims the one range of its #AREA line for every kind; a SMAUG
// area claims, for each kind it has items of, the header's range of that kind widened over
// those items.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTarnwickDoc;

// The kinds a range is for, as bits.
enum EVnumKinds : unsigned { kVnumMobiles = 1, kVnumObjects = 2, kVnumRooms = 4, kVnumAllKinds = 7 };
constexpr std::array<EVnumKinds, 3> kVnumKinds = {kVnumMobiles, kVnumObjects, kVnumRooms};

// "mobile vnums", "room vnums", "mobile and room vnums", "vnums" (all three).
std::string VnumKindsText(unsigned kinds);

struct SVnumRange {
  unsigned kinds = 0;
  int32_t low = 0;
  int32_t high = 0;

  bool Covers(int32_t vnum) const { return vnum >= low && vnum <= high; }
};

// The items of one kind in one area.
struct SKindItems {
  long long count = 0;
  int32_t lowest = 0;
  int32_t highest = 0;
  long long outside = 0;  // items whose vnum the area's range of the kind leaves out
};

struct SAreaVnumClaims {
  const CTarnwickDoc* doc = nullptr;
  std::vector<SVnumRange> ranges;
  std::array<SKindItems, 3> items;  // in the order of kVnumKinds

  // The area's range for one kind; none when it claims none.
  const SVnumRange* RangeOf(EVnumKinds kind) const;
};

// Two areas (indexes into the survey's areas, first < second) claiming the same vnums.
struct SRangeOverlap {
  size_t first = 0;
  size_t second = 0;
  SVnumRange firstRange;
  SVnumRange secondRange;
  SVnumRange shared;  // the kinds and vnums both claim
};

struct SWorldVnums {
  std::vector<SAreaVnumClaims> areas;
  std::vector<SRangeOverlap> overlaps;
  // Stretches from 1 up to the highest claimed vnum of a kind that no area claims for it, in
  // vnum order; a stretch free for several kinds is one entry for them all.
  std::vector<SVnumRange> gaps;
};

SWorldVnums SurveyWorldVnums(const std::vector<CTarnwickDoc*>& areas);

// The survey as the world vnums table shows it: one row per area and kind.
struct SVnumTableRow {
  const CTarnwickDoc* doc = nullptr;
  std::string file;   // the area's file name
  std::string area;   // its name
  std::string kind;   // "mobiles", "objects", "rooms"
  std::string range;  // "3000-3399", or "-" when the area claims none for the kind
  std::string items;
  std::string lowest;
  std::string highest;
  std::string free;   // the range's vnums no item of the kind holds
};
const std::array<const char*, 8>& VnumTableHeadings();  // "File", "Area", "Kind", ...
std::vector<SVnumTableRow> VnumTableRows(const SWorldVnums& survey);
// One line per overlap: "midgaard.are room vnums 3000-3399 and school.are room vnums
// 3300-3499 share 3300-3399"; "No overlapping ranges." when there is none.
std::vector<std::string> VnumOverlapLines(const SWorldVnums& survey);
// One line per gap: "room vnums 100-199 (100 free)"; "No gaps." when there is none.
std::vector<std::string> VnumGapLines(const SWorldVnums& survey);
// The whole survey as text: the table with its columns padded, then "Overlapping ranges" and
// "Gaps" with their lines; LF line ends.
std::string WorldVnumsText(const SWorldVnums& survey);
// The file name an area goes by in messages: the document's title, else its path.
std::string AreaFileLabel(const CTarnwickDoc& doc);
