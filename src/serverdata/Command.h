#pragma once
// One record of the commands table.
#include <cstdint>
#include <string>

// What a command's arguments hold, for program analysis.
enum ECommandArgument : uint32_t {
  kArgumentObjectVnum = 1,
  kArgumentRoomVnum = 2,
  kArgumentMobileVnum = 4,
  kArgumentSkipName = 8,   // skip one word (a character's name) before the others
  kArgumentCommand = 16,   // what follows on the line is another command
  kArgumentSpellName = 32,
};

struct CCommand {
  std::string name;  // what the player types
  std::string code;  // the server function: a name of the `smaugskill` list
  int32_t position = 0;
  int32_t level = 0;
  int32_t log = 0;
  int32_t flags = 0;
  uint32_t argumentKinds = 0;  // bits: 1 object vnum, 2 room vnum, 4 mobile vnum, 8 skip a name,
                               // 16 a command follows, 32 a spell name
  int32_t usageCount = 0;      // how often MUD programs use it; never written

  bool operator==(const CCommand&) const = default;
};

// The argument kinds a command's code implies (exact match, case included); 0 for others.
// Assigned when a commands file is read, never by the editors.
uint32_t ArgumentKindsOfCode(const std::string& code);
