/*
 * Describes each kind of document item as a table of fields, so that forms, edits and copies can
 * work on a field without knowing the item's class. Small builders fill an SField with its labels,
 * rules, limits and a pair of functions that read and write one member as a FieldValue, which
 * carries either a text or a 64-bit number. One function per kind holds the finished rows, and
 * FieldTableOf picks the table by the item's kind. CheckFieldValue tests a proposed value and
 * returns the form to store, but stores nothing itself; the plain setters check nothing, so a
 * value from outside has to pass it first. CopyDuplicatedFields uses the same rows to copy one
 * item onto another.
 */
#include "model/FieldTable.h"

#include <array>
#include <charconv>
#include <climits>
#include <string_view>
#include <type_traits>

#include "model/ItemText.h"
#include "model/KeptWords.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/TableRows.h"
#include "platform/Text.h"
#include "tables/Limits.h"
#include "text/TextRules.h"

namespace {

// Reading and setting a member of an item as a FieldValue. Member may belong to a base
// struct of Item (the profile structs).
template <class T>
FieldValue ToValue(const T& value) {
  // Packed text is unpacked to a plain string here. Whatever is not text (integers, enums, flag
  // sets) goes through the 64-bit number; an unsigned 64-bit flag set with its top bit on shows as
  // a negative number, and the cast in FromValue gives the same bits back.
  if constexpr (std::is_same_v<T, std::string>) return value;
  else if constexpr (std::is_same_v<T, CPackedText>) return value.str();
  else return static_cast<int64_t>(value);
}

// The reverse of ToValue. The type of the target picks which form is taken out of the value, and
// std::get throws std::bad_variant_access when the value holds the other one, so a text must never
// be handed to a number field.
template <class T>
void FromValue(T& target, const FieldValue& value) {
  // The cast back narrows without a check: a 32-bit member would keep only the low bits of a
  // larger number. The range that BoundsOf gives a numeric field without limits of its own is what
  // keeps such numbers out.
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, CPackedText>) target = std::get<std::string>(value);
  else target = static_cast<T>(std::get<int64_t>(value));
}

// The getter that Of puts in a row. The member is a template argument, so each field gets a plain
// function of its own and needs no captured state. The cast is unchecked: the item must really be
// an Item, which holds as long as the row comes from the table of the item's own kind.
template <class Item, auto Member>
FieldValue Get(const CMUDitem& item) {
  return ToValue(static_cast<const Item&>(item).*Member);
}

// Writes the member and nothing more: it neither marks the document as modified nor tells the
// observers. Code that calls it has to do both, as CAreaTypeEdit does after setting its
// conversions.
template <class Item, auto Member>
void Set(CMUDitem& item, const FieldValue& value) {
  FromValue(static_cast<Item&>(item).*Member, value);
}

// The same for one element of an array member, such as an object's values or a shop's buy types.
// Index is fixed at compile time and is not checked against the size of the array.
template <class Item, auto Member, size_t Index>
FieldValue GetAt(const CMUDitem& item) {
  return ToValue((static_cast<const Item&>(item).*Member)[Index]);
}

// Takes the element by reference, so FromValue writes into the item's array and not into a copy.
template <class Item, auto Member, size_t Index>
void SetAt(CMUDitem& item, const FieldValue& value) {
  FromValue((static_cast<Item&>(item).*Member)[Index], value);
}

// The own vnum of a mobile, object or room changes through the document's lookups.
template <class Item>
void SetVnum(CMUDitem& item, const FieldValue& value) {
  // Writing the member directly would leave the document's lookups filed under the old number.
  // This runs on every set of the field, including when an edit puts an earlier value back through
  // the table.
  item.document.SetVnum(static_cast<Item&>(item), static_cast<int32_t>(std::get<int64_t>(value)));
}

// Characters held as a one-character text.
template <class Item, auto Member>
FieldValue GetChar(const CMUDitem& item) {
  // The text has exactly one character whatever the member holds, so it is never empty.
  return std::string(1, static_cast<const Item&>(item).*Member);
}

// Stores the first character of the text and ignores the rest. The rows using it limit the length
// to 1, so CheckFieldValue refuses a longer text before it gets here.
template <class Item, auto Member>
void SetChar(CMUDitem& item, const FieldValue& value) {
  const std::string& text = std::get<std::string>(value);
  // An empty text has no first character to take; the member then keeps what it had.
  if (!text.empty()) static_cast<Item&>(item).*Member = text[0];
}

// Reads a decimal number that fills the whole text apart from blanks around it: " +42 " gives 42,
// while "12a", "4 2", "+" and an empty text give none. A number too large for 64 bits gives none
// as well, instead of being cut to fit.
std::optional<int64_t> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  // The end pointer is needed as well as the error: for "12a" the call succeeds with 12 and stops
  // at the "a", and only the comparison with the end of the text shows that something was left
  // over.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A field reading and setting one member.
SField Basic(const char* name, const char* label, EFieldKind kind, uint32_t rules = 0,
             EFieldAreas areas = EFieldAreas::All) {
  // Starts every row with all its optional parts empty, so a builder sets only what its field
  // needs. The get and set functions are not filled in here; each caller of Basic has to supply
  // them.
  SField field{};
  field.name = name;
  field.label = label;
  field.kind = kind;
  field.rules = rules;
  field.areas = areas;
  // Every field naming another item by its vnum gets the vnum assist from its kind alone, so the
  // rows for keepers, exits, keys and teleports need not ask for it. An item's own vnum is a plain
  // Number and gets none.
  bool namesVnum = kind == EFieldKind::MobileVnum || kind == EFieldKind::ObjectVnum || kind == EFieldKind::RoomVnum;
  if (namesVnum) field.assist.kind = EAssist::Vnum;
  return field;
}

// The usual way to make a row: name the class and the member, and the matching getter and setter
// are generated. The other builders wrap this one and add a single property each.
template <class Item, auto Member>
SField Of(const char* name, const char* label, EFieldKind kind, uint32_t rules = 0,
          EFieldAreas areas = EFieldAreas::All) {
  SField field = Basic(name, label, kind, rules, areas);
  field.get = &Get<Item, Member>;
  field.set = &Set<Item, Member>;
  return field;
}

// The row for one array element. It takes no area argument, so indexed fields belong to areas of
// every type.
template <class Item, auto Member, size_t Index>
SField At(const char* name, const char* label, EFieldKind kind, uint32_t rules = 0) {
  SField field = Basic(name, label, kind, rules);
  field.get = &GetAt<Item, Member, Index>;
  field.set = &SetAt<Item, Member, Index>;
  return field;
}

// The row for an item's own vnum. It has no kDuplicated rule, so CopyDuplicatedFields leaves the
// vnum of the target alone and two items do not end up with one number through a copy.
template <class Item>
SField Vnum(const char* label) {
  SField field = Of<Item, &Item::vnum>("vnum", label, EFieldKind::Number);
  // Replaces the plain setter that Of installed, so it has to come after that call.
  field.set = &SetVnum<Item>;
  field.commit = ECommit::OwnVnum;
  // A vnum starts at 1 here, unlike a teleport vnum, where 0 is allowed and stands for none. The
  // top comes from the limits each time it is asked for, so the static table does not freeze it.
  field.bounds = [](const SLimits& limits) -> std::optional<SBounds> {
    return SBounds{1, limits.general.maxvnum};
  };
  return field;
}

// A vnum field with its meaning beside the box.
SField Meaning(SField field, SVnumMeaning meaning) {
  field.assist.vnum = meaning;
  return field;
}

// Shared by shops and repair shops, whose classes each have a keeper member. ReferenceCandidates
// looks at that same member when a mobile is renumbered.
template <class Item>
SField Keeper() {
  return Meaning(Of<Item, &Item::keeper>("keeper", "&Keeper:", EFieldKind::MobileVnum, kKeeper),
                 {0, nullptr, "Mobile %i is not defined."});
}

// The note beside the box, with a separate one for ROM areas where the unit differs: an object's
// weight is in pounds, but in tenths of a pound in ROM. Without the third argument romNote stays
// null.
SField WithNote(SField field, const char* note, const char* romNote = nullptr) {
  field.note = note;
  field.romNote = romNote;
  return field;
}

// A read-only row: Text gives what it shows.
template <std::string (*Text)(const CMUDitem&, const FTypedField&)>
FieldValue DisplayedText(const CMUDitem& item) {
  // Passes an empty typed-field function, so a row read outside a form shows what the item holds
  // and not what is in the boxes. A text function that uses its second argument must therefore
  // test it before calling it, as EconomyTotal does.
  return Text(item, FTypedField());
}

// Gives the row a getter but no setter, since the text is worked out from other members. The rules
// are 0, which also keeps the row out of CopyDuplicatedFields.
template <std::string (*Text)(const CMUDitem&, const FTypedField&)>
SField ReadOnlyRow(const char* name, const char* label, EFieldAreas areas = EFieldAreas::All) {
  SField field = Basic(name, label, EFieldKind::ReadOnlyText, 0, areas);
  field.display = Text;
  field.get = &DisplayedText<Text>;
  return field;
}

// Names the table of flag names by its key; the table itself is looked up through the document
// when the names are needed, so one static row serves every document.
SField WithFlags(SField field, EFlags table) {
  field.flags = table;
  return field;
}

SField WithList(SField field, EList list) {
  field.list = list;
  return field;
}

// Takes a plain function pointer, which is why the bounds passed in the tables are functions or
// lambdas that capture nothing. All they may depend on is the limits they are given.
SField WithBounds(SField field, std::optional<SBounds> (*bounds)(const SLimits&)) {
  field.bounds = bounds;
  return field;
}

// As with the bounds, the length is asked of the limits at each check. A function that returns no
// value means that the length is not limited.
SField WithLength(SField field, std::optional<size_t> (*maxLength)(const SLimits&)) {
  field.maxLength = maxLength;
  return field;
}

template <class Item, auto Member>
SField FlagsField(const char* name, const char* label, EFlags table, uint32_t rules,
                  EFieldAreas areas = EFieldAreas::All) {
  return WithFlags(Of<Item, Member>(name, label, EFieldKind::Flags, rules, areas), table);
}

template <class Item, auto Member>
SField ListField(const char* name, const char* label, EList list, uint32_t rules,
                 EFieldAreas areas = EFieldAreas::All) {
  return WithList(Of<Item, Member>(name, label, EFieldKind::ListValue, rules, areas), list);
}

template <class Item, auto Member>
SField Bounded(const char* name, const char* label, std::optional<SBounds> (*bounds)(const SLimits&),
               uint32_t rules, EFieldAreas areas = EFieldAreas::All) {
  return WithBounds(Of<Item, Member>(name, label, EFieldKind::Number, rules, areas), bounds);
}

// Turns two constants into a function of the type that bounds needs. The numbers are template
// arguments because a function pointer could not carry them: Fixed<0, 1> allows just 0 and 1.
template <int64_t Low, int64_t High>
std::optional<SBounds> Fixed(const SLimits&) {
  return SBounds{Low, High};
}

// Level 0 is allowed and the highest level depends on the limits in use. Mobiles, ROM objects and
// the area's soft and hard ranges share this.
std::optional<SBounds> Levels(const SLimits& limits) { return SBounds{0, limits.general.maxlevel}; }
std::optional<SBounds> Hours(const SLimits&) { return SBounds{0, 23}; }

// Short names for the rules the rows below repeat most. kDup decides whether CopyDuplicatedFields
// takes a field; a row without it keeps the target's own value.
constexpr uint32_t kDup = kDuplicated;
constexpr uint32_t kFind = kSearched;
// Already contains the search and duplication rules, so rows with kName do not add them. kLongText
// does not contain them, and each row using it names kDup and kFind itself.
constexpr uint32_t kName = kNoTilde | kSearched | kDuplicated | kLeadingBlanksDropped;  // names, keywords
constexpr uint32_t kLongText = kNoTilde | kLineWidth | kEndsWithLineBreak;          // descriptions
constexpr EFieldAreas kSmaug = EFieldAreas::Smaug;
constexpr EFieldAreas kRom = EFieldAreas::Rom;
// Wider than kSmaug: it also covers a document whose area type is not set. In such a document a
// mobile's armorClass field applies, while strength, which is marked kSmaug, does not.
constexpr EFieldAreas kNotRom = EFieldAreas::NotRom;
constexpr EFieldKind kNumber = EFieldKind::Number;

// ---- The area header.

constexpr std::array<const char*, 5> kTemperatures = {"cold", "cool", "normal", "warm", "hot"};
constexpr std::array<const char*, 5> kPrecipitations = {"arid", "dry", "normal", "damp", "wet"};
constexpr std::array<const char*, 5> kWinds = {"still", "calm", "normal", "breezy", "windy"};
// The place in the list is the number the repair shop stores: 0 standard, 1 recharge. Changing the
// order of this list or of the climate lists above would change what stored numbers mean.
constexpr std::array<const char*, 2> kRepairTypes = {"standard", "recharge"};

// The names of the neighbouring areas, edited as one list.
SField NeighboursField() {
  SField field = Basic("neighbors", "Neighbours", EFieldKind::NameList, kLeadingBlanksDropped, EFieldAreas::Smaug);
  field.get = [](const CMUDitem& item) -> FieldValue {
    return EncodeNameList(static_cast<const CArea&>(item).neighbors);
  };
  field.set = [](CMUDitem& item, const FieldValue& value) {
    static_cast<CArea&>(item).neighbors = DecodeNameList(std::get<std::string>(value));
  };
  return field;
}

// The document's area type, edited on the area form: entry 0 SMAUG, 1 ROM. A form commits it
// through the area type edit, which relabels the tree, never through a field edit.
SField AreaTypeField() {
  SField field = Basic("areaType", "&Type:", EFieldKind::Choice);
  field.choices = kAreaTypeNames;
  // The value is the place in kAreaTypeNames, not the number of the enum constant; AreaTypeChoice
  // and AreaTypeOfChoice translate between them.
  field.get = [](const CMUDitem& item) -> FieldValue {
    return static_cast<int64_t>(AreaTypeChoice(item.document.areaType));
  };
  // Writes only the type. Converting the other fields, setting the modified flag and telling the
  // observers are all left to CAreaTypeEdit.
  field.set = [](CMUDitem& item, const FieldValue& value) {
    item.document.areaType = AreaTypeOfChoice(static_cast<size_t>(std::get<int64_t>(value)));
  };
  field.commit = ECommit::AreaType;
  return field;
}

// The member's number serves as the choice as it stands, without a translation like that of the
// area type. The span does not own the names, so the array passed has to live as long as the
// static tables.
template <class Item, auto Member>
SField ChoiceField(const char* name, const char* label, std::span<const char* const> choices,
                   EFieldAreas areas = EFieldAreas::All) {
  SField field = Of<Item, Member>(name, label, EFieldKind::Choice, 0, areas);
  field.choices = choices;
  return field;
}

// The ends of the area's vnum ranges, from 1 to the highest vnum. Each end is checked alone;
// nothing here compares a low end with its high end.
template <auto Member>
SField AreaVnum(const char* name, const char* label) {
  return WithBounds(Of<CArea, Member>(name, label, kNumber),
                    [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{1, limits.general.maxvnum}; });
}

// Saves the read-only texts below the same cast. The item has to be an area header, which it is
// for rows of the area table.
const CArea& AreaOf(const CMUDitem& item) { return static_cast<const CArea&>(item); }

std::string AreaFileName(const CMUDitem& item, const FTypedField&) { return item.document.pathName; }

// Uses the flag names of the document the area belongs to, so one stored set of bits can read
// differently in documents with other tables.
std::string AreaFlagNames(const CMUDitem& item, const FTypedField&) {
  return FlagsToText(AreaOf(item).flags, item.document.Tables().Flags(EFlags::Area));
}

// Shows the stored ranges and ignores its second argument, so numbers being typed in a form do not
// appear until they are stored.
std::string AreaLevelRanges(const CMUDitem& item, const FTypedField&) {
  const CArea& area = AreaOf(item);
  return Format("Soft: %i to %i.  Hard: %i to %i", area.lowSoftRange, area.highSoftRange, area.lowHardRange,
                area.highHardRange);
}

std::string AreaVnumRanges(const CMUDitem& item, const FTypedField&) {
  const CArea& a = AreaOf(item);
  return Format("Mobs: %i to %i\r\nObjects: %i to %i\r\nRooms: %i to %i", a.mobLowVnum, a.mobHighVnum, a.objLowVnum,
                a.objHighVnum, a.roomLowVnum, a.roomHighVnum);
}

// The economy in gold coins, from the two boxes as typed (a text that is not a number counts
// as 0), or from the area outside a form.
std::string EconomyTotal(const CMUDitem& item, const FTypedField& typed) {
  const CArea& area = AreaOf(item);
  // Picks the source for each box separately: the typed text if the form supplies one, otherwise
  // the stored number. A form that has only one of the boxes still gets a total. The names must
  // match the field names in AreaFields.
  auto part = [&typed](const char* name, int32_t stored) -> int64_t {
    std::optional<std::string> text = typed ? typed(name) : std::nullopt;
    return text ? ParseWholeNumber(*text).value_or(0) : stored;
  };
  // The high part counts billions: high 2 and low 500 give 2000000500. The lambda returns 64 bits
  // so that the product is not worked out in 32. With both parts at their bound of 999999999 the
  // total is 999999999999999999, which still fits.
  int64_t total = part("lowEconomy", area.lowEconomy) + part("highEconomy", area.highEconomy) * 1000000000;
  return Format("%lld", static_cast<long long>(total));
}

// The rows are built on the first call and live until the program ends, as they do in the
// functions for the other kinds. Limits and flag names are reached through functions and keys, so
// nothing of a particular document is stored. The field names are looked up by other code
// (EconomyTotal asks for lowEconomy and highEconomy), so renaming one means changing its users
// too.
const std::vector<SField>& AreaFields() {
  static const std::vector<SField> fields = {
      Of<CArea, &CArea::name>("name", "Area name:", EFieldKind::Text, kNoTilde | kLeadingBlanksDropped),
      Of<CArea, &CArea::author>("author", "Author:", EFieldKind::Text, kNoTilde | kLeadingBlanksDropped),
      Of<CArea, &CArea::resetMessage>("resetMessage", "Message shown on reset:", EFieldKind::MultiLineText,
                                      kNoTilde | kLeadingBlanksDropped, kSmaug),
      WithNote(Bounded<CArea, &CArea::version>("version", "Area version:", &Fixed<0, 1>, 0, kSmaug),
               "Version 1 is for SMAUG v 1.4"),
      AreaTypeField(),
      Bounded<CArea, &CArea::resetFrequency>(
          "resetFrequency", "&Minutes before area repopulates (resets):",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.general.maxresetfreq}; },
          0, kSmaug),
      AreaVnum<&CArea::mobLowVnum>("mobLowVnum", "Low:"),
      AreaVnum<&CArea::mobHighVnum>("mobHighVnum", "High:"),
      AreaVnum<&CArea::objLowVnum>("objLowVnum", "Low:"),
      AreaVnum<&CArea::objHighVnum>("objHighVnum", "High:"),
      AreaVnum<&CArea::roomLowVnum>("roomLowVnum", "Low:"),
      AreaVnum<&CArea::roomHighVnum>("roomHighVnum", "High:"),
      Bounded<CArea, &CArea::lowSoftRange>("lowSoftRange", "Soft:", &Levels, 0, kSmaug),
      WithNote(Bounded<CArea, &CArea::highSoftRange>("highSoftRange", "to:", &Levels, 0, kSmaug), "(recommended)"),
      Bounded<CArea, &CArea::lowHardRange>("lowHardRange", "Hard:", &Levels, 0, kSmaug),
      WithNote(Bounded<CArea, &CArea::highHardRange>("highHardRange", "to:", &Levels, 0, kSmaug), "(enforced)"),
      Bounded<CArea, &CArea::highEconomy>("highEconomy", "billion, and", &Fixed<0, 999999999>, 0, kSmaug),
      Bounded<CArea, &CArea::lowEconomy>("lowEconomy", "gold coins", &Fixed<0, 999999999>, 0, kSmaug),
      WithNote(ReadOnlyRow<&EconomyTotal>("economyTotal", "Total:", kSmaug), "gold coins"),
      ReadOnlyRow<&AreaFileName>("fileName", "File name:"),
      ReadOnlyRow<&AreaFlagNames>("flagNames", "Flags:", kSmaug),
      ReadOnlyRow<&AreaLevelRanges>("levelRanges", "Ranges:", kSmaug),
      ReadOnlyRow<&AreaVnumRanges>("vnumRanges", "Vnums:"),
      FlagsField<CArea, &CArea::flags>("flags", "Flags", EFlags::Area, kFlags32, kSmaug),
      ChoiceField<CArea, &CArea::climateTemperature>("climateTemperature", "Temperature:", kTemperatures, kSmaug),
      ChoiceField<CArea, &CArea::climatePrecipitation>("climatePrecipitation", "Precipitation:", kPrecipitations,
                                                       kSmaug),
      ChoiceField<CArea, &CArea::climateWind>("climateWind", "Wind:", kWinds, kSmaug),
      NeighboursField(),
  };
  return fields;
}

// ---- Mobiles.

std::optional<SBounds> Stats(const SLimits& limits) { return SBounds{limits.mobiles.minstats, limits.mobiles.maxstats}; }
// Serves the single armour class of the other area types and the four separate ones of ROM. The
// ROM rows also carry kTenthsInRom.
std::optional<SBounds> ArmourClass(const SLimits& limits) { return SBounds{limits.mobiles.minac, limits.mobiles.maxac}; }
std::optional<SBounds> SavingThrow(const SLimits& limits) {
  return SBounds{limits.mobiles.minsavingthrow, limits.mobiles.maxsavingthrow};
}

// The attributes from strength to luck differ only in member and label, so bounds, duplication and
// the SMAUG restriction are fixed here. Outside a SMAUG area these fields do not apply.
template <auto Member>
SField MobileStat(const char* name, const char* label) {
  return Bounded<CMobile, Member>(name, label, &Stats, kDup, kSmaug);
}

// The same shortcut for the five saving throws, which have limits of their own.
template <auto Member>
SField MobileSave(const char* name, const char* label) {
  return Bounded<CMobile, Member>(name, label, &SavingThrow, kDup, kSmaug);
}

// The ROM-only rows here (the four armour classes, mana dice, size, damage type and form) have no
// kDup, so CopyDuplicatedFields does not take them, and neither does it take the special function.
// Gold, thac0, exp, height and weight have no bounds and fall back to the 32-bit range of
// BoundsOf.
const std::vector<SField>& MobileFields() {
  static const std::vector<SField> fields = {
      // The Name page.
      Vnum<CMobile>("Vnum:"),
      Bounded<CMobile, &CMobile::level>("level", "Level:", &Levels, kDup),
      ListField<CMobile, &CMobile::sex>("sex", "Sex:", EList::Sex, kDup | kFind),
      Of<CMobile, &CMobile::name>("name", "&Names:", EFieldKind::Text, kName | kEditButton),
      Of<CMobile, &CMobile::shortDescription>("shortDescription", "&Short desc:", EFieldKind::Text,
                                              kName | kEditButton),
      WithLength(Of<CMobile, &CMobile::longDescription>("longDescription", "&Long desc:", EFieldKind::MultiLineText,
                                                        kName | kEndsWithLineBreak | kEditButton | kCapitalised),
                 [](const SLimits& limits) -> std::optional<size_t> {
                   // The limit counts the stored characters, line breaks included, since
                   // CheckFieldValue compares it with the size of the whole text.
                   return static_cast<size_t>(limits.general.maxdescriptionlength);
                 }),
      Of<CMobile, &CMobile::description>("description", "&Description:", EFieldKind::MultiLineText,
                                         kLongText | kDup | kFind | kCapitalised),
      ListField<CMobile, &CMobile::special>("special", "Special function:", EList::Special, kFind),
      // The Stats page.
      MobileStat<&CMobile::strength>("strength", "Strength:"),
      MobileStat<&CMobile::intelligence>("intelligence", "Intelligence:"),
      MobileStat<&CMobile::wisdom>("wisdom", "Wisdom:"),
      MobileStat<&CMobile::dexterity>("dexterity", "Dexterity:"),
      MobileStat<&CMobile::constitution>("constitution", "Constitution:"),
      MobileStat<&CMobile::charisma>("charisma", "Charisma:"),
      MobileStat<&CMobile::luck>("luck", "Luck:"),
      Of<CMobile, &CMobile::thac0>("thac0", "Mobthac0:", kNumber, kDup, kSmaug),
      Bounded<CMobile, &CMobile::alignment>(
          "alignment", "Alignment:",
          [](const SLimits& limits) -> std::optional<SBounds> {
            return SBounds{limits.mobiles.minalignment, limits.mobiles.maxalignment};
          },
          kDup),
      Of<CMobile, &CMobile::gold>("gold", "Gold:", kNumber, kDup),
      Bounded<CMobile, &CMobile::armorClass>("armorClass", "AC:", &ArmourClass, kDup, kNotRom),
      Of<CMobile, &CMobile::exp>("exp", "Exp:", kNumber, kDup, kNotRom),
      Of<CMobile, &CMobile::height>("height", "Height:", kNumber, kDup, kNotRom),
      Of<CMobile, &CMobile::weight>("weight", "Weight:", kNumber, kDup, kNotRom),
      Bounded<CMobile, &CMobile::acPierce>("acPierce", "AC pierce:", &ArmourClass, kTenthsInRom, kRom),
      Bounded<CMobile, &CMobile::acBash>("acBash", "AC bash:", &ArmourClass, kTenthsInRom, kRom),
      Bounded<CMobile, &CMobile::acSlash>("acSlash", "AC slash:", &ArmourClass, kTenthsInRom, kRom),
      Bounded<CMobile, &CMobile::acExotic>("acExotic", "AC exotic:", &ArmourClass, kTenthsInRom, kRom),
      Bounded<CMobile, &CMobile::hitNoDice>(
          "hitNoDice", "Hit:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxhitnodice}; },
          kDup),
      Bounded<CMobile, &CMobile::hitSizeDice>(
          "hitSizeDice", "d",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxhitsizedice}; },
          kDup),
      Bounded<CMobile, &CMobile::hitPlus>(
          "hitPlus", "+",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxhitplus}; },
          kDup),
      Bounded<CMobile, &CMobile::damNoDice>(
          "damNoDice", "Dam:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxdamnodice}; },
          kDup),
      Bounded<CMobile, &CMobile::damSizeDice>(
          "damSizeDice", "d",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxdamsizedice}; },
          kDup),
      Bounded<CMobile, &CMobile::damPlus>(
          "damPlus", "+",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxdamplus}; },
          kDup),
      Bounded<CMobile, &CMobile::manaNoDice>(
          "manaNoDice", "Mana:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxmananodice}; },
          0, kRom),
      Bounded<CMobile, &CMobile::manaSizeDice>(
          "manaSizeDice", "d",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxmanasizedice}; },
          0, kRom),
      Bounded<CMobile, &CMobile::manaPlus>(
          "manaPlus", "+",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxmanaplus}; },
          0, kRom),
      Bounded<CMobile, &CMobile::hitroll>(
          "hitroll", "Hitroll:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxhitroll}; },
          kDup),
      Bounded<CMobile, &CMobile::damroll>(
          "damroll", "Damroll:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxdamroll}; },
          kDup),
      Bounded<CMobile, &CMobile::numAttacks>(
          "numAttacks", "Num. attacks:",
          [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.mobiles.maxnumattacks}; },
          kDup, kSmaug),
      MobileSave<&CMobile::savePoisonDeath>("savePoisonDeath", "Poison death:"),
      MobileSave<&CMobile::saveWand>("saveWand", "Wand:"),
      MobileSave<&CMobile::saveParaPetri>("saveParaPetri", "Para petri:"),
      MobileSave<&CMobile::saveBreath>("saveBreath", "Breath:"),
      MobileSave<&CMobile::saveSpellStaff>("saveSpellStaff", "Spell staff:"),
      ListField<CMobile, &CMobile::size>("size", "Size:", EList::Size, kListOrder, kRom),
      ListField<CMobile, &CMobile::damageType>("damageType", "Damage type:", EList::AttackList, 0, kRom),
      ListField<CMobile, &CMobile::race>("race", "Race:", EList::Race, kDup),
      ListField<CMobile, &CMobile::mobClass>("mobClass", "Class:", EList::Class, kDup),
      ListField<CMobile, &CMobile::position>("position", "Position:", EList::Position, kDup),
      ListField<CMobile, &CMobile::defaultPosition>("defaultPosition", "Defposition:", EList::Position, kDup),
      // The flag pages.
      FlagsField<CMobile, &CMobile::act>("act", "Actions", EFlags::Act, kDup | kFind | kFlags32InRom),
      FlagsField<CMobile, &CMobile::affectedBy>("affectedBy", "Affected by", EFlags::Affect,
                                                kDup | kFind | kFlags32InRom),
      FlagsField<CMobile, &CMobile::attacks>("attacks", "Attacks", EFlags::Attack, kDup | kFind | kFlags32InRom),
      FlagsField<CMobile, &CMobile::form>("form", "Form", EFlags::Form, kFind | kFlags32, kRom),
      FlagsField<CMobile, &CMobile::defenses>("defenses", "Defenses", EFlags::Defense, kDup | kFind | kFlags32InRom,
                                              kNotRom),
      FlagsField<CMobile, &CMobile::parts>("parts", "Body parts", EFlags::Parts, kDup | kFind | kFlags32),
      FlagsField<CMobile, &CMobile::resistant>("resistant", "Resistant", EFlags::Resist, kDup | kFind | kFlags32),
      FlagsField<CMobile, &CMobile::immune>("immune", "Immmune", EFlags::Resist, kDup | kFind | kFlags32),
      FlagsField<CMobile, &CMobile::susceptible>("susceptible", "Susceptible", EFlags::Resist,
                                                 kDup | kFind | kFlags32),
      FlagsField<CMobile, &CMobile::speaks>("speaks", "Speaks", EFlags::Language, kDup | kFind | kFlags32, kSmaug),
      FlagsField<CMobile, &CMobile::speaking>("speaking", "Speaking", EFlags::Language, kDup | kFind | kFlags32,
                                              kSmaug),
  };
  return fields;
}

// ---- Objects and their parts.

template <size_t Index>
SField ObjectValue(const char* label) {
  // The names count from 0 and the labels from 1, so value0 is shown as "Value1:". The names are
  // string literals, so the pointer kept in the row stays valid.
  static constexpr const char* kNames[] = {"value0", "value1", "value2", "value3", "value4", "value5"};
  SField field = At<CMUDObject, &CMUDObject::values, Index>(kNames[Index], label, kNumber, kDup);
  // Overrides the assist from Basic: what a value means depends on the object's type, and the
  // index tells the assist which of the values this one is.
  field.assist.kind = EAssist::ObjectValue;
  field.assist.index = Index;
  return field;
}

// The item type by name: the word the file named it by, else the list's name, else the list's
// first entry when the type is not in the list.
std::string ObjectTypeName(const CMUDitem& item, const FTypedField&) {
  const auto& object = static_cast<const CMUDObject&>(item);
  // The key "itemType" is the name of the field in ObjectFields, under which CopyDuplicatedFields
  // also copies the kept word. The current type is passed along, so the word is asked for together
  // with the number it has to fit.
  if (const std::string* word = object.keptWords.WordFor("itemType", object.itemType)) return *word;
  return item.document.Tables().List(EList::Item).NameOf(object.itemType, true);
}

// The type appears twice: itemType is the editable list value and typeName a read-only text made
// from it. Level, condition and material apply only to ROM areas and have no kDup, so
// CopyDuplicatedFields passes them by.
const std::vector<SField>& ObjectFields() {
  static const std::vector<SField> fields = {
      Vnum<CMUDObject>("Vnum:"),
      ListField<CMUDObject, &CMUDObject::itemType>("itemType", "Type:", EList::Item, kDup | kFind),
      Of<CMUDObject, &CMUDObject::name>("name", "&Name:", EFieldKind::Text, kName | kEditButton),
      Of<CMUDObject, &CMUDObject::shortDescription>("shortDescription", "&Short desc:", EFieldKind::Text,
                                                    kName | kEditButton),
      Of<CMUDObject, &CMUDObject::longDescription>("longDescription", "&Long desc:", EFieldKind::MultiLineText,
                                                   kName | kEndsWithLineBreak | kEditButton | kCapitalisedInSmaug),
      Of<CMUDObject, &CMUDObject::actionDescription>("actionDescription", "&Action desc:",
                                                     EFieldKind::MultiLineText, kLongText | kDup | kFind),
      ReadOnlyRow<&ObjectTypeName>("typeName", "Type:"),
      WithNote(Of<CMUDObject, &CMUDObject::weight>("weight", "&Weight:", kNumber, kDup | kAtLeastOneInSmaug),
               "pound(s)", "1/10ths. pound"),
      Of<CMUDObject, &CMUDObject::cost>("cost", "Co&st:", kNumber, kDup),
      ObjectValue<0>("Value1:"),
      ObjectValue<1>("Value2:"),
      ObjectValue<2>("Value3:"),
      ObjectValue<3>("Value4:"),
      ObjectValue<4>("Value5:"),
      ObjectValue<5>("Value6:"),
      Of<CMUDObject, &CMUDObject::layers>("layers", "&Layers:", kNumber, kDup),
      Of<CMUDObject, &CMUDObject::rent>("rent", "&Rent:", kNumber, kDup),
      Bounded<CMUDObject, &CMUDObject::level>("level", "Le&vel:", &Levels, 0, kRom),
      Bounded<CMUDObject, &CMUDObject::condition>(
          "condition", "Condition:",
          [](const SLimits& limits) -> std::optional<SBounds> {
            return SBounds{limits.objects.mincondition, limits.objects.maxcondition};
          },
          0, kRom),
      // Written as a tilde-terminated string, so a tilde would break the file.
      Of<CMUDObject, &CMUDObject::material>("material", "&Material:", EFieldKind::Text,
                                            kNoTilde | kLeadingBlanksDropped, kRom),
      FlagsField<CMUDObject, &CMUDObject::extraFlags>("extraFlags", "Object Flags", EFlags::Object,
                                                      kDup | kFind | kFlags32InRom),
      FlagsField<CMUDObject, &CMUDObject::wearFlags>("wearFlags", "Wear Flags", EFlags::Wear, kDup | kFind | kFlags32),
  };
  return fields;
}

// Location and modifier apply to areas of every type; where and bitvector only to ROM, and those
// two are not duplicated. The bits have a field kind of their own because no single flag table can
// be named in a static row.
const std::vector<SField>& AffectFields() {
  static const std::vector<SField> fields = {
      ListField<CAffect, &CAffect::location>("location", "&Location:", EList::Affects, kDup),
      Of<CAffect, &CAffect::modifier>("modifier", "by", kNumber, kDup),
      ListField<CAffect, &CAffect::where>("where", "&Where:", EList::AffectWhere, 0, kRom),
      // Which table names the bits follows `where` (AffectBitsTable).
      Of<CAffect, &CAffect::bitvector>("bitvector", "Affect what:", EFieldKind::AffectBits, kFlags32InRom, kRom),
  };
  return fields;
}

// Used for the extra descriptions of objects and rooms alike. Both texts are duplicated: the
// keywords through kName, the description through its own kDup.
const std::vector<SField>& ExtraDescriptionFields() {
  static const std::vector<SField> fields = {
      Of<CExtraDescription, &CExtraDescription::keywords>("keywords", "&Names (keywords):", EFieldKind::Text, kName),
      Of<CExtraDescription, &CExtraDescription::description>("description", "&Description:",
                                                             EFieldKind::MultiLineText, kLongText | kDup | kFind),
  };
  return fields;
}

// ---- Rooms and their parts.

// A teleport field, which means something only while the room's Teleport flag is set.
SField WhileTeleporting(SField field) {
  // The condition is asked of the room each time, so it follows the stored flags. It only tells
  // whether the field is enabled; the teleport vnum and delay keep their values while the flag is
  // off.
  field.enabledWhen = [](const CMUDitem& item) { return static_cast<const CRoom&>(item).Teleports(); };
  return field;
}

// The teleport vnum accepts 0, which its meaning shows as "(none)", so its bounds start at 0 and
// not at 1 like the room's own vnum. ReferenceCandidates compares this field when a room is
// renumbered. The ROM-only rows (clan, heal rate, mana rate) are not duplicated.
const std::vector<SField>& RoomFields() {
  static const std::vector<SField> fields = {
      Vnum<CRoom>("&Vnum:"),
      ListField<CRoom, &CRoom::sector>("sector", "&Type:", EList::Sector, kDup | kFind),
      Of<CRoom, &CRoom::name>("name", "&Name:", EFieldKind::Text, kName | kEditButton),
      WhileTeleporting(
          WithBounds(Meaning(Of<CRoom, &CRoom::teleVnum>("teleVnum", "T&eleport vnum:", EFieldKind::RoomVnum, kDup),
                             {0, "(none)", "Room #%i is not in this area"}),
                     [](const SLimits& limits) -> std::optional<SBounds> { return SBounds{0, limits.general.maxvnum}; })),
      WhileTeleporting(Of<CRoom, &CRoom::teleDelay>("teleDelay", "Te&leport delay:", kNumber, kDup)),
      Of<CRoom, &CRoom::description>("description", "&Description", EFieldKind::MultiLineText,
                                     kLongText | kDup | kFind),
      Of<CRoom, &CRoom::tunnel>("tunnel", "&Max. in room:", kNumber, kDup, kSmaug),
      Of<CRoom, &CRoom::clan>("clan", "Clan room for:", EFieldKind::Text, kNoTilde | kLeadingBlanksDropped, kRom),
      Of<CRoom, &CRoom::healRate>("healRate", "Heal rate:", kNumber, 0, kRom),
      Of<CRoom, &CRoom::manaRate>("manaRate", "Mana rate:", kNumber, 0, kRom),
      FlagsField<CRoom, &CRoom::flags>("flags", "Flags", EFlags::Room, kDup | kFind | kFlags32),
  };
  return fields;
}

// Gives the exit's flags by name in a read-only row, beside the row with the editable flag set.
std::string ExitFlagNames(const CMUDitem& item, const FTypedField&) {
  return FlagsToText(static_cast<const CExit&>(item).flags, item.document.Tables().Flags(EFlags::Exit));
}

// The destination and the key have no bounds of their own, because -1 has to pass as "no exit" and
// "no key"; they get the 32-bit range instead. Every editable row here is marked as duplicated,
// which CExit::CopyFieldsFrom relies on to make a complete copy.
const std::vector<SField>& ExitFields() {
  static const std::vector<SField> fields = {
      Of<CExit, &CExit::description>("description", "D&escription:", EFieldKind::MultiLineText,
                                     kLongText | kDup | kFind | kLeadingBlanksDropped),
      Of<CExit, &CExit::keywords>("keywords", "&Keyword:", EFieldKind::Text, kName),
      ListField<CExit, &CExit::direction>("direction", "&Direction:", EList::Direction, kDup | kFind | kListOrder),
      WithNote(Meaning(Of<CExit, &CExit::toVnum>("toVnum", "Exit &To:", EFieldKind::RoomVnum, kDup),
                       {-1, "(no exit)", "Room #%i not in this area"}),
               "(Enter -1 for no exit.)"),
      WithNote(Meaning(Of<CExit, &CExit::key>("key", "Key:", EFieldKind::ObjectVnum, kDup),
                       {-1, "(no key)", "Object #%i not in this area"}),
               "(Enter -1 for no key.)"),
      Of<CExit, &CExit::distance>("distance", "Distance:", kNumber, kDup),
      FlagsField<CExit, &CExit::flags>("flags", "Flags", EFlags::Exit, kDup | kFind | kFlags32 | kDoorLocks),
      ReadOnlyRow<&ExitFlagNames>("flagNames", "Flags:"),
  };
  return fields;
}

const std::vector<SField>& RoomMapFields() {
  static const std::vector<SField> fields = [] {
    // Built by hand because the member is a single character: Of would turn it into its character
    // code. Trimming comes before the blank check, so " x " is accepted as "x" and a text of
    // blanks only is refused.
    SField entry = Basic("entry", "&Entry", EFieldKind::Text, kTrimmed | kNotBlank | kDup);
    entry.get = &GetChar<CRoomMap, &CRoomMap::entry>;
    entry.set = &SetChar<CRoomMap, &CRoomMap::entry>;
    // SetChar would silently drop everything after the first character, so a longer text is
    // refused here instead.
    entry.maxLength = [](const SLimits&) -> std::optional<size_t> { return 1; };
    return std::vector<SField>{
        Of<CRoomMap, &CRoomMap::mapVnum>("mapVnum", "&Vnum:", kNumber, kDup),
        Of<CRoomMap, &CRoomMap::x>("x", "&X:", kNumber, kDup),
        Of<CRoomMap, &CRoomMap::y>("y", "&Y:", kNumber, kDup),
        entry,
    };
  }();
  return fields;
}

// ---- Resets, shops, repair shops, helps and programs.

// A reset's number, which names what the reset's command says it names.
template <auto Member>
SField ResetNumber(const char* name, const char* label, EResetSlot slot, EFieldAreas areas = EFieldAreas::All) {
  // The number has no bounds of its own, since what it may name depends on the reset's command.
  // Only the 32-bit range is enforced when it is checked.
  SField field = Of<CReset, Member>(name, label, EFieldKind::Number, kDup, areas);
  field.assist.kind = EAssist::ResetArgument;
  // Tells the assist which argument this is; together with the reset's command that decides what
  // the number names.
  field.assist.index = static_cast<size_t>(slot);
  return field;
}

// The first four numbers exist in areas of every type, the fourth argument only in ROM. All the
// rows are duplicated, so a copied reset keeps its command together with the arguments that
// command gives a meaning to.
const std::vector<SField>& ResetFields() {
  static const std::vector<SField> fields = [] {
    // The command letter, which the form's nine buttons choose.
    SField command = Basic("command", "Command", EFieldKind::Text, kNotBlank | kDup | kResetCommand);
    // The command is stored as a character, so it goes in and out as a one-character text, like a
    // room map's entry.
    command.get = &GetChar<CReset, &CReset::command>;
    command.set = &SetChar<CReset, &CReset::command>;
    command.maxLength = [](const SLimits&) -> std::optional<size_t> { return 1; };
    return std::vector<SField>{
        command,
        ResetNumber<&CReset::argument1>("argument1", "Arg1:", EResetSlot::Arg1),
        ResetNumber<&CReset::argument2>("argument2", "Arg2:", EResetSlot::Arg2),
        ResetNumber<&CReset::argument3>("argument3", "Arg3:", EResetSlot::Arg3),
        ResetNumber<&CReset::extra>("extra", "Extra:", EResetSlot::Extra),
        ResetNumber<&CReset::argument4>("argument4", "Arg4:", EResetSlot::Arg4, kRom),
    };
  }();
  return fields;
}

// One item type from an array in a shop or repair shop. It has no rules, so these types are
// neither duplicated nor searched.
template <class Item, auto Member, size_t Index>
SField ItemTypeAt(const char* name, const char* label) {
  return WithList(At<Item, Member, Index>(name, label, EFieldKind::ListValue), EList::Item);
}

// Only the first of the five buy types has a label; the empty labels leave the other four to
// follow under it. No row is marked as duplicated, so CopyDuplicatedFields changes nothing in a
// shop.
const std::vector<SField>& ShopFields() {
  static const std::vector<SField> fields = {
      Keeper<CShop>(),
      Bounded<CShop, &CShop::openHour>("openHour", "&Open hour:", &Hours, 0),
      Bounded<CShop, &CShop::closeHour>("closeHour", "&Close hour:", &Hours, 0),
      Bounded<CShop, &CShop::profitBuy>(
          "profitBuy", "Profit &buy:",
          [](const SLimits& limits) -> std::optional<SBounds> {
            return SBounds{limits.shops.minprofitbuy, limits.shops.maxprofitbuy};
          },
          0),
      Bounded<CShop, &CShop::profitSell>(
          "profitSell", "Profit &sell:",
          [](const SLimits& limits) -> std::optional<SBounds> {
            return SBounds{limits.shops.minprofitsell, limits.shops.maxprofitsell};
          },
          0),
      ItemTypeAt<CShop, &CShop::buyTypes, 0>("buyType0", "Buy &types:"),
      ItemTypeAt<CShop, &CShop::buyTypes, 1>("buyType1", ""),
      ItemTypeAt<CShop, &CShop::buyTypes, 2>("buyType2", ""),
      ItemTypeAt<CShop, &CShop::buyTypes, 3>("buyType3", ""),
      ItemTypeAt<CShop, &CShop::buyTypes, 4>("buyType4", ""),
  };
  return fields;
}

// Built like the shop's table, but with three item types, one profit and a repair type chosen from
// kRepairTypes.
const std::vector<SField>& RepairFields() {
  static const std::vector<SField> fields = {
      Bounded<CRepair, &CRepair::closeHour>("closeHour", "&Close hour:", &Hours, 0),
      Keeper<CRepair>(),
      Bounded<CRepair, &CRepair::openHour>("openHour", "&Open hour:", &Hours, 0),
      Bounded<CRepair, &CRepair::profitFix>(
          "profitFix", "&Profit fix:",
          [](const SLimits& limits) -> std::optional<SBounds> {
            return SBounds{limits.repairs.minprofitfix, limits.repairs.maxprofitfix};
          },
          0),
      ItemTypeAt<CRepair, &CRepair::fixTypes, 0>("fixType0", "&Fix types:"),
      ItemTypeAt<CRepair, &CRepair::fixTypes, 1>("fixType1", ""),
      ItemTypeAt<CRepair, &CRepair::fixTypes, 2>("fixType2", ""),
      ChoiceField<CRepair, &CRepair::repairType>("repairType", "Shop &Type:", kRepairTypes),
  };
  return fields;
}

// The level has no bounds, so any 32-bit number passes, negative ones included. The keywords have
// a rule of their own, kHelpKeywords, on top of the usual ones for text.
const std::vector<SField>& HelpFields() {
  static const std::vector<SField> fields = {
      Of<CHelp, &CHelp::level>("level", "&Level:", kNumber),
      Of<CHelp, &CHelp::keywords>("keywords", "&Keywords:", EFieldKind::Text,
                                  kNoTilde | kFind | kLeadingBlanksDropped | kHelpKeywords),
      Of<CHelp, &CHelp::text>("text", "&Text:", EFieldKind::MultiLineText, kNoTilde | kFind | kEndsWithLineBreak),
  };
  return fields;
}

// Setting a program's text analyses it again, so that the vnums it names follow the text,
// also when an undo sets the old text back.
SField ProgramText() {
  SField field = Of<CMUDprogram, &CMUDprogram::text>("text", "MUD &Commands:", EFieldKind::MultiLineText,
                                                     kNoTilde | kDup | kEndsWithLineBreak);
  // Marks the text as one to be committed as a checked program. The setter below cannot refuse
  // anything, so a refusal has to come before it is called.
  field.commit = ECommit::CheckedProgram;
  field.set = [](CMUDitem& item, const FieldValue& value) {
    auto& program = static_cast<CMUDprogram&>(item);
    program.text = std::get<std::string>(value);
    // The message is received only because Analyse asks for a place to put it. By now the text is
    // already set, and a setter has no way to report back.
    std::string error;
    program.Analyse(error);
  };
  return field;
}

// The arguments are trimmed before they are tested, so blanks alone are refused and blanks at the
// ends do not count towards the 1000 characters. All three rows are duplicated, and copying the
// text analyses the target program too.
const std::vector<SField>& ProgramFields() {
  static const std::vector<SField> fields = {
      ListField<CMUDprogram, &CMUDprogram::progType>("progType", "Program &Type:", EList::Program,
                                                     kDup | kProgramTypeInArea),
      WithLength(Of<CMUDprogram, &CMUDprogram::arguments>("arguments", "&Arguments:", EFieldKind::Text,
                                                          kTrimmed | kNotBlank | kNoTilde | kDup),
                 [](const SLimits&) -> std::optional<size_t> { return 1000; }),
      ProgramText(),
  };
  return fields;
}


// Takes blanks off both ends and leaves those inside; a text of blanks only becomes empty, which
// is what lets the kNotBlank test catch it.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Numbers without bounds of their own are held in 32 bits, in the items and in the file;
// flag sets are bit masks and have no numeric bounds.
std::optional<SBounds> BoundsOf(const SField& field, const SLimits& limits) {
  // The field's own function has the last word, and it may itself return no bounds.
  if (field.bounds) return field.bounds(limits);
  // Without this a set containing bit 31 would be refused: its value is 2147483648, one more than
  // the largest signed 32-bit number.
  if (field.kind == EFieldKind::Flags || field.kind == EFieldKind::AffectBits) return std::nullopt;
  return SBounds{INT32_MIN, INT32_MAX};
}

}  // namespace

// Tells whether a field applies to an area type. For a type that is not set, the Smaug and Rom
// fields are left out, while NotRom and All fields apply.
bool AreasInclude(EFieldAreas areas, EAreaType areaType) {
  switch (areas) {
    case EFieldAreas::Smaug:
      return areaType == EAreaType::Smaug;
    case EFieldAreas::Rom:
      return areaType == EAreaType::Rom;
    case EFieldAreas::NotRom:
      return areaType != EAreaType::Rom;
    default:
      return true;
  }
}

// Looks only among the rows of this table. Names repeat between kinds ("level" is a field of
// mobiles, objects and helps), so a name identifies a field only together with the item's kind.
const SField* CFieldTable::Find(std::string_view name) const { return FindRow(fields_, &SField::name, name); }

// The tables are made once and never change afterwards. Edits depend on that: CAreaTypeEdit keeps
// the addresses of rows for as long as it can be undone and redone.
const CFieldTable& FieldTableOf(EItemView kind) {
  static const CFieldTable tables[] = {
      CFieldTable(EItemView::Area, AreaFields()),
      CFieldTable(EItemView::Mobile, MobileFields()),
      CFieldTable(EItemView::Object, ObjectFields()),
      CFieldTable(EItemView::ObjectAffect, AffectFields()),
      CFieldTable(EItemView::ObjectExtraDescription, ExtraDescriptionFields()),
      CFieldTable(EItemView::Room, RoomFields()),
      CFieldTable(EItemView::RoomExit, ExitFields()),
      CFieldTable(EItemView::RoomMap, RoomMapFields()),
      CFieldTable(EItemView::Reset, ResetFields()),
      CFieldTable(EItemView::Shop, ShopFields()),
      CFieldTable(EItemView::Repair, RepairFields()),
      CFieldTable(EItemView::Help, HelpFields()),
      CFieldTable(EItemView::MUDProgram, ProgramFields()),
  };
  // Catches a kind added without a table, but compares only the count. Two tables in the wrong
  // order would still compile, so the rows must be kept in the order of the EItemView constants.
  static_assert(std::extent_v<decltype(tables)> == kItemViewCount, "a field table for every item kind");
  // The kind is used as the index without a range check.
  return tables[static_cast<size_t>(kind)];
}

// Checks a value for a field and returns either a message for the user or the value in the form to
// be stored. The first failed test decides the message. Nothing is written to an item, so a
// refusal leaves the document as it was.
SFieldCheck CheckFieldValue(const SField& field, const FieldValue& value, const SLimits& limits) {
  SFieldCheck check;
  // Works on the one result by reference and returns it, so each test can refuse in a single
  // return statement. On a refusal the value in the result is never filled in.
  auto refuse = [&check](std::string message) {
    check.passed = false;
    check.message = std::move(message);
    return check;
  };
  // A text field takes only a text and refuses a number, whereas a number field further down also
  // accepts a text and parses it.
  if (field.IsText()) {
    const std::string* given = std::get_if<std::string>(&value);
    if (!given) return refuse("This field takes a text.");
    std::string text = field.rules & kTrimmed ? Trimmed(*given) : *given;
    // From here on the text is the one a file would give back, and the tests below look at that
    // and not at what was typed. What passes is therefore exactly what is returned for storing.
    text = std::get<std::string>(ReadBackValue(field, EAreaType::Unset, std::move(text)));
    if ((field.rules & kNotBlank) && text.empty()) return refuse("This field may not be blank.");
    if (field.maxLength) {
      // Two ways lead to no limit: a field without a length function, and a function that returns
      // nothing. The limit itself still passes: program arguments of 1000 characters are accepted,
      // 1001 are refused.
      std::optional<size_t> longest = field.maxLength(limits);
      if (longest && text.size() > *longest) return refuse(Format("Please enter no more than %zu characters.", *longest));
    }
    if ((field.rules & kNoTilde) && ContainsTilde(text)) return refuse(kNoTildeMessage);
    // Comes last among the tests, so that the plainer messages about blanks, length and tildes are
    // given first. A null pointer means that there is no objection.
    if (const char* refusal = FileRefusal(field, text)) return refuse(refusal);
    check.value = std::move(text);
    return check;
  }
  // The value may be a number already or the text of a box. " 7 " gives 7; a text that is empty,
  // has other characters in it or does not fit 64 bits leaves no number and is refused as not an
  // integer.
  std::optional<int64_t> number;
  if (const auto* given = std::get_if<int64_t>(&value)) number = *given;
  else number = ParseWholeNumber(std::get<std::string>(value));
  if (!number) return refuse("Please enter an integer.");
  // Both ends are allowed. For an opening hour the bounds are 0 and 23, so 23 passes and 24 brings
  // "Please enter an integer between 0 and 23." Flag sets get no bounds and skip the test.
  std::optional<SBounds> bounds = BoundsOf(field, limits);
  if (bounds && (*number < bounds->low || *number > bounds->high))
    return refuse(Format("Please enter an integer between %lld and %lld.", static_cast<long long>(bounds->low),
                         static_cast<long long>(bounds->high)));
  if (const char* refusal = FileRefusal(field, *number)) return refuse(refusal);
  // The bounds were tested on the number as given; what is returned is its read-back form, so the
  // caller has to store this value and not its own.
  check.value = ReadBackValue(field, EAreaType::Unset, *number);
  return check;
}

// Copies the fields marked kDuplicated, in table order, through the rows' own getters and setters.
// Both items must be of the same kind: the table is chosen from the source alone, and the setters
// cast the target without a check. Fields without the mark, such as the vnum, stay as they are in
// the target.
void CopyDuplicatedFields(const CMUDitem& from, CMUDitem& to) {
  // The words a file used for values are kept beside the fields, and not every item has them; the
  // pointers may be null, so both are tested before use.
  const CKeptWords* fromWords = KeptWordsOf(from);
  CKeptWords* toWords = KeptWordsOf(to);
  for (const SField& field : FieldTableOf(from).Fields()) {
    if (!(field.rules & kDuplicated)) continue;
    field.Set(to, field.Get(from));
    // The word goes with the value it was written for. Copying the item type without it would make
    // the copy show the list's name where the original shows the word from its file.
    if (fromWords && toWords) toWords->CopyField(*fromWords, field.name);
  }
}
