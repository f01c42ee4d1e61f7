#pragma once
// The program's own random generator: 55 words of 30 bits, an additive lagged generator.
#include <array>
#include <cstdint>

class CRandom {
 public:
  CRandom() { Seed(0); }
  void Seed(uint32_t seconds);
  int32_t Next();
  // from + (next mod n) with n = to - from + 1; from when n <= 1.
  int32_t RandomRange(int32_t from, int32_t to);

 private:
  std::array<uint32_t, 55> words_{};
  int i1_ = 0;
  int i2_ = 31;
};

// low + (high - low) * level / 32, rounding toward zero.
int32_t Interpolate(int32_t level, int32_t low, int32_t high);
