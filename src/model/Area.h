#pragma once
// The area header: name, author, level ranges, flags, economy, climate and the three vnum
// ranges that bound new vnums. One per document at most.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Item.h"

class CArea : public CMUDitem {
 public:
  explicit CArea(CTarnwickDoc& document);

  std::string name;
  std::string fileName;
  int32_t romLowVnum = 0;
  int32_t romHighVnum = 0;
  std::string author = "unknown";
  int32_t lowSoftRange = 0;
  int32_t highSoftRange;
  int32_t lowHardRange = 0;
  int32_t highHardRange;
  std::string resetMessage;
  uint64_t flags = 0;
  int32_t resetFrequency = 0;
  int32_t highEconomy = 0;
  int32_t lowEconomy = 0;
  int32_t version = 0;
  int32_t climateTemperature = 2;
  int32_t climatePrecipitation = 2;
  int32_t climateWind = 2;
  std::vector<std::string> neighbors;
  // "*" comment lines read at the end of #RESETS and #SPECIALS (CR LF between lines).
  std::string resetsClosingComments;
  std::string specialsClosingComments;
  // Not stored in the file: widened by the readers over every vnum read.
  int32_t mobLowVnum = 2147483647;
  int32_t mobHighVnum = 0;
  int32_t objLowVnum = 2147483647;
  int32_t objHighVnum = 0;
  int32_t roomLowVnum = 2147483647;
  int32_t roomHighVnum = 0;

  void AttachToView(CTreeHost& tree, CItemFormView& form) override;
  std::string GetSummary() const override { return "Area"; }
  const char* GetTypeName() const override { return "area"; }
  // The header is never deleted.
  void Delete() override {}
};
