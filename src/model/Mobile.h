#pragma once
// A mobile prototype.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/PackedText.h"

#include "model/FieldTable.h"
#include "model/Item.h"
#include "model/KeptWords.h"
#include "model/MUDprogram.h"

struct SLimits;

// The fields a duplicate copies: the four texts and everything from sex to the saving throws.
struct SMobileProfile {
  explicit SMobileProfile(const SLimits& limits);

  CPackedText name;
  CPackedText shortDescription;
  CPackedText longDescription;  // one line, no trailing line break
  CPackedText description;
  int32_t sex = 0;
  int32_t level = 1;
  uint64_t act = 1;
  uint64_t affectedBy = 0;
  int32_t alignment = 0;
  int32_t thac0 = 0;
  int32_t armorClass = 0;
  int32_t hitNoDice = 8;
  int32_t hitSizeDice = 1;
  int32_t hitPlus = 0;
  int32_t damNoDice = 0;
  int32_t damSizeDice = 0;
  int32_t damPlus = 0;
  int32_t numAttacks = 0;
  int32_t gold = 0;
  int32_t exp = 0;
  uint64_t parts = 0;
  uint64_t resistant = 0;
  uint64_t immune = 0;
  uint64_t susceptible = 0;
  uint64_t attacks = 0;
  uint64_t defenses = 0;
  uint64_t speaks = 0;
  uint64_t speaking = 0;
  int32_t position = 12;
  int32_t defaultPosition = 12;
  int32_t height = 0;
  int32_t weight = 0;
  int32_t race = 0;
  int32_t mobClass = 0;
  int32_t hitroll = 0;
  int32_t damroll = 0;
  int32_t strength = 13;
  int32_t intelligence = 13;
  int32_t wisdom = 13;
  int32_t dexterity = 13;
  int32_t constitution = 13;
  int32_t charisma = 13;
  int32_t luck = 13;
  int32_t savePoisonDeath = 0;
  int32_t saveWand = 0;
  int32_t saveParaPetri = 0;
  int32_t saveBreath = 0;
  int32_t saveSpellStaff = 0;
};

// Fields of the ROM form only; a duplicate leaves them at their defaults.
struct SMobileRomFields {
  CPackedText material;
  int32_t group = 0;
  int32_t acPierce = 0;  // armour classes at ten times the file value
  int32_t acBash = 0;
  int32_t acSlash = 0;
  int32_t acExotic = 0;
  int32_t damageType = 0;
  int32_t manaNoDice = 0;
  int32_t manaSizeDice = 0;
  int32_t manaPlus = 0;
  int32_t size = 0;
  uint64_t form = 0;
  int32_t removeAct = 0;  // the "F" lines: bits removed from the race defaults
  int32_t removeAffected = 0;
  int32_t removeOff = 0;
  int32_t removeImm = 0;
  int32_t removeRes = 0;
  int32_t removeVuln = 0;
  int32_t removeForm = 0;
  int32_t removeParts = 0;
};

class CMobile : public CMUDitem, public SMobileProfile, public SMobileRomFields {
 public:
  explicit CMobile(CTarnwickDoc& document);

  int32_t special = 0;
  // As read from a #SPECIALS section: the "*" comment lines before the mobile's line (CR LF
  // between lines) and the text after its last field with the blanks before it, written back
  // in their places.
  CPackedText specialCommentLines;
  CPackedText specialComment;
  // Where its line in #SPECIALS stands in the file (Item.h).
  SFileSpan specialSpan;
  // The long description is written with its "~" on the line after it, as files have it; one
  // read with its "~" right after the text keeps it there (the server shows no line break).
  bool longDescriptionEndsLine = true;
  // Read as a SMAUG simple ("S") mobile, which is written as one again while the fields
  // only complex mobiles hold keep the values a simple mobile has.
  bool smaugSimple = false;
  // Change it through CTarnwickDoc::SetVnum once the mobile is in the document's list.
  int32_t vnum = 0;
  // Words the file named race, sex, positions, size, damage type and special by that the
  // writer puts back as read.
  CKeptWords keptWords;
  ItemList<CMUDprogram> programs;

  // Copies the fields its table marks as duplicated.
  void CopyFieldsFrom(const CMobile& original) { CopyDuplicatedFields(original, *this); }

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "mobile"; }
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "mob program"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
