#pragma once
// A repair shop: the repairer mobile, what it fixes, its profit and opening hours.
#include <array>
#include <cstdint>
#include <string>

#include "model/Item.h"

class CRepair : public CMUDitem {
 public:
  explicit CRepair(CTarnwickDoc& document);

  int32_t keeper = 0;                  // vnum of the repairer mobile
  std::array<int32_t, 3> fixTypes{};  // item types repaired, from the item list
  int32_t profitFix = 100;
  int32_t repairType = 1;
  int32_t openHour = 0;
  int32_t closeHour = 23;
  // What the file's line held after the last number (blanks before it included), written back
  // in its place; empty when it held nothing, and the writer then names the keeper there.
  std::string comment;

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "repair"; }
};
