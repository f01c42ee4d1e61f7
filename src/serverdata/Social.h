#pragma once
// One record of the socials table.
#include <cstdint>
#include <string>

struct CSocial {
  std::string name;
  int32_t usageCount = 0;  // how often MUD programs use it; never written
};
