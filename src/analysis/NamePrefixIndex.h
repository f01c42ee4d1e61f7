#pragma once
// Finds the first entry, in table order, whose name begins with a given text, comparing the
// letters A-Z without case and every other character exactly. The index holds table
// positions sorted by name, so a lookup is a binary search; the names themselves are read
// from the table at each lookup. Tables are normally sorted by name already (then the
// sorted positions are the table order); an unsorted table gets a range-minimum table so
// that the first match in table order is still found without a scan.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Text.h"

// The smallest value of any range of a fixed sequence, in constant time (sparse table).
class CRangeMinimum {
 public:
  void Build(const std::vector<size_t>& values);
  // Smallest of values[first, last); the range must not be empty.
  size_t Smallest(size_t first, size_t last) const;

 private:
  // levels_[k][i]: smallest of values[i, i + 2^k).
  std::vector<std::vector<size_t>> levels_;
};

template <class TEntry>
class CNamePrefixIndex {
 public:
  // Indexes the entries of the table that keep() accepts. The table must keep its size
  // and names while the index is used; build again after a change.
  template <class TKeep>
  void Build(const std::vector<TEntry>& table, TKeep keep) {
    order_.clear();
    for (size_t position = 0; position < table.size(); ++position)
      if (keep(table[position])) order_.push_back(position);
    auto byName = [&table](size_t a, size_t b) { return CompareNoCase(table[a].name, table[b].name) < 0; };
    inTableOrder_ = std::is_sorted(order_.begin(), order_.end(), byName);
    if (inTableOrder_) {
      firstInTableOrder_ = CRangeMinimum();
    } else {
      std::stable_sort(order_.begin(), order_.end(), byName);  // equal names keep table order
      firstInTableOrder_.Build(order_);
    }
  }

  // The first entry in table order whose name begins with the text; null when the text is
  // empty or no name begins with it.
  TEntry* FindFirst(std::vector<TEntry>& table, std::string_view prefix) const {
    if (prefix.empty()) return nullptr;
    // Names beginning with the prefix sort together, right where the prefix itself would.
    auto first = std::lower_bound(order_.begin(), order_.end(), prefix, [&table](size_t position, std::string_view text) {
      return CompareNoCase(table[position].name, text) < 0;
    });
    auto last = std::partition_point(first, order_.end(), [&table, prefix](size_t position) {
      return StartsWithNoCase(table[position].name, prefix);
    });
    if (first == last) return nullptr;
    size_t position = inTableOrder_ ? *first
                                    : firstInTableOrder_.Smallest(static_cast<size_t>(first - order_.begin()),
                                                                  static_cast<size_t>(last - order_.begin()));
    return &table[position];
  }

 private:
  std::vector<size_t> order_;  // table positions sorted by name
  bool inTableOrder_ = true;
  CRangeMinimum firstInTableOrder_;  // over order_, when it is not the table order
};
