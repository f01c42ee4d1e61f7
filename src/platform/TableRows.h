#pragma once
// The lookup every constant table of rows shares: the first row whose key member equals a key.
#include <span>

template <class TRow, class TKey, class TValue>
const TRow* FindRow(std::span<const TRow> rows, TKey TRow::*key, const TValue& value) {
  for (const TRow& row : rows)
    if (row.*key == value) return &row;
  return nullptr;
}
