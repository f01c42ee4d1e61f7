#pragma once
// The area header: name, author, level ranges, flags, economy, climate and the three vnum
// ranges that bound new vnums. One per document at most.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/Item.h"

// The vnum range of each kind in a new area header, and in a loaded area without items of the kind.
inline constexpr int32_t kNewAreaLowVnum = 9900;
inline constexpr int32_t kNewAreaHighVnum = 9950;
// A range that holds no vnum yet: its low end above every vnum, its high end below.
inline constexpr int32_t kEmptyRangeLow = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kEmptyRangeHigh = 0;

class CArea : public CMUDitem {
 public:
  explicit CArea(CTarnwickDoc& document);

  std::string name;
  std::string fileName;
  int32_t romLowVnum = 0;
  int32_t romHighVnum = 0;
  std::string author = "unknown";
  int32_t lowSoftRange = 0;
  int32_t highSoftRange;
  int32_t lowHardRange = 0;
  int32_t highHardRange;
  std::string resetMessage;
  uint64_t flags = 0;
  int32_t resetFrequency = 0;
  int32_t highEconomy = 0;
  int32_t lowEconomy = 0;
  int32_t version = 0;
  int32_t climateTemperature = 2;
  int32_t climatePrecipitation = 2;
  int32_t climateWind = 2;
  std::vector<std::string> neighbors;
  // "*" comment lines read at the end of #RESETS and #SPECIALS (CR LF between lines).
  std::string resetsClosingComments;
  std::string specialsClosingComments;
  // Not stored in the file: widened by the readers over every vnum read.
  int32_t mobLowVnum = kEmptyRangeLow;
  int32_t mobHighVnum = kEmptyRangeHigh;
  int32_t objLowVnum = kEmptyRangeLow;
  int32_t objHighVnum = kEmptyRangeHigh;
  int32_t roomLowVnum = kEmptyRangeLow;
  int32_t roomHighVnum = kEmptyRangeHigh;

  // Gives the three vnum ranges the same ends.
  void SetVnumRanges(int32_t low, int32_t high);

  std::string GetSummary() const override { return "Area"; }
  const char* GetTypeName() const override { return "area"; }
};
