#pragma once
// What a form edits on each kind of area item, described once: one table of fields per item
// kind. A field knows its name, its label on the form, the kind of control that edits it,
// the flag table or value list that names its values, its bounds from the limits, the rules
// a saved value obeys, the area types whose forms show it, and how to read and set it on an
// item. Forms are built from these tables; Find's detail search, duplication and the undoable
// field edits walk them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/Item.h"
#include "platform/AreaType.h"
#include "tables/Tables.h"

struct SLimits;

// A field's value as forms and edits exchange it: numbers, flags, list values and vnums as a
// signed 64-bit number, texts as a string.
using FieldValue = std::variant<int64_t, std::string>;

// The control that edits a field.
enum class EFieldKind {
  Text,             // a single-line text
  MultiLineText,    // a text of several lines
  Number,           // a whole number
  Flags,            // bits named by a flag table (SField::flags)
  ListValue,        // a value of a value list (SField::list)
  Choice,           // the position of an entry among fixed texts (SField::choices)
  MobileVnum,       // the vnum of a mobile, object or room in any open area
  ObjectVnum,
  RoomVnum,
  YesNo,            // 0 for No, anything else Yes
  Skill,            // a spell by its slot (SMAUG skills table) or its romskill value (ROM)
  WeaponCondition,  // a weaponcondition entry counted from the end of the list
  NameList,         // a list of names, each tilde-terminated in the file (EncodeNameList)
  AffectBits,       // bits 0 to 31 of a ROM affect, named by the table its kind chooses
  ReadOnlyText,     // a text worked out from the item (SField::display), not edited
};

// Rules a value obeys when a form saves it, and how the item uses the field.
enum EFieldRule : uint32_t {
  kNoTilde = 1u << 0,      // written as a tilde-terminated string
  kLineWidth = 1u << 1,    // the line-width rule applies before the other checks
  kTrimmed = 1u << 2,      // white space is removed at both ends before the checks
  kNotBlank = 1u << 3,     // "This field may not be blank."
  kSearched = 1u << 4,     // Find's detail search looks at the field's text
  kDuplicated = 1u << 5,   // a duplicate of the item copies it
  kEndsWithLineBreak = 1u << 6,  // the Edit dialog keeps a final line break
  kEditButton = 1u << 7,   // a "..." button beside the box opens the Edit dialog
  kListOrder = 1u << 8,    // a drop-down keeps the list's own order instead of sorting by name
  // What the area file holds of the value, which is what the readers and the servers load:
  kLeadingBlanksDropped = 1u << 9,  // read from its first character that is not white space
  kCapitalised = 1u << 10,           // read with a small first letter made capital
  kCapitalisedInSmaug = 1u << 11,    // the same, in SMAUG areas only
  kFlags32 = 1u << 12,              // read as one 32-bit number: the high bits are lost
  kFlags32InRom = 1u << 13,         // the same, in ROM areas only
  kAtLeastOneInSmaug = 1u << 14,    // SMAUG areas read less than 1 as 1
  kTenthsInRom = 1u << 15,          // ROM areas hold a tenth of it (rounded toward zero)
  kDoorLocks = 1u << 16,            // exit flags that the file would take for a door's lock code
  // Values the area file cannot hold at all, refused with their own message:
  kKeeper = 1u << 17,             // a keeper of 0 would end the section
  kProgramTypeInArea = 1u << 18,  // in_file_prog (0) names a program kept in a file of its own
  kHelpKeywords = 1u << 19,       // keywords that are blank or start with "$" end the helps
  kResetCommand = 1u << 20,       // the nine command letters the readers know
};

// The area types whose forms show the field.
enum class EFieldAreas : uint8_t { All, Smaug, Rom, NotRom };
bool AreasInclude(EFieldAreas areas, EAreaType areaType);

// What a form holds now in another field's box, by field name; none outside a form or for a
// field the form does not show.
using FTypedField = std::function<std::optional<std::string>(std::string_view name)>;

// What a number names, which decides the meaning, chooser and Go to a form offers beside it.
enum class EAssist : uint8_t {
  None,
  Vnum,           // a mobile, object or room by vnum, as the field's kind says
  ObjectValue,    // an object value (index: which), named by the object's item type (ObjectValues.h)
  ResetArgument,  // a reset number (index: its EResetSlot), named by the reset's command (ResetCommands.h)
};
// How a vnum field's meaning reads: the text of the values that mean none (up to
// noneAtOrBelow; none when null), and the text of a vnum no open area holds ("%i" stands for it).
struct SVnumMeaning {
  int64_t noneAtOrBelow = 0;
  const char* noneText = nullptr;
  const char* missingFormat = nullptr;
};
struct SAssist {
  EAssist kind = EAssist::None;
  size_t index = 0;
  SVnumMeaning vnum;  // Vnum kind
};

// How a form commits a changed value.
enum class ECommit : uint8_t {
  Plain,           // a field edit
  OwnVnum,         // the item's own vnum: a vnum change that renumbers what names it (CheckOwnVnum first)
  AreaType,        // the document's area type, through the area type edit
  CheckedProgram,  // a program's text, once the program analyser passes it
};

struct SBounds {
  int64_t low = 0;
  int64_t high = 0;
};

struct SField {
  const char* name;   // the item's member the field stands for
  const char* label;  // the form's label
  EFieldKind kind;
  uint32_t rules = 0;
  EFieldAreas areas = EFieldAreas::All;
  EFlags flags = EFlags::Count;         // Flags kind
  EList list = EList::Count;            // ListValue kind
  std::span<const char* const> choices;  // Choice kind
  // The bounds of a number from the limits; none when unbounded.
  std::optional<SBounds> (*bounds)(const SLimits&) = nullptr;
  // The longest text allowed; none when unlimited.
  std::optional<size_t> (*maxLength)(const SLimits&) = nullptr;
  FieldValue (*get)(const CMUDitem&) = nullptr;
  // None for a read-only field.
  void (*set)(CMUDitem&, const FieldValue&) = nullptr;
  // ReadOnlyText kind: the row's text from the item and what the form holds now (empty `typed`:
  // the item's own values); get gives it for the item alone.
  std::string (*display)(const CMUDitem& item, const FTypedField& typed) = nullptr;
  // A word shown after the box (a unit, a hint); romNote replaces it in ROM areas.
  const char* note = nullptr;
  const char* romNote = nullptr;
  SAssist assist;
  ECommit commit = ECommit::Plain;
  // Whether the field means something for the item as it stands (a room's teleport fields
  // while its Teleport flag is set); none: always.
  bool (*enabledWhen)(const CMUDitem&) = nullptr;

  bool IsText() const {
    return kind == EFieldKind::Text || kind == EFieldKind::MultiLineText || kind == EFieldKind::NameList;
  }
  bool IsReadOnly() const { return set == nullptr; }
  bool EnabledFor(const CMUDitem& item) const { return !enabledWhen || enabledWhen(item); }
  bool ShownIn(EAreaType areaType) const { return AreasInclude(areas, areaType); }
  const char* NoteIn(EAreaType areaType) const { return areaType == EAreaType::Rom && romNote ? romNote : note; }
  FieldValue Get(const CMUDitem& item) const { return get(item); }
  // Vnums of mobiles, objects and rooms go through the document, which keeps its lookups.
  void Set(CMUDitem& item, const FieldValue& value) const {
    if (set) set(item, value);
  }
};

// A list of names as one field value: each name followed by a tilde, which no name holds
// (names are tilde-terminated in the file), so an empty name and an empty list differ.
std::string EncodeNameList(const std::vector<std::string>& names);
std::vector<std::string> DecodeNameList(const std::string& value);

// The fields of one item kind in the order the forms show them.
class CFieldTable {
 public:
  CFieldTable(EItemView kind, std::span<const SField> fields) : kind_(kind), fields_(fields) {}

  EItemView Kind() const { return kind_; }
  std::span<const SField> Fields() const { return fields_; }
  // The field with that name; none when the kind has none.
  const SField* Find(std::string_view name) const;

 private:
  EItemView kind_;
  std::span<const SField> fields_;
};

// The table of an item kind; every EItemView has one.
const CFieldTable& FieldTableOf(EItemView kind);
inline const CFieldTable& FieldTableOf(const CMUDitem& item) { return FieldTableOf(item.viewClass); }

// The value of a field as its form shows it: numbers and vnums in decimal, texts as they
// are, flags as the names of the set bits, list values and choices by their names, yes/no
// as "Yes" or "No", skills by name ("NONE" when none).
std::string FieldText(const SField& field, const CMUDitem& item);

// The value a form would store for `value` (the trimming rule applied, and what every form of
// the file does to it on reading), or the message that refuses it: not a number, out of bounds
// (a number without bounds must fit in 32 bits), a tilde, too long, blank, or a value the file
// cannot hold. The line-width rule is the form's, which knows where its lines wrap.
struct SFieldCheck {
  bool passed = true;
  std::string message;
  FieldValue value;
};
SFieldCheck CheckFieldValue(const SField& field, const FieldValue& value, const SLimits& limits);

// The message refusing a value no area file can hold (a keeper of 0, in_file_prog, ...); null
// when the file holds it.
const char* FileRefusal(const SField& field, const FieldValue& value);

// The value as an area file of that type gives it back once saved and read again: leading
// white space dropped, first letters capitalised, flags cut to the bits the form holds, and so
// on by the field's rules. For EAreaType::Unset only what every form does.
FieldValue ReadBackValue(const SField& field, EAreaType areaType, FieldValue value);

// Sets every field of the item to its read-back value in its document's area type; for new
// items, which then hold what a save of them loads.
void SetFieldsAsReadBack(CMUDitem& item);

// Copies the fields marked kDuplicated from one item to another of the same kind.
void CopyDuplicatedFields(const CMUDitem& from, CMUDitem& to);

// Whether Find's detail search finds text in one of the item's searched fields shown in the
// document's area type (text upper-cased already when matchCase is off).
bool SearchedFieldsContain(const CMUDitem& item, const std::string& text, bool matchCase);

// The flag table that names the bits of a ROM affect of a kind (`where`): affects for 0, resist
// for 2 to 4 (immune, resist, vuln), weaponflags for 5; Count (no table) for 1, any other kind
// or none.
EFlags AffectBitsTable(std::optional<int64_t> where);
