#pragma once
// One record of the skills table.
#include <cstdint>
#include <string>

struct CSkill {
  std::string name;
  int32_t slot = 0;
  int32_t usageCount = 0;  // how often MUD programs use it; never written
};
