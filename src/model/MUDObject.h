#pragma once
// An object prototype with its affects, extra descriptions and programs.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/PackedText.h"

#include "model/Affect.h"
#include "model/ExtraDescription.h"
#include "model/FieldTable.h"
#include "model/Item.h"
#include "model/KeptWords.h"
#include "model/MUDprogram.h"

struct SLimits;

// The fields a duplicate copies.
struct SObjectProfile {
  explicit SObjectProfile(const SLimits& limits);

  CPackedText name;  // keywords
  CPackedText shortDescription;
  CPackedText longDescription;  // shown when the object lies in a room
  CPackedText actionDescription;
  int32_t itemType = 13;
  uint64_t extraFlags = 0;
  uint64_t wearFlags = 0;
  int32_t weight = 1;
  int32_t cost = 0;
  std::array<int32_t, 6> values{};  // meaning by item type
  int32_t layers = 0;
  int32_t rent = 0;
};

// Fields of the ROM form only; a duplicate leaves them at their defaults.
struct SObjectRomFields {
  CPackedText material;
  int32_t level = 0;
  int32_t condition = 100;
};

class CMUDObject : public CMUDitem, public SObjectProfile, public SObjectRomFields {
 public:
  explicit CMUDObject(CTarnwickDoc& document);

  // Change it through CTarnwickDoc::SetVnum once the object is in the document's list.
  int32_t vnum = 0;
  // A spell name read for a value that names no known spell (the value is then -1), written
  // back as it was read while the value stays -1.
  std::array<std::string, 6> spellWords;
  // Words the file named the item type and the named values (weapon class, attack, liquid)
  // by that the writer puts back as read.
  CKeptWords keptWords;
  ItemList<CMUDprogram> programs;
  ItemList<CAffect> affects;
  ItemList<CExtraDescription> extraDescriptions;

  // Copies the fields its table marks as duplicated.
  void CopyFieldsFrom(const CMUDObject& original) { CopyDuplicatedFields(original, *this); }

  // One line describing the values by item type; empty for the types without one.
  std::string GetValuesSummary() const;

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "object"; }
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "affect/description/program"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;

 private:
  std::string SpellNames(std::initializer_list<int32_t> valueIndexes) const;
};
