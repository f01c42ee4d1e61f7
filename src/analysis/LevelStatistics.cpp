/*
 * Keeps running figures for each level in a vector indexed by level, then writes a line to the
 * check report for each level that has mobiles. Report changes none of the figures.
 */
#include "analysis/LevelStatistics.h"

#include <algorithm>
#include <string>

#include "analysis/CheckReport.h"
#include "platform/Text.h"

void CLevelStatistics::Add(int32_t level, bool aggressive, int64_t hitPoints) {
  // The level must pass Holds first: a negative one would turn into a huge index here.
  size_t at = static_cast<size_t>(level);
  if (levels_.size() <= at) levels_.resize(at + 1);
  SLevel& entry = levels_[at];
  // The first mobile sets both bounds; otherwise the 0 of a fresh entry would stay as the lowest.
  entry.lowest = entry.count == 0 ? hitPoints : std::min(entry.lowest, hitPoints);
  entry.highest = entry.count == 0 ? hitPoints : std::max(entry.highest, hitPoints);
  entry.sum += hitPoints;
  ++entry.count;
  if (aggressive) ++entry.aggressive;
}

void CLevelStatistics::Report(CCheckReport& report) const {
  for (size_t level = 0; level < levels_.size(); ++level) {
    const SLevel& entry = levels_[level];
    if (entry.count == 0) continue;
    std::string aggression;
    if (entry.aggressive > 0) {
      if (entry.count == 1) aggression = " (aggressive)";
      else if (entry.aggressive == entry.count) aggression = " (all aggressive)";
      else aggression = Format(" (%i aggressive)", entry.aggressive);
    }
    // A single mobile's sum is its own hit points. The average is cut to a whole number: 10, 11
    // and 11 give 32 / 3 = 10.
    std::string hitPoints =
        entry.count == 1 ? Format("HP = %lld", static_cast<long long>(entry.sum))
                         : Format("lowest HP = %lld, average HP = %lld, highest HP = %lld",
                                  static_cast<long long>(entry.lowest), static_cast<long long>(entry.sum / entry.count),
                                  static_cast<long long>(entry.highest));
    report.Line("There %s %i level %i mob%s%s, %s", entry.count == 1 ? "is" : "are", entry.count,
                static_cast<int>(level), PluralS(entry.count), aggression.c_str(), hitPoints.c_str());
  }
}
