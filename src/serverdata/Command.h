#pragma once
// One record of the commands table.
#include <cstdint>
#include <string>

struct CCommand {
  std::string name;
  std::string code;
  uint32_t argumentKinds = 0;  // bits: 1 object vnum, 2 room vnum, 4 mobile vnum, 8 skip a name,
                               // 16 a command follows, 32 a spell name
  int32_t usageCount = 0;      // how often MUD programs use it; never written
};
