#pragma once
// One reset command of the document's reset list (whose order is the file order).
#include <cstdint>
#include <string>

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
  std::string comment;    // the rest of the reset's line as read
  std::string commentLines;  // the "*" comment lines read before the reset, CR LF between them
  int32_t order = 0;      // position in the list, refreshed when a reset is inserted after another

  // What a duplicate copies: the command, the "if" flag and the four arguments.
  void CopyFieldsFrom(const CReset& original);

  void AttachToView(CTreeHost& tree, CItemFormView& form) override;
  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "reset"; }
  // An "M" reset takes along the "E" and "G" resets after it, up to the next "M" reset.
  void Delete() override;
  CMUDitem* AddChild(CTreeHost* tree, bool select) override;
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "reset"; }
  void Duplicate(CTreeHost* tree) override;
  bool CanDuplicate() const override { return true; }

 private:
  // A new reset right after this one, with the reset nodes put back in list order.
  CReset* InsertAfter(CTreeHost* tree, bool select);
  std::string RoomText(int32_t vnum) const;
  std::string MobileText(int32_t vnum) const;
  std::string ObjectText(int32_t vnum) const;
};
