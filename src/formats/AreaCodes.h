#pragma once
// Codes the area readers and the writer share, each written once: letters that stand for
// values (object conditions, kinds of flag affects), ROM door locks, the ROM "F" lines, the ROM
// layout of object values by item type, and the fixed fields of SMAUG simple mobiles.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Mobile.h"
#include "platform/AreaType.h"
#include "tables/Tables.h"

// ROM object conditions: "P" 100, "G" 90, "A" 75, "W" 50, "D" 25, "B" 10, "R" 0; any other
// letter reads as 100. A condition is written as the letter of the first value it reaches.
int32_t ConditionOf(char letter);
char ConditionLetter(int32_t condition);

// ROM flag affects: "A" affects (0), "I" immune (2), "R" resist (3), "V" vuln (4). False for
// another letter; 0 for a kind no letter stands for.
bool FlagAffectWhere(char letter, int32_t& where);
char FlagAffectLetter(int32_t where);

// The ROM locks that read back as exactly these flags, else the flags' low 32 bits (all the
// server reads) in number form.
std::string RomExitLocks(uint64_t flags);

// The ROM "F <word> <flags>" lines: bits removed from the race's defaults, in file order.
struct SRemoveMask {
  std::string_view word;
  int32_t CMobile::*mask;
};
std::span<const SRemoveMask> RomRemoveMasks();

// How the ROM form writes one object value.
enum class ERomValue {
  Number,        // digits, read without flag letters
  LetterNumber,  // read with flag letters, written in digits
  Letters,       // read with flag letters, written as letters
  Spell,         // a spell's name, quoted
  Named,         // a name of a value list, quoted when it holds a blank
};

struct SRomValue {
  ERomValue kind;
  // For Named values: the list, and the words of the read warning ("Object <vnum> <field>
  // "<word>" not in <table> table") and of the write warning ("<label> <value> not in
  // <listWord> list, defaulting to first one").
  EList list = EList::Constants;
  const char* key = nullptr;  // the value's name in the field tables, under which its word is kept
  const char* field = nullptr;
  const char* table = nullptr;
  const char* label = nullptr;
  const char* listWord = nullptr;
};

// The five values ROM writes for the item type (value 5 is not in the ROM form).
const std::array<SRomValue, 5>& RomValueLayout(int32_t itemType);

// The fields a SMAUG simple ("S") mobile does not write, at the values it then has.
void SetSimpleMobileFields(CMobile& mobile);
bool HoldsSimpleMobileFields(const CMobile& mobile);
