#pragma once
// What the skill, command and social editors edit, described once: one table of fields per
// dialog or sheet page. A field knows its label, the kind of control that edits it, the list
// or words it offers, the rules a stored value obeys (trimming, the tilde rule, bounds, a
// name that must be unique) and the record member it stands for. The dialogs are built from
// these tables; CheckTableEntries and StoreTableEntries are the whole of what OK does.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/Prompter.h"
#include "platform/Text.h"
#include "serverdata/Command.h"
#include "serverdata/Skill.h"
#include "serverdata/Social.h"
#include "tables/FlagNames.h"
#include "tables/Tables.h"

struct SLimits;

// A field's value: numbers, list values, codes and flags as a number, texts as a string.
using TableValue = std::variant<int64_t, std::string>;

// The control that edits a field.
enum class ETableField {
  Text,       // a single-line text
  Number,     // a whole number, typed
  ListValue,  // a value of a value list, from a drop-down
  Function,   // the name of a server function, chosen from a list or typed
  Code,       // a small code held in some bits of a number, chosen among fixed words
  Flag,       // one bit of a number, a check box
  FlagNames,  // read-only: the names of the set bits of a number
};

// Rules a value obeys when it is stored.
enum ETableRule : uint32_t {
  kTableTrimmed = 1u << 0,    // stored without white space at its ends
  kTableLowerCase = 1u << 1,  // stored in lower case
  kTableNoTilde = 1u << 2,    // written as tilde-terminated text
  kTableNoQuote = 1u << 3,    // written between single quotes
  kTableOneWord = 1u << 4,    // written as one word
  kTableName = 1u << 5,       // the record's name, unique in its table
};

// What the control of a field shows; the part of a field a dialog needs to build it.
struct STableFieldLook {
  const char* label;
  ETableField kind;
  EList list = EList::Count;             // ListValue, Function (none: the skill's type decides)
  std::span<const char* const> words;    // Code: value = position
  // FlagNames: the names of the bits the line shows.
  const FlagNameArray& (*bitNames)(const CTables&) = nullptr;
  // Number: what the number means, shown below it as it is typed; none shows nothing.
  std::string (*meaning)(int64_t value, const CTables&) = nullptr;
};

template <class TRecord>
struct STableField {
  STableFieldLook look;
  uint32_t rules = 0;
  std::string TRecord::*text = nullptr;
  int32_t TRecord::*number = nullptr;
  int shift = 0;  // Code, Flag, FlagNames: the lowest bit of the number they show
  int width = 1;  // Code: how many bits
  // Refuses a text that is empty once trimmed, or a drop-down without a choice.
  const char* blankMessage = nullptr;
  EIcon blankIcon = EIcon::Exclamation;
  int32_t (*highest)(const SLimits&) = nullptr;  // Number: bounded 0..highest when set
  // A number whose field shows a part of the member: the part, and the member with another part.
  int32_t (*part)(int32_t stored) = nullptr;
  int32_t (*withPart)(int32_t stored, int32_t part) = nullptr;
};

// What a control offers for its field: nothing (a drop-down without a choice, a control that
// is off), a text (texts, numbers as typed, functions) or a number (list values, codes, flags).
using TableEntry = std::optional<TableValue>;

// Who else holds a name, for the field with kTableName.
struct SNameRule {
  const char* noun = "";  // "skill": names the table in the refusal
  std::function<bool(const std::string&)> taken;
};

// The outcome of OK: the values to store, or the message, its icon and the field to go back to.
struct STableCheck {
  bool passed = true;
  std::string message;
  EIcon icon = EIcon::Exclamation;
  size_t field = 0;
  std::vector<TableEntry> values;  // nothing leaves a field as it is
};

// ---- The field tables.

std::span<const STableField<CSkill>> SkillNameFields();     // the sheet's "Name" page
std::span<const STableField<CSkill>> SkillMessageFields();  // "Messages"
std::span<const STableField<CSkill>> SkillStatsFields();    // "Stats", above the affects
std::span<const STableField<CSkill>> SkillFlagFields();     // "Flags": the nineteen boxes
std::span<const STableField<CSkillAffect>> SkillAffectFields();
std::span<const STableField<CCommand>> CommandFields();
std::span<const STableField<CSocial>> SocialFields();

// The names of the skill flags from bit 11 (water) to bit 28 (pksensitive), at 0 to 17.
const FlagNameArray& SkillFlagNames();
// What an affect's flag number gives: the number of one bit of the `affect` flag table (the
// server sets that one bit), or a negative number for none. The bit's name; empty for none.
std::string SkillAffectBitText(int64_t bit, const CTables& tables);
// The list the function of a skill of the type is chosen from; none (Count) for types other
// than spells and skills, whose function is not edited.
EList SkillFunctionList(int32_t type);
// A new affect of a skill: modifier "0", duration "0".
CSkillAffect NewSkillAffect();

// ---- Values of fields on a record.

namespace tablefields {

inline uint32_t Mask(int width) { return width >= 32 ? 0xffffffffu : (1u << width) - 1u; }

// Checks the text rules and the number of one field; the message when it refuses.
std::optional<std::string> RefusalOfText(uint32_t rules, const std::string& text);
// A whole number within int32 (and 0..highest when bounded), or the message.
std::variant<int64_t, std::string> ParseTableNumber(const std::string& text, std::optional<int32_t> highest);
// The text as stored: trimmed and lowered as the rules say.
std::string StoredText(uint32_t rules, const std::string& text);

}  // namespace tablefields

template <class TRecord>
TableValue TableFieldValue(const STableField<TRecord>& field, const TRecord& record) {
  if (field.text) return record.*field.text;
  const int32_t stored = record.*field.number;
  const uint32_t bits = static_cast<uint32_t>(stored);
  switch (field.look.kind) {
    case ETableField::Code: return static_cast<int64_t>((bits >> field.shift) & tablefields::Mask(field.width));
    case ETableField::Flag: return static_cast<int64_t>((bits >> field.shift) & 1u);
    case ETableField::FlagNames: return static_cast<int64_t>(bits >> field.shift);
    default: return static_cast<int64_t>(field.part ? field.part(stored) : stored);
  }
}

template <class TRecord>
void SetTableFieldValue(const STableField<TRecord>& field, TRecord& record, const TableValue& value) {
  if (field.text) {
    record.*field.text = std::get<std::string>(value);
    return;
  }
  if (field.look.kind == ETableField::FlagNames) return;
  int32_t& stored = record.*field.number;
  const auto given = static_cast<int32_t>(std::get<int64_t>(value));
  if (field.look.kind == ETableField::Code || field.look.kind == ETableField::Flag) {
    const int width = field.look.kind == ETableField::Flag ? 1 : field.width;
    const uint32_t mask = tablefields::Mask(width) << field.shift;
    const uint32_t bits = (static_cast<uint32_t>(stored) & ~mask) | ((static_cast<uint32_t>(given) << field.shift) & mask);
    stored = static_cast<int32_t>(bits);
    return;
  }
  stored = field.withPart ? field.withPart(stored, given) : given;
}

// Every field's value on the record, in table order, for loading a dialog.
template <class TRecord>
std::vector<TableValue> TableValues(std::span<const STableField<TRecord>> fields, const TRecord& record) {
  std::vector<TableValue> values;
  for (const STableField<TRecord>& field : fields) values.push_back(TableFieldValue(field, record));
  return values;
}

template <class TRecord>
std::vector<STableFieldLook> TableLooks(std::span<const STableField<TRecord>> fields) {
  std::vector<STableFieldLook> looks;
  for (const STableField<TRecord>& field : fields) looks.push_back(field.look);
  return looks;
}

// Checks what the controls offer, in three rounds so that the messages come in a fixed order:
// blank texts and missing choices, then a name another entry holds, then the tilde and quote
// rules and the numbers, each round in table order.
template <class TRecord>
STableCheck CheckTableEntries(std::span<const STableField<TRecord>> fields, std::vector<TableEntry> entries,
                              const SLimits& limits, const SNameRule& names = {}) {
  STableCheck check;
  auto refuse = [&check](size_t index, std::string message, EIcon icon = EIcon::Exclamation) {
    check.passed = false;
    check.message = std::move(message);
    check.icon = icon;
    check.field = index;
    return check;
  };
  for (size_t i = 0; i < fields.size(); ++i) {
    const STableField<TRecord>& field = fields[i];
    TableEntry& entry = entries[i];
    if (!entry) {
      if (field.blankMessage && field.look.kind == ETableField::ListValue)
        return refuse(i, field.blankMessage, field.blankIcon);
      continue;
    }
    auto* text = std::get_if<std::string>(&*entry);
    if (!text || field.look.kind == ETableField::Number) continue;
    *text = tablefields::StoredText(field.rules, *text);
    if (field.blankMessage && tablefields::StoredText(kTableTrimmed, *text).empty())
      return refuse(i, field.blankMessage, field.blankIcon);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!(fields[i].rules & kTableName) || !entries[i] || !names.taken) continue;
    const std::string& name = std::get<std::string>(*entries[i]);
    if (names.taken(name)) return refuse(i, Format("There is already a %s called \"%s\"", names.noun, name.c_str()));
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    const STableField<TRecord>& field = fields[i];
    TableEntry& entry = entries[i];
    if (!entry || !std::holds_alternative<std::string>(*entry)) continue;
    const std::string& text = std::get<std::string>(*entry);
    if (field.look.kind == ETableField::Number) {
      std::optional<int32_t> highest;
      if (field.highest) highest = field.highest(limits);
      auto number = tablefields::ParseTableNumber(text, highest);
      if (auto* message = std::get_if<std::string>(&number)) return refuse(i, *message);
      entry = std::get<int64_t>(number);
    } else if (auto message = tablefields::RefusalOfText(field.rules, text)) {
      return refuse(i, *message);
    }
  }
  check.values = std::move(entries);
  return check;
}

// Stores the checked values; true when any of them differed from the record's.
template <class TRecord>
bool StoreTableEntries(std::span<const STableField<TRecord>> fields, const std::vector<TableEntry>& values,
                       TRecord& record) {
  bool changed = false;
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    if (!values[i] || fields[i].look.kind == ETableField::FlagNames) continue;
    if (TableFieldValue(fields[i], record) == *values[i]) continue;
    SetTableFieldValue(fields[i], record, *values[i]);
    changed = true;
  }
  return changed;
}
