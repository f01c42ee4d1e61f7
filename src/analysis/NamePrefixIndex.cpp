/*
 * Builds each level of minimums from the one before and answers a query from two blocks.
 */
#include "analysis/NamePrefixIndex.h"

#include <bit>

void CRangeMinimum::Build(const std::vector<size_t>& values) {
  levels_.assign(1, values);
  for (size_t width = 2; width <= values.size(); width *= 2) {
    const std::vector<size_t>& previous = levels_.back();
    std::vector<size_t> level(values.size() - width + 1);
    for (size_t i = 0; i < level.size(); ++i) level[i] = std::min(previous[i], previous[i + width / 2]);
    levels_.push_back(std::move(level));
  }
}

size_t CRangeMinimum::Smallest(size_t first, size_t last) const {
  size_t k = static_cast<size_t>(std::bit_width(last - first)) - 1;  // largest 2^k <= length
  // For [2, 7) the length is 5, so k is 2 and the blocks are [2, 6) and [3, 7); their overlap
  // cannot change a minimum.
  size_t width = size_t{1} << k;
  return std::min(levels_[k][first], levels_[k][last - width]);
}
