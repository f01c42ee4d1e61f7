#pragma once
// A shop: the keeper mobile, what it buys, its profits and opening hours.
#include <array>
#include <cstdint>
#include <string>

#include "model/Item.h"

class CShop : public CMUDitem {
 public:
  explicit CShop(CTarnwickDoc& document);

  int32_t keeper = 0;                  // vnum of the shopkeeper mobile
  std::array<int32_t, 5> buyTypes{};  // item types bought, from the item list
  int32_t profitBuy = 120;
  int32_t profitSell = 90;
  int32_t openHour = 0;
  int32_t closeHour = 23;
  // What the file's line held after the last number (blanks before it included), written back
  // in its place; empty when it held nothing, and the writer then names the keeper there.
  std::string comment;

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "shop"; }
};

// "#vnum short description" of the keeper mobile from any open area, or "#vnum (not in area)".
std::string KeeperSummary(const CTarnwickDoc& document, int32_t keeper);
