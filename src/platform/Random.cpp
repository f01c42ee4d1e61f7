/*
 * Fills 55 words from a seed by summing neighbours, then makes each draw by adding two of them and
 * overwriting one, so equal seeds give equal sequences.
 */
#include "platform/Random.h"

#include <cstddef>

namespace {
constexpr uint32_t kMask30 = (1u << 30) - 1;
}

void CRandom::Seed(uint32_t seconds) {
  words_[0] = seconds & kMask30;
  words_[1] = 1;
  for (size_t k = 2; k < words_.size(); ++k) words_[k] = (words_[k - 2] + words_[k - 1]) & kMask30;
  i1_ = 0;
  i2_ = 31;
}

int32_t CRandom::Next() {
  uint32_t r = (words_[static_cast<size_t>(i2_)] + words_[static_cast<size_t>(i1_)]) & kMask30;
  words_[static_cast<size_t>(i1_)] = r;
  i1_ = i1_ == 54 ? 0 : i1_ + 1;
  i2_ = i2_ == 54 ? 0 : i2_ + 1;
  // Drops the low six of the 30 bits, leaving 0 to 16777215.
  return static_cast<int32_t>(r >> 6);
}

int32_t CRandom::RandomRange(int32_t from, int32_t to) {
  // Computed in 64 bits so that a wide range cannot overflow.
  int64_t n = static_cast<int64_t>(to) - from + 1;
  if (n <= 1) return from;
  return static_cast<int32_t>(from + Next() % n);
}

int32_t Interpolate(int32_t level, int32_t low, int32_t high) {
  return static_cast<int32_t>(low + (static_cast<int64_t>(high) - low) * level / 32);
}
