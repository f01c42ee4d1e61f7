#pragma once
// One record of the socials table: a canned emote and its messages.
#include <cstdint>
#include <string>

struct CSocial {
  std::string name;
  std::string charNoArg;    // to the actor, without argument
  std::string othersNoArg;  // to the others, without argument
  std::string charFound;    // to the actor, when the victim is found
  std::string othersFound;  // to the others, then
  std::string victFound;    // to the victim
  std::string charAuto;     // to the actor, aimed at himself
  std::string othersAuto;   // to the others, then
  int32_t usageCount = 0;   // how often MUD programs use it; never written

  bool operator==(const CSocial&) const = default;
};
