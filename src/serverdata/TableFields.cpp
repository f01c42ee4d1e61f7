/*
 * Builds the constant tables that tell the skill, command and social editors which record members
 * they edit and how. Small builder functions each fill one STableField, the vectors collect them
 * at program start, and the accessors near the end hand them out as spans. On OK,
 * CheckTableEntries passes texts through StoredText, then ParseTableNumber or RefusalOfText, and
 * StoreTableEntries writes the results through the member pointers. Entries and values are matched
 * to fields by index, so the order within a table is also the order of the controls' values and of
 * the messages.
 */
#include "serverdata/TableFields.h"

#include <charconv>
#include <limits>

#include "tables/Limits.h"
#include "text/TextRules.h"

namespace {

// Common start of the builders. It leaves both member pointers null, so the caller must set text
// or number: TableFieldValue goes through number whenever text is null. The label is kept as a
// pointer, so it must outlive the table, as a string literal does.
template <class R>
constexpr STableField<R> FieldOf(const char* label, ETableField kind) {
  STableField<R> field{};
  field.look.label = label;
  field.look.kind = kind;
  return field;
}

// Rules passed here replace the default tilde rule instead of adding to it. Without a blankMessage
// the text may be stored empty.
template <class R>
constexpr STableField<R> TextOf(const char* label, std::string R::*member, uint32_t rules = kTableNoTilde,
                                const char* blankMessage = nullptr, EIcon blankIcon = EIcon::Exclamation) {
  STableField<R> field = FieldOf<R>(label, ETableField::Text);
  field.rules = rules;
  field.text = member;
  field.blankMessage = blankMessage;
  field.blankIcon = blankIcon;
  return field;
}

template <class R>
constexpr STableField<R> FunctionOf(const char* label, std::string R::*member, EList list) {
  // Trimming comes before the one-word test, so " do_look " is stored as "do_look" while "do look"
  // is refused.
  STableField<R> field = TextOf<R>(label, member, kTableTrimmed | kTableOneWord,
                                   "Please choose a function before proceeding", EIcon::Stop);
  // Only the kind changes. The value still lives in a string member and follows the text path when
  // checked and stored.
  field.look.kind = ETableField::Function;
  field.look.list = list;
  return field;
}

// The bound is a function, not a number, because the limits are only at hand when
// CheckTableEntries runs. With none, the whole int32 range is accepted, negative numbers included.
template <class R>
constexpr STableField<R> NumberOf(const char* label, int32_t R::*member, int32_t (*highest)(const SLimits&) = nullptr) {
  STableField<R> field = FieldOf<R>(label, ETableField::Number);
  field.number = member;
  field.highest = highest;
  return field;
}

// With no blankMessage set, a drop-down without a choice is no error: the entry stays empty and
// the record keeps its old number.
template <class R>
constexpr STableField<R> ListOf(const char* label, int32_t R::*member, EList list) {
  STableField<R> field = FieldOf<R>(label, ETableField::ListValue);
  field.look.list = list;
  field.number = member;
  return field;
}

// Several flags can share one member, since SetTableFieldValue replaces just the bit at shift and
// keeps the others.
template <class R>
constexpr STableField<R> FlagOf(const char* label, int32_t R::*member, int bit) {
  STableField<R> field = FieldOf<R>(label, ETableField::Flag);
  field.number = member;
  field.shift = bit;
  return field;
}

// A name: trimmed, unique in its table, written with a tilde.
template <class R>
constexpr STableField<R> NameOf(const char* label, uint32_t rules, const char* blankMessage) {
  return TextOf<R>(label, &R::name, rules | kTableTrimmed | kTableNoTilde | kTableName, blankMessage);
}

int32_t MaxLevel(const SLimits& limits) { return limits.general.maxlevel; }

// The low bits of a skill's flags: four codes, each chosen among fixed words.
constexpr const char* kDamageWords[] = {"none", "fire", "cold", "electricity", "energy", "acid", "poison", "drain"};
// As in each of these arrays, a word's position is the code kept in the record, so reordering or
// inserting words changes what existing skills mean. Eight words fill three bits exactly.
constexpr const char* kActionWords[] = {"none", "create", "destroy", "resist", "suscept", "divinate", "obscure", "change"};
constexpr const char* kClassWords[] = {"none", "lunar", "solar", "travel", "summon", "life", "death", "illusion"};
// Four words, because this code has just two bits.
constexpr const char* kPowerWords[] = {"none", "minor", "greater", "major"};

// The four codes take 3 + 3 + 3 + 2 = 11 bits, 0 to 10, so the single-bit flags start here. The
// summary line and the check boxes both count from it.
constexpr int kFirstNamedSkillFlag = 11;

// Describes width bits of the flags from shift up. Fire (1), destroy (2) and major (3) give 1 + 2
// * 8 + 3 * 512 = 1553; reading back, 1553 >> 9 is 3 for the power and (1553 >> 3) & 7 is 2 for
// the action. The words are held as a span, so the array must have static lifetime.
STableField<CSkill> CodeOf(const char* label, std::span<const char* const> words, int shift, int width) {
  STableField<CSkill> field = FieldOf<CSkill>(label, ETableField::Code);
  field.look.words = words;
  field.number = &CSkill::flags;
  field.shift = shift;
  field.width = width;
  return field;
}

// Shows the flags shifted down by 11, so bit 0 of the value matches name 0. StoreTableEntries
// skips this kind, so the line can share the member with the codes without overwriting it.
STableField<CSkill> SkillFlagsLine() {
  STableField<CSkill> field = FieldOf<CSkill>("Flags:", ETableField::FlagNames);
  field.look.bitNames = [](const CTables&) -> const FlagNameArray& { return SkillFlagNames(); };
  field.number = &CSkill::flags;
  field.shift = kFirstNamedSkillFlag;
  return field;
}

// The four codes and the flags line all stand for the same member; each code is merged into its
// own bits, so storing them one after another loses nothing. The function's list is Count because
// it depends on the skill's type, see SkillFunctionList.
const std::vector<STableField<CSkill>> kSkillNameFields = {
    NameOf<CSkill>("&Name:", 0, "Skill/spell must have a name"),
    FunctionOf<CSkill>("&Function:", &CSkill::code, EList::Count),
    ListOf<CSkill>("Type:", &CSkill::type, EList::SkillType),
    NumberOf<CSkill>("&Slot:", &CSkill::slot),
    NumberOf<CSkill>("&Target:", &CSkill::target),
    NumberOf<CSkill>("Range:", &CSkill::range),
    NumberOf<CSkill>("&Min. position:", &CSkill::minimumPosition),
    NumberOf<CSkill>("Info", &CSkill::info),
    NumberOf<CSkill>("Min mana:", &CSkill::mana),
    NumberOf<CSkill>("Beats:", &CSkill::rounds),
    NumberOf<CSkill>("Guild:", &CSkill::guild),
    NumberOf<CSkill>("Min. level:", &CSkill::minimumLevel, MaxLevel),
    CodeOf("Damage:", kDamageWords, 0, 3),
    CodeOf("Action:", kActionWords, 3, 3),
    CodeOf("Class:", kClassWords, 6, 3),
    CodeOf("Power:", kPowerWords, 9, 2),
    SkillFlagsLine(),
};

// These messages may be blank and are not trimmed, so spaces at their ends are kept; a tilde is
// refused.
const std::vector<STableField<CSkill>> kSkillMessageFields = {
    TextOf<CSkill>("Damage:", &CSkill::damageMessage),   TextOf<CSkill>("Wear off:", &CSkill::wearOffMessage),
    TextOf<CSkill>("Hit char:", &CSkill::hitChar),       TextOf<CSkill>("Hit vict:", &CSkill::hitVict),
    TextOf<CSkill>("Hit room:", &CSkill::hitRoom),       TextOf<CSkill>("Hit dest:", &CSkill::hitDest),
    TextOf<CSkill>("Miss char:", &CSkill::missChar),     TextOf<CSkill>("Miss vict:", &CSkill::missVict),
    TextOf<CSkill>("Miss room:", &CSkill::missRoom),     TextOf<CSkill>("Die char:", &CSkill::dieChar),
    TextOf<CSkill>("Die vict:", &CSkill::dieVict),       TextOf<CSkill>("Die room:", &CSkill::dieRoom),
    TextOf<CSkill>("Immune char:", &CSkill::immChar),    TextOf<CSkill>("Immune vict:", &CSkill::immVict),
    TextOf<CSkill>("Immune room:", &CSkill::immRoom),
};

const std::vector<STableField<CSkill>> kSkillStatsFields = {
    TextOf<CSkill>("&Dice:", &CSkill::dice),
    NumberOf<CSkill>("&Value:", &CSkill::value),
    NumberOf<CSkill>("&Saves:", &CSkill::saves),
    NumberOf<CSkill>("D&ifficulty:", &CSkill::difficulty),
    NumberOf<CSkill>("&Participants:", &CSkill::participants),
};

// The nineteen boxes of the Flags page, from bit 11.
constexpr const char* kSkillFlagBoxes[] = {
    "Water",
    "Earth",
    "Air",
    "Astral",
    "Area - is an area spell",
    "Distant - affects something far away",
    "Reverse",
    "Save for half damage",
    "Save negates affect",
    "Accumulative",
    "Recastable - can be refreshed",
    "No scribe - cannot be scribed",
    "No brew - cannot be brewed",
    "Group spell - only affects group members",
    "Object - directed at an object",
    "Character - directed at a character",
    "Secret skill - hidden unless learned",
    "PK sensitive - much harder for player vs. player",
    "Stops spell on first failure",
};

// The bit follows from the position alone: "Water" gets bit 11, "Area" at index 4 gets bit 15 and
// the last box gets bit 29. Moving a box therefore ties its label to another flag.
std::vector<STableField<CSkill>> MakeSkillFlagFields() {
  std::vector<STableField<CSkill>> fields;
  int bit = kFirstNamedSkillFlag;
  for (const char* box : kSkillFlagBoxes) fields.push_back(FlagOf<CSkill>(box, &CSkill::flags, bit++));
  return fields;
}
const std::vector<STableField<CSkill>> kSkillFlagFields = MakeSkillFlagFields();

// The affect's type is its location modulo 1000; the thousands say it is on the caster.
constexpr int32_t kCasterLocation = 1000;

STableField<CSkillAffect> AffectType() {
  STableField<CSkillAffect> field = ListOf<CSkillAffect>("&Type:", &CSkillAffect::location, EList::Affects);
  field.blankMessage = "Please choose an affect type";
  field.blankIcon = EIcon::Stop;
  // A stored 1005 shows as type 5 in the drop-down.
  field.part = [](int32_t stored) { return stored % kCasterLocation; };
  // Keeps the thousands and swaps the rest: 1005 with type 12 chosen becomes 1005 - 5 + 12 = 1012.
  // The part must stay below 1000, or it would spill into the thousands.
  field.withPart = [](int32_t stored, int32_t part) { return stored - stored % kCasterLocation + part; };
  return field;
}

// The member holds the number of one bit, not a mask, so it is typed as a plain number and
// SkillAffectBitText supplies the name shown below it.
STableField<CSkillAffect> AffectBits() {
  STableField<CSkillAffect> field = NumberOf<CSkillAffect>("&Flags:", &CSkillAffect::bitVector);
  field.look.meaning = SkillAffectBitText;
  return field;
}

// An empty duration is the server's own: the affect applies once (a heal's hit points), as
// the stock tables have it, so only the modifier must be given.
const std::vector<STableField<CSkillAffect>> kSkillAffectFields = {
    AffectType(),
    TextOf<CSkillAffect>("&Duration:", &CSkillAffect::duration, kTableNoQuote),
    TextOf<CSkillAffect>("&Modifier:", &CSkillAffect::modifier, kTableNoQuote, "Modifier cannot be blank", EIcon::Stop),
    AffectBits(),
};

// The name is lowered before the uniqueness check, so "Look" is looked up and stored as "look".
// Bits of the flags without a box here survive an edit.
const std::vector<STableField<CCommand>> kCommandFields = {
    NameOf<CCommand>("&Name:", kTableLowerCase, "Command must have a name"),
    FunctionOf<CCommand>("&Function:", &CCommand::code, EList::SmaugSkill),
    NumberOf<CCommand>("&Position:", &CCommand::position),
    NumberOf<CCommand>("&Level:", &CCommand::level, MaxLevel),
    NumberOf<CCommand>("Log:", &CCommand::log),
    FlagOf<CCommand>("Possessed", &CCommand::flags, 0),
    FlagOf<CCommand>("Polymorphed", &CCommand::flags, 1),
    FlagOf<CCommand>("Watch", &CCommand::flags, 2),
};

// The required "Char no-arg" text is trimmed just for the blank test; what is stored keeps its
// outer spaces.
const std::vector<STableField<CSocial>> kSocialFields = {
    NameOf<CSocial>("&Name:", kTableLowerCase, "Social must have a name"),
    TextOf<CSocial>("Char no-arg:", &CSocial::charNoArg, kTableNoTilde, "Social must have a \"Char no-arg\" entry."),
    TextOf<CSocial>("Others no-arg:", &CSocial::othersNoArg),
    TextOf<CSocial>("Char found:", &CSocial::charFound),
    TextOf<CSocial>("Others found:", &CSocial::othersFound),
    TextOf<CSocial>("Vict found:", &CSocial::victFound),
    TextOf<CSocial>("Char auto:", &CSocial::charAuto),
    TextOf<CSocial>("Others auto:", &CSocial::othersAuto),
};

// Position n names bit n + 11, so the order must match the check boxes. Slots after the last name
// stay empty.
FlagNameArray MakeSkillFlagNames() {
  constexpr const char* kNames[] = {"water",      "earth",        "air",          "astral",    "area",
                                    "distant",    "reverse",      "save_half_dam", "save_negates",
                                    "accumulative", "recastable", "noscribe",     "nobrew",    "group",
                                    "object",     "character",    "secretskill",  "pksensitive"};
  FlagNameArray names{};
  size_t bit = 0;
  for (const char* name : kNames) names[bit++] = name;
  return names;
}

}  // namespace

// The negative test must come first, since a negative number cast to size_t would index far
// outside the array. A number past the end and a bit without a name both give a text such as
// "Unknown=40".
std::string SkillAffectBitText(int64_t bit, const CTables& tables) {
  if (bit < 0) return "";
  const FlagNameArray& names = tables.Flags(EFlags::Affect).Names();
  if (bit >= static_cast<int64_t>(names.size()) || names[static_cast<size_t>(bit)].empty())
    return Format("Unknown=%lld", static_cast<long long>(bit));
  return names[static_cast<size_t>(bit)];
}

// This and the accessors below return views of constant vectors that last as long as the program.
// The vectors are filled during static initialization, so static initializers elsewhere must not
// rely on them.
std::span<const STableField<CSkill>> SkillNameFields() { return kSkillNameFields; }
std::span<const STableField<CSkill>> SkillMessageFields() { return kSkillMessageFields; }
std::span<const STableField<CSkill>> SkillStatsFields() { return kSkillStatsFields; }
std::span<const STableField<CSkill>> SkillFlagFields() { return kSkillFlagFields; }
std::span<const STableField<CSkillAffect>> SkillAffectFields() { return kSkillAffectFields; }
std::span<const STableField<CCommand>> CommandFields() { return kCommandFields; }
std::span<const STableField<CSocial>> SocialFields() { return kSocialFields; }

// Built on the first call, which makes it usable even during static initialization; the reference
// stays valid afterwards.
const FlagNameArray& SkillFlagNames() {
  static const FlagNameArray names = MakeSkillFlagNames();
  return names;
}

EList SkillFunctionList(int32_t type) {
  if (type == kSkillTypeSpell) return EList::Spell;
  if (type == kSkillTypeSkill) return EList::SmaugSkill;
  return EList::Count;
}

// Both members are texts, so "0" is a real entry and an untouched modifier passes the check
// against blanks.
CSkillAffect NewSkillAffect() {
  CSkillAffect affect;
  affect.duration = "0";
  affect.modifier = "0";
  return affect;
}

namespace tablefields {

// Reports the first broken rule in the order tilde, quote, blank. It expects text that has been
// through StoredText, otherwise a blank at either end would fail the one-word rule. An empty text
// passes, as blank fields are dealt with earlier.
std::optional<std::string> RefusalOfText(uint32_t rules, const std::string& text) {
  if ((rules & kTableNoTilde) && ContainsTilde(text)) return std::string(kNoTildeMessage);
  if ((rules & kTableNoQuote) && text.find('\'') != std::string::npos)
    return std::string("This field is not permitted to have a quote (') character in it");
  if (rules & kTableOneWord)
    for (char c : text)
      if (IsBlank(c)) return std::string("This field is not permitted to have a blank in it");
  return std::nullopt;
}

std::variant<int64_t, std::string> ParseTableNumber(const std::string& text, std::optional<int32_t> highest) {
  std::string_view digits = Trim(text);
  // std::from_chars accepts neither leading white space nor a plus sign, so both are removed
  // first: " +12 " reads as 12.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test catches trailing characters: "12a" parses as 12 but stops at the "a". A number
  // beyond int32, such as 3000000000, sets the error and gets the same message.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::string("Please enter an integer.");
  // Both ends are allowed: with a highest of 50, 0 and 50 pass while -1 and 51 are refused.
  if (highest && (value < 0 || value > *highest))
    return Format("Please enter an integer between %d and %d.", 0, *highest);
  return static_cast<int64_t>(value);
}

// Works on a copy and leaves blanks inside the text alone: with both rules, " Look At " becomes
// "look at". CheckTableEntries also calls it with the trimming rule alone to find out whether a
// text is blank.
std::string StoredText(uint32_t rules, const std::string& text) {
  std::string stored = (rules & kTableTrimmed) ? std::string(Trim(text)) : text;
  return (rules & kTableLowerCase) ? ToLower(stored) : stored;
}

}  // namespace tablefields
