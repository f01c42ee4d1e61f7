// A field's value as text: as Find's detail search and the listings read it, and a list of
// names held as one value.
#include "model/FieldTable.h"

#include "model/Affect.h"
#include "model/ItemText.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "tables/FlagNames.h"

// Turns a field's stored value into readable text and searches an item by that text. FieldText
// gets the value from the item, then lets the field's kind decide how a number is worded, using
// the tables of the item's own document. A name list is stored as one string with '~' after each
// name, and is split again before it is shown with commas. SearchedFieldsContain compares against
// this same wording, so a yes/no field matches "Yes" and not 1.
std::string EncodeNameList(const std::vector<std::string>& names) {
  std::string value;
  for (const std::string& name : names) value += name + '~';
  return value;
}

// Empty names between two tildes are kept, and an empty value gives an empty list: "elf~~orc"
// yields "elf", "" and "orc".
std::vector<std::string> DecodeNameList(const std::string& value) {
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t tilde = value.find('~'); tilde != std::string::npos; tilde = value.find('~', start)) {
    names.push_back(value.substr(start, tilde - start));
    start = tilde + 1;
  }
  if (start < value.size()) names.push_back(value.substr(start));  // a last name without its tilde
  return names;
}

std::string FieldText(const SField& field, const CMUDitem& item) {
  FieldValue value = field.Get(item);
  if (field.kind == EFieldKind::NameList) {
    std::string names;
    for (const std::string& name : DecodeNameList(std::get<std::string>(value)))
      names += (names.empty() ? "" : ", ") + name;
    return names;
  }
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // Text has returned by now, so the value must hold an int64_t; std::get throws otherwise.
  int64_t number = std::get<int64_t>(value);
  const CTables& tables = item.document.Tables();
  switch (field.kind) {
    case EFieldKind::Flags:
      return FlagsToText(static_cast<uint64_t>(number), tables.Flags(field.flags));
    case EFieldKind::AffectBits: {
      // The cast is unchecked: this kind belongs only in fields of a CAffect.
      EFlags table = AffectBitsTable(static_cast<const CAffect&>(item).where);
      if (table == EFlags::Count) return std::to_string(number);
      return FlagsToText(static_cast<uint64_t>(number), tables.Flags(table));
    }
    case EFieldKind::ListValue: {
      // The word the file named the value by, which a save writes back.
      const CKeptWords* kept = KeptWordsOf(item);
      const std::string* word = kept ? kept->WordFor(field.name, number) : nullptr;
      return word ? *word : tables.List(field.list).NameOf(number, false);
    }
    case EFieldKind::Choice:
      // With three choices, 2 gives the last one, while 3 and -1 give empty text.
      return number >= 0 && static_cast<size_t>(number) < field.choices.size()
                 ? field.choices[static_cast<size_t>(number)]
                 : "";
    case EFieldKind::YesNo:
      return number != 0 ? "Yes" : "No";
    case EFieldKind::Skill:
      return item.document.SkillNameOf(static_cast<int32_t>(number), true);
    case EFieldKind::WeaponCondition:
      return tables.WeaponConditionName(static_cast<int32_t>(number));
    default:
      return std::to_string(number);
  }
}

bool SearchedFieldsContain(const CMUDitem& item, const std::string& text, bool matchCase) {
  for (const SField& field : FieldTableOf(item).Fields()) {
    // Fields not shown in the document's area type are skipped, so a hidden value cannot produce a
    // match.
    if (!(field.rules & kSearched) || !field.ShownIn(item.document.areaType)) continue;
    if (TextContains(FieldText(field, item), text, matchCase)) return true;
  }
  return false;
}
