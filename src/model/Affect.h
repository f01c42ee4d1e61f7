#pragma once
// One affect of an object.
#include <cstdint>
#include <string>

#include "model/Item.h"

class CMUDObject;

class CAffect : public CMUDitem {
 public:
  explicit CAffect(CMUDObject& object);

  // From the affects list; 1000 or more: applies to the caster (location - 1000 in the list).
  int32_t location = 0;
  int64_t modifier = 1;  // an amount, or flag bits for the flag-valued locations
  int32_t where = 1;     // ROM affect kind, from the affectwhere list
  uint64_t bitvector = 0;

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "affect"; }
  // What a duplicate copies: location and modifier.
  void CopyFieldsFrom(const CAffect& original);

  bool CanDuplicate() const override { return true; }
};
