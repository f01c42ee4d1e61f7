#pragma once
// Keywords and a text, on an object or a room.
#include <string>

#include "platform/PackedText.h"

#include "model/Item.h"

class CExtraDescription : public CMUDitem {
 public:
  // The owner is the object or room whose extraDescriptions will hold it.
  explicit CExtraDescription(CMUDitem& owner);

  CPackedText keywords;
  CPackedText description;

  void CopyFieldsFrom(const CExtraDescription& original);

  std::string GetSummary() const override { return "Desc: " + keywords; }
  const char* GetTypeName() const override { return "description"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
