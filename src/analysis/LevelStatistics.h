#pragma once
// Mobile counts, aggression and hit points per level (0 to 1000), as the area check lists
// them after the mobiles.
#include <cstdint>
#include <vector>

class CCheckReport;

class CLevelStatistics {
 public:
  static constexpr int32_t kHighestLevel = 1000;

  static bool Holds(int32_t level) { return level >= 0 && level <= kHighestLevel; }
  // A mobile of a level that Holds.
  void Add(int32_t level, bool aggressive, int64_t hitPoints);
  // "There is 1 level 5 mob, HP = 12" and the like, for every level from 0 to the highest
  // with at least one mobile.
  void Report(CCheckReport& report) const;

 private:
  struct SLevel {
    int count = 0;
    int aggressive = 0;
    int64_t sum = 0;
    int64_t lowest = 0;
    int64_t highest = 0;
  };
  std::vector<SLevel> levels_;
};
