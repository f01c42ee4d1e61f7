#pragma once
// One reset command of the document's reset list (whose order is the file order).
#include <cstdint>
#include <string>

#include "platform/PackedText.h"

#include "model/Item.h"

class CReset : public CMUDitem {
 public:
  explicit CReset(CTarnwickDoc& document);

  // "M" mobile, "O" object, "P" put, "G" give, "E" equip, "D" door, "R" randomise exits,
  // "T" trap, "H" hide.
  char command = 'M';
  int32_t extra = 0;  // the server's "if" flag
  int32_t argument1 = 0;
  int32_t argument2 = 1;
  int32_t argument3 = 0;
  int32_t argument4 = 1;  // ROM "P" and "M" resets only
  CPackedText comment;    // the rest of the reset's line as read
  CPackedText commentLines;  // the "*" comment lines read before the reset, CR LF between them

  // What a duplicate copies: the command, the "if" flag and the four arguments.
  void CopyFieldsFrom(const CReset& original);

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "reset"; }
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "reset"; }
  bool CanDuplicate() const override { return true; }

 private:
  std::string RoomText(int32_t vnum) const;
  std::string MobileText(int32_t vnum) const;
  std::string ObjectText(int32_t vnum) const;
};
