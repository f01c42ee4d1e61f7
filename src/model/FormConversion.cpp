#include "model/FormConversion.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <span>
#include <string>

#include "model/Edit.h"
#include "model/FormSynonyms.h"
#include "model/ItemWarnings.h"
#include "model/ObjectValues.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "serverdata/ServerTables.h"
#include "tables/FlagNames.h"
#include "tables/ItemTypes.h"

namespace {

// What a value with no counterpart becomes, by list: a name of the target form (none: the
// list's first entry). Some values have a near counterpart: a ROM gem is a SMAUG treasure.
struct SFallback {
  EList list;
  const char* name;  // the value's name in the source form; null for any other
  const char* fallback;
};
constexpr SFallback kFallbacks[] = {
    {EList::Item, "clothing", "armor"}, {EList::Item, "gem", "treasure"}, {EList::Item, "jewelry", "treasure"},
    {EList::Item, "room_key", "key"},   {EList::Item, nullptr, "trash"},  {EList::Position, nullptr, "standing"},
    {EList::Race, nullptr, "human"},    {EList::Sex, nullptr, "none"},    {EList::Size, nullptr, "medium"},
    {EList::Weapon, nullptr, "exotic"}, {EList::Liquid, nullptr, "water"},
};

// Item types whose values only ROM gives a meaning: SMAUG reads no value of its furniture or
// portals. Each value's label, and the flag table naming its bits (Count: a plain number).
struct SValueLabel {
  const char* label;
  EFlags flags = EFlags::Count;
};
struct SRomOnlyValues {
  const char* type;
  SValueLabel values[5];
};
const SRomOnlyValues kRomOnlyValues[] = {
    {"furniture", {{"max. people"}, {"max. weight"}, {"flags", EFlags::Furniture}, {"heal bonus"}, {"mana bonus"}}},
    {"portal", {{"charges"}, {"exit flags", EFlags::Exit}, {"gate flags", EFlags::Portal}, {"room"}, {"key"}}},
};

// Item types both forms know whose values each form reads differently, by the source form:
// each target value comes from a source value or is a constant, and the source values that go
// (or are folded into another) are named in a warning when they held something.
struct SValueSource {
  int index = -1;              // the source value it takes; -1 for the constant
  int32_t constant = 0;
  int addHundredthsOf = -1;    // a source value added at one in a hundred (silver to gold)
  int32_t Of(const std::array<int32_t, kObjectValueCount>& source) const {
    int32_t value = index >= 0 ? source[static_cast<size_t>(index)] : constant;
    return addHundredthsOf >= 0 ? value + source[static_cast<size_t>(addHundredthsOf)] / 100 : value;
  }
};
constexpr SValueSource From(int index) { return {index}; }
constexpr SValueSource Set(int32_t constant) { return {-1, constant}; }
constexpr SValueSource Gold(int gold, int silver) { return {gold, 0, silver}; }
constexpr std::array<SValueSource, kObjectValueCount> kSameValues = {From(0), From(1), From(2), From(3), From(4), From(5)};

// A source value the target does not hold. It loses something unless it equals `plain`, or
// the source value it was folded into (foldedInto); with a unit, only its part below a whole unit goes.
struct SValueGone {
  int index = -1;
  std::optional<int32_t> plain;
  int foldedInto = -1;
  int32_t unit = 0;
};
// Named unless it is `plain`.
constexpr SValueGone Goes(int index, int32_t plain) { return {index, plain}; }
// Named unless it equals the value it was folded into (or is `plain`).
constexpr SValueGone Folded(int index, int into, std::optional<int32_t> plain = std::nullopt) {
  return {index, plain, into};
}
// Named for its part below a whole unit.
constexpr SValueGone BelowUnit(int index, int32_t unit) { return {index, 0, -1, unit}; }
struct SValueRule {
  const char* type;
  EAreaType from;
  std::array<SValueSource, kObjectValueCount> values;
  std::array<SValueGone, 3> gone;
};
constexpr EAreaType kFromSmaug = EAreaType::Smaug;
constexpr EAreaType kFromRom = EAreaType::Rom;
const SValueRule kValueRules[] = {
    // SMAUG armour holds one AC, against everything: ROM gets it against each kind of attack.
    {"armor", kFromSmaug, {From(0), From(0), From(0), From(0), Set(0), Set(0)}, {Folded(1, 0, 0)}},
    {"armor", kFromRom, {From(0), From(0), Set(0), Set(0), Set(0), Set(0)},
     {Folded(1, 0), Folded(2, 0), Folded(3, 0)}},
    // ROM refuses what is heavier than a container's value 3 and weighs its contents at value
    // 4 per cent: the capacity and 100 do what SMAUG does.
    {"container", kFromSmaug, {From(0), From(1), From(2), From(0), Set(100), Set(0)}, {Goes(3, 0)}},
    {"container", kFromRom, {From(0), From(1), From(2), Set(0), Set(0), Set(0)}, {Folded(3, 0), Goes(4, 100)}},
    // SMAUG coins are gold; ROM's are silver and gold, a hundred silver to the gold coin.
    {"money", kFromSmaug, {Set(0), From(0), Set(0), Set(0), Set(0), Set(0)}, {Goes(1, 0)}},
    {"money", kFromRom, {Gold(1, 0), Set(0), Set(0), Set(0), Set(0), Set(0)}, {BelowUnit(0, 100)}},
    // SMAUG's key value 0 is a lock number, ROM's whether the key is kept.
    {"key", kFromSmaug, {Set(0), From(1), From(2), From(3), From(4), From(5)}, {Goes(0, 0)}},
    {"key", kFromRom, {Set(0), From(1), From(2), From(3), From(4), From(5)}, {Goes(0, 0)}},
    // ROM food fills (value 0) and sates hunger (value 1); SMAUG food does both by its value 0.
    {"food", kFromSmaug, {From(0), From(0), From(2), From(3), From(4), From(5)}, {Goes(1, 0)}},
    {"food", kFromRom, {From(0), Set(0), From(2), From(3), From(4), From(5)}, {Folded(1, 0)}},
    // A SMAUG pill's value 4 feeds; ROM reads it as a fourth spell.
    {"pill", kFromSmaug, kSameValues, {Goes(4, 0)}},
};

// ROM holds vnums in a signed 16-bit number: a higher one is read as another.
constexpr int32_t kRomHighestVnum = 32767;

// SMAUG reads a mobile position of 100 or more as its own encoding less 100.
constexpr int32_t kSmaugPositionBase = 100;
constexpr const char* kSmaugPositions[] = {
    "dead",     "mortally wounded", "incapacitated", "stunned",  "sleeping",  "berserk",
    "resting",  "aggressive",       "sitting",       "fighting", "defensive", "evasive",
    "standing", "mounted",          "being shoved",  "being dragged"};

// A full SMAUG weapon's condition (value 0), which a ROM weapon's class makes way for.
constexpr int32_t kSmaugFullWeaponCondition = 12;
// The directions ROM knows: north to down.
constexpr int32_t kRomDirections = 6;
// ROM's exit line holds a lock code: a door, pickproof, nopass, nothing else.
constexpr const char* kRomExitBits[] = {"isdoor", "pickproof", "nopass"};
// The heal and mana rate of a ROM room without "H" and "M" lines.
constexpr int32_t kRomDefaultRate = 100;
constexpr int32_t kRomDefaultCondition = 100;

// A coded value of an item kind and its list.
template <class T>
struct SCodedField {
  const char* label;
  int32_t T::*field;
  EList list;
};
template <class T>
struct SFlagField {
  const char* label;
  uint64_t T::*field;
  EFlags table;
};
// A field one form alone holds, and the value that stands for "nothing" there.
template <class T>
struct SOwnField {
  const char* label;
  int32_t T::*field;
  int32_t plain;
};

const SCodedField<CMobile> kMobileLists[] = {
    {"Sex", &CMobile::sex, EList::Sex},
    {"Race", &CMobile::race, EList::Race},
};
const SFlagField<CMobile> kMobileFlags[] = {
    {"Act flags", &CMobile::act, EFlags::Act},          {"Affect flags", &CMobile::affectedBy, EFlags::Affect},
    {"Attack flags", &CMobile::attacks, EFlags::Attack}, {"Body parts", &CMobile::parts, EFlags::Parts},
    {"Resistances", &CMobile::resistant, EFlags::Resist}, {"Immunities", &CMobile::immune, EFlags::Resist},
    {"Susceptibilities", &CMobile::susceptible, EFlags::Resist},
};
const SOwnField<CMobile> kSmaugMobileFields[] = {
    {"thac0", &CMobile::thac0, 0},          {"armour class", &CMobile::armorClass, 0},
    {"experience", &CMobile::exp, 0},       {"attacks", &CMobile::numAttacks, 0},
    {"height", &CMobile::height, 0},        {"weight", &CMobile::weight, 0},
    {"class", &CMobile::mobClass, 3},       {"damroll", &CMobile::damroll, 0},
    {"strength", &CMobile::strength, 13},   {"intelligence", &CMobile::intelligence, 13},
    {"wisdom", &CMobile::wisdom, 13},       {"dexterity", &CMobile::dexterity, 13},
    {"constitution", &CMobile::constitution, 13}, {"charisma", &CMobile::charisma, 13},
    {"luck", &CMobile::luck, 13},           {"save vs poison", &CMobile::savePoisonDeath, 0},
    {"save vs wands", &CMobile::saveWand, 0}, {"save vs paralysis", &CMobile::saveParaPetri, 0},
    {"save vs breath", &CMobile::saveBreath, 0}, {"save vs spells", &CMobile::saveSpellStaff, 0},
};
const SOwnField<CMobile> kRomMobileFields[] = {
    {"group", &CMobile::group, 0},           {"pierce armour", &CMobile::acPierce, 0},
    {"bash armour", &CMobile::acBash, 0},    {"slash armour", &CMobile::acSlash, 0},
    {"exotic armour", &CMobile::acExotic, 0}, {"attack type", &CMobile::damageType, 0},
    {"mana dice", &CMobile::manaNoDice, 0},  {"mana dice size", &CMobile::manaSizeDice, 0},
    {"mana bonus", &CMobile::manaPlus, 0},   {"removed act flags", &CMobile::removeAct, 0},
    {"removed affects", &CMobile::removeAffected, 0}, {"removed attacks", &CMobile::removeOff, 0},
    {"removed immunities", &CMobile::removeImm, 0}, {"removed resistances", &CMobile::removeRes, 0},
    {"removed susceptibilities", &CMobile::removeVuln, 0}, {"removed form", &CMobile::removeForm, 0},
    {"removed parts", &CMobile::removeParts, 0},
};
const SOwnField<CMUDObject> kSmaugObjectFields[] = {{"layers", &CMUDObject::layers, 0}, {"rent", &CMUDObject::rent, 0}};
const SOwnField<CMUDObject> kRomObjectFields[] = {{"level", &CMUDObject::level, 0},
                                                  {"condition", &CMUDObject::condition, kRomDefaultCondition}};
const SOwnField<CRoom> kSmaugRoomFields[] = {
    {"teleport delay", &CRoom::teleDelay, 0}, {"teleport room", &CRoom::teleVnum, 0}, {"tunnel", &CRoom::tunnel, 0}};
const SOwnField<CRoom> kRomRoomFields[] = {{"heal rate", &CRoom::healRate, kRomDefaultRate},
                                           {"mana rate", &CRoom::manaRate, kRomDefaultRate}};

// The materials that say nothing: none, "0", and "oldstyle" that the stock ROM world gives
// nearly every object.
bool IsPlainMaterial(std::string_view material) {
  return material.empty() || material == "0" || material == "oldstyle";
}

// An object value's label in the form, as the object form shows it without its colon; "value
// N" for one the form leaves unlabelled.
std::string ValueLabel(EAreaType form, int32_t itemType, int index) {
  std::string label = ObjectValueSlot(form, itemType, static_cast<size_t>(index)).label;
  if (label.ends_with(':')) label.pop_back();
  return label.empty() ? Format("value %i", index) : label;
}

class CFormConverter {
 public:
  CFormConverter(CTarnwickDoc& doc, EAreaType to, CItemWarnings& warnings, std::vector<CAffect*>& leftOut)
      : doc_(doc),
        from_(doc.areaType),
        to_(to),
        source_(doc.workspace.TablesFor(doc.areaType)),
        target_(doc.workspace.TablesFor(to)),
        skills_(doc.workspace.serverData),
        warnings_(warnings),
        leftOut_(leftOut) {}

  void Run() {
    if (doc_.areaHeader) Header(*doc_.areaHeader);
    for (const auto& mobile : doc_.mobileList) Mobile(*mobile);
    for (const auto& object : doc_.objectList) Object(*object);
    for (const auto& room : doc_.roomList) Room(*room);
    for (const auto& reset : doc_.resetList) Reset(*reset);
    for (const auto& shop : doc_.shopList)
      for (int32_t& type : shop->buyTypes)
        if (type != 0) type = Coded(*shop, "Item type bought", EList::Item, type);
    Vnums();
  }

 private:
  const char* To() const { return AreaTypeName(to_); }
  bool ToRom() const { return to_ == EAreaType::Rom; }

  // The value of the same meaning in the target list; else the fallback, with a warning.
  int32_t Coded(const CMUDitem& item, const char* label, EList list, int32_t value) {
    bool named = false;
    std::string name = source_.List(list).NameOf(value, false, &named);
    return Mapped(item, label, list, named ? name : std::string(), value);
  }
  int32_t Mapped(const CMUDitem& item, const char* label, EList list, const std::string& name, int32_t value) {
    if (std::optional<int32_t> mapped = ValueOfMeaning(list, name, from_, target_)) return *mapped;
    std::string shown = name.empty() ? std::to_string(value) : "\"" + name + "\"";
    std::optional<int32_t> fallback = Fallback(list, name);
    if (!fallback) {
      warnings_.Add(&item, "%s %s has no %s counterpart, left out", label, shown.c_str(), To());
      return 0;
    }
    bool found = false;
    std::string fallbackName = target_.List(list).NameOf(*fallback, false, &found);
    warnings_.Add(&item, "%s %s has no %s counterpart, written as \"%s\"", label, shown.c_str(), To(),
                  fallbackName.c_str());
    return *fallback;
  }
  std::optional<int32_t> Fallback(EList list, const std::string& name) const {
    for (const SFallback& row : kFallbacks) {
      if (row.list != list || (row.name && MeaningKey(row.name) != MeaningKey(name))) continue;
      if (std::optional<int32_t> value = ValueOfMeaning(list, row.fallback, to_, target_)) return value;
    }
    if (list == EList::Special) return std::nullopt;
    const auto& entries = target_.List(list).Entries();
    if (entries.empty()) return std::nullopt;
    return entries.front().value;
  }

  // Each set bit to the bit of the same meaning; the others go, with one warning.
  uint64_t Flags(const CMUDitem& item, const char* label, EFlags table, uint64_t flags) {
    uint64_t converted = 0;
    std::string lost;
    for (int bit = 0; bit < 64; ++bit) {
      if (!(flags & (uint64_t{1} << bit))) continue;
      const std::string& name = source_.Flags(table).Name(bit);
      if (std::optional<int> mapped = BitOfMeaning(table, name, from_, target_)) {
        converted |= uint64_t{1} << *mapped;
        continue;
      }
      if (!lost.empty()) lost += ' ';
      lost += name.empty() ? Format("bit%i", bit) : name;
    }
    if (!lost.empty()) warnings_.Add(&item, "%s %s have no %s counterpart, left out", label, lost.c_str(), To());
    return converted;
  }

  // One warning for the fields the source form alone holds that hold something.
  template <class T, size_t N>
  void OwnFields(const T& item, const SOwnField<T> (&fields)[N]) {
    std::string lost;
    for (const SOwnField<T>& field : fields) {
      int32_t value = item.*field.field;
      if (value == field.plain) continue;
      if (!lost.empty()) lost += ", ";
      lost += Format("%s %i", field.label, value);
    }
    NotKept(item, lost);
  }
  void NotKept(const CMUDitem& item, const std::string& lost) {
    if (!lost.empty())
      warnings_.Add(&item, "%s only: %s - not kept in %s", AreaTypeName(from_), lost.c_str(), To());
  }

  void Header(CArea& area) {
    std::string lost;
    if (ToRom()) {
      if (!area.resetMessage.empty()) lost = "reset message \"" + area.resetMessage + "\"";
      if (area.flags != 0) lost += std::string(lost.empty() ? "" : ", ") + "area flags";
      if (area.resetFrequency != 0) lost += Format("%sreset frequency %i", lost.empty() ? "" : ", ", area.resetFrequency);
      if (area.highEconomy != 0 || area.lowEconomy != 0) lost += std::string(lost.empty() ? "" : ", ") + "economy";
      area.author = Format("{%2i %2i} ", area.lowSoftRange, area.highSoftRange) + area.author;
    } else {
      TakeRangesFromCredits(area);
    }
    NotKept(area, lost);
    // The ranges stay within the target's highest level, which its forms hold them to.
    for (int32_t CArea::*range : {&CArea::lowSoftRange, &CArea::highSoftRange, &CArea::lowHardRange, &CArea::highHardRange})
      AtMostMaxLevel(area, "Level range", area.*range);
  }

  // A level above the target's highest (its tables' limit) becomes that highest level.
  void AtMostMaxLevel(const CMUDitem& item, const char* label, int32_t& level) {
    const int32_t maxLevel = doc_.workspace.LimitsFor(to_).general.maxlevel;
    if (level <= maxLevel) return;
    warnings_.Add(&item, "%s %i is above %s's highest level, written as %i", label, level, To(), maxLevel);
    level = maxLevel;
  }

  // ROM credits open with the level range, "{ 5 20} Author": SMAUG keeps it as the ranges.
  static void TakeRangesFromCredits(CArea& area) {
    int low = 0;
    int high = 0;
    int used = 0;
    if (std::sscanf(area.author.c_str(), " {%d %d}%n", &low, &high, &used) != 2 || used == 0) return;
    area.lowSoftRange = area.lowHardRange = low;
    area.highSoftRange = area.highHardRange = high;
    area.author = std::string(TrimLeft(std::string_view(area.author).substr(static_cast<size_t>(used))));
  }

  void Mobile(CMobile& mobile) {
    for (const auto& field : kMobileLists) mobile.*field.field = Coded(mobile, field.label, field.list, mobile.*field.field);
    for (const auto& field : kMobileFlags)
      mobile.*field.field = Flags(mobile, field.label, field.table, mobile.*field.field);
    mobile.position = Position(mobile, "Position", mobile.position);
    mobile.defaultPosition = Position(mobile, "Default position", mobile.defaultPosition);
    if (mobile.special != 0) mobile.special = Coded(mobile, "Special", EList::Special, mobile.special);
    AtMostMaxLevel(mobile, "Level", mobile.level);
    if (ToRom()) {
      if (!mobile.smaugSimple) OwnFields(mobile, kSmaugMobileFields);
      std::string lost;
      if (mobile.speaks != 0 || mobile.speaking != 0) lost = "languages";
      if (mobile.defenses != 0) lost += std::string(lost.empty() ? "" : ", ") + "defense flags";
      NotKept(mobile, lost);
      // SMAUG mobiles have no size; ROM's are medium unless told otherwise.
      mobile.size = ValueOfMeaning(EList::Size, "medium", to_, target_).value_or(mobile.size);
      mobile.damageType = 0;
    } else {
      OwnFields(mobile, kRomMobileFields);
      std::string lost;
      if (mobile.form != 0) lost = "form flags";
      if (!IsPlainMaterial(mobile.material)) lost += (lost.empty() ? "" : ", ") + ("material " + mobile.material);
      bool named = false;
      std::string size = source_.List(EList::Size).NameOf(mobile.size, false, &named);
      if (MeaningKey(size) != "medium") lost += (lost.empty() ? "" : ", ") + ("size " + (named ? size : std::to_string(mobile.size)));
      NotKept(mobile, lost);
    }
  }

  int32_t Position(const CMobile& mobile, const char* label, int32_t value) {
    return Mapped(mobile, label, EList::Position, PositionName(source_, from_, value), value);
  }

  void Object(CMUDObject& object) {
    int32_t fromType = object.itemType;
    object.itemType = Coded(object, "Item type", EList::Item, object.itemType);
    object.extraFlags = Flags(object, "Extra flags", EFlags::Object, object.extraFlags);
    object.wearFlags = Flags(object, "Wear flags", EFlags::Wear, object.wearFlags);
    Values(object, fromType);
    Weight(object);
    for (const auto& affect : object.affects) Affect(*affect);
    if (ToRom()) {
      AtMostMaxLevel(object, "Level", object.level);
      OwnFields(object, kSmaugObjectFields);
      if (!object.actionDescription.empty()) NotKept(object, "action description");
    } else {
      OwnFields(object, kRomObjectFields);
      if (!IsPlainMaterial(object.material)) NotKept(object, "material " + object.material);
    }
  }

  // ROM weighs objects in tenths of a pound, SMAUG in whole pounds (and reads below 1 as 1).
  void Weight(CMUDObject& object) {
    const int32_t weight = object.weight;
    if (ToRom()) {
      using Limits = std::numeric_limits<int32_t>;
      object.weight = static_cast<int32_t>(std::clamp<int64_t>(int64_t{weight} * 10, Limits::min(), Limits::max()));
      return;
    }
    object.weight = weight > 0 ? std::max(1, weight / 10 + (weight % 10 >= 5 ? 1 : 0)) : weight;
    if (weight % 10 != 0)
      warnings_.Add(&object, "Weight %i tenths of a pound written as %i pound%s", weight, object.weight,
                    object.weight == 1 ? "" : "s");
  }

  // The apply of the same name. One with no counterpart is left out: written with another
  // location, the target's server would apply something else or nothing.
  void Affect(CAffect& affect) {
    if (affect.location == 0 || affect.where != 1) return;
    bool named = false;
    std::string name = source_.List(EList::Affects).NameOf(affect.location, false, &named);
    if (std::optional<int32_t> mapped = ValueOfMeaning(EList::Affects, named ? name : std::string(), from_, target_)) {
      affect.location = *mapped;
      return;
    }
    std::string shown = named ? "\"" + name + "\"" : std::to_string(affect.location);
    warnings_.Add(&affect, "Affect location %s has no %s counterpart, affect left out", shown.c_str(), To());
    leftOut_.push_back(&affect);
  }

  // Values that only ROM gives a meaning (furniture, portals) go, each named in one warning.
  void RomOnlyValues(CMUDObject& object, int32_t fromType) {
    bool named = false;
    std::string type = (from_ == EAreaType::Rom ? source_ : target_).List(EList::Item).NameOf(
        from_ == EAreaType::Rom ? fromType : object.itemType, false, &named);
    const SRomOnlyValues* row = nullptr;
    for (const SRomOnlyValues& each : kRomOnlyValues)
      if (named && MeaningKey(each.type) == MeaningKey(type)) row = &each;
    if (!row) return;
    std::string lost;
    for (size_t i = 0; i < object.values.size(); ++i) {
      int32_t& value = object.values[i];
      if (value == 0) continue;
      const SValueLabel* label = from_ == EAreaType::Rom && i < std::size(row->values) ? &row->values[i] : nullptr;
      std::string shown = label && label->flags != EFlags::Count
                              ? FlagsToText(static_cast<uint32_t>(value), source_.Flags(label->flags))
                              : std::to_string(value);
      lost += Format("%s%s %s", lost.empty() ? "" : ", ", label ? label->label : Format("value %zu", i).c_str(),
                     shown.c_str());
      value = 0;
    }
    if (lost.empty()) return;
    type.front() = ToUpperChar(type.front());
    warnings_.Add(&object, "%s values %s have no %s counterpart, left out", type.c_str(), lost.c_str(), To());
  }

  // The values of a type each form reads differently, by the row of kValueRules; what goes
  // is named in one warning.
  void ValuesByMeaning(CMUDObject& object, int32_t fromType) {
    bool named = false;
    std::string type = source_.List(EList::Item).NameOf(fromType, false, &named);
    std::string targetType = target_.List(EList::Item).NameOf(object.itemType, false);
    const SValueRule* row = nullptr;
    for (const SValueRule& each : kValueRules)
      if (named && each.from == from_ && MeaningKey(each.type) == MeaningKey(type) &&
          MeaningKey(targetType) == MeaningKey(type))
        row = &each;
    if (!row) return;
    const std::array<int32_t, kObjectValueCount> source = object.values;
    for (size_t i = 0; i < source.size(); ++i) object.values[i] = row->values[i].Of(source);
    std::string lost;
    for (const SValueGone& gone : row->gone) {
      if (gone.index < 0) continue;
      const int32_t whole = source[static_cast<size_t>(gone.index)];
      const int32_t value = gone.unit > 0 ? whole % gone.unit : whole;
      if ((gone.plain && value == *gone.plain) ||
          (gone.foldedInto >= 0 && value == source[static_cast<size_t>(gone.foldedInto)]))
        continue;
      std::string label = ValueLabel(from_, fromType, gone.index);
      if (!lost.empty()) lost += ", ";
      lost += gone.unit > 0 ? Format("%i of %s %i", value, label.c_str(), whole) : Format("%s %i", label.c_str(), value);
    }
    if (lost.empty()) return;
    type.front() = ToUpperChar(type.front());
    warnings_.Add(&object, "%s values %s have no %s counterpart, left out", type.c_str(), lost.c_str(), To());
  }

  void Values(CMUDObject& object, int32_t fromType) {
    std::array<int32_t, 6>& v = object.values;
    RomOnlyValues(object, fromType);
    ValuesByMeaning(object, fromType);
    std::span<const int> fromSpells = SpellValueIndexes(from_, fromType);
    std::span<const int> toSpells = SpellValueIndexes(to_, object.itemType);
    if (!fromSpells.empty()) {
      std::array<int32_t, 6> spells;
      spells.fill(-1);
      for (size_t i = 0; i < fromSpells.size(); ++i) {
        int32_t spell = Spell(object, v[static_cast<size_t>(fromSpells[i])]);
        if (i < toSpells.size()) spells[i] = spell;
        else if (spell != -1) warnings_.Add(&object, "Spell value %zu has no %s counterpart, left out", i + 1, To());
      }
      for (int index : fromSpells) v[static_cast<size_t>(index)] = 0;
      for (size_t i = 0; i < toSpells.size(); ++i) v[static_cast<size_t>(toSpells[i])] = spells[i];
    }
    if (object.itemType == kItemWeapon && fromType == kItemWeapon) Weapon(object);
    if (object.itemType == kItemContainer)
      v[1] = static_cast<int32_t>(Flags(object, "Container flags", EFlags::Container, static_cast<uint32_t>(v[1])));
    if (object.itemType == kItemDrinkContainer || object.itemType == kItemFountain)
      v[2] = Coded(object, "Liquid", EList::Liquid, v[2]);
    if (ToRom() && v[5] != 0) {
      warnings_.Add(&object, "Value 5 (%i) has no ROM counterpart, left out", v[5]);
      v[5] = 0;
    }
  }

  // SMAUG holds the condition in value 0 and the attack type in value 3; ROM holds the weapon
  // class in value 0, the attack type in value 3 and weapon flags in value 4.
  void Weapon(CMUDObject& object) {
    std::array<int32_t, 6>& v = object.values;
    bool named = false;
    std::string attack = source_.List(EList::AttackList).NameOf(v[3], false, &named);
    v[3] = Coded(object, "Attack type", EList::AttackList, v[3]);
    if (ToRom()) {
      v[0] = ValueOfMeaning(EList::Weapon, WeaponClassOfAttack(named ? attack : ""), to_, target_).value_or(0);
      if (v[4] != 0) warnings_.Add(&object, "Weapon value 4 (%i) has no ROM counterpart, left out", v[4]);
      v[4] = 0;
      return;
    }
    v[0] = kSmaugFullWeaponCondition;
    if (v[4] != 0) {
      std::string flags = FlagsToText(static_cast<uint32_t>(v[4]), source_.Flags(EFlags::WeaponFlags));
      warnings_.Add(&object, "Weapon flags %s have no SMAUG counterpart, left out", flags.c_str());
    }
    v[4] = 0;
  }

  // A spell value by name between SMAUG's skill slots and ROM's spell list; -1 for none.
  int32_t Spell(const CMUDObject& object, int32_t value) {
    if (value <= 0) return -1;
    bool found = false;
    std::string name = from_ == EAreaType::Smaug ? skills_.SkillNameOfSlot(value, false)
                                                 : source_.List(EList::RomSkill).NameOf(value, false, &found);
    if (name.empty()) {
      warnings_.Add(&object, "Spell %i has no name, left out", value);
      return -1;
    }
    if (ToRom()) {
      if (std::optional<int32_t> spell = ValueOfMeaning(EList::RomSkill, name, from_, target_)) return *spell;
    } else {
      std::string key = MeaningKey(name);
      for (const CSkill& skill : skills_.skills)
        if (MeaningKey(skill.name) == key) return skill.slot;
    }
    warnings_.Add(&object, "Spell \"%s\" has no %s counterpart, left out", name.c_str(), To());
    return -1;
  }

  void Room(CRoom& room) {
    room.flags = Flags(room, "Room flags", EFlags::Room, room.flags);
    room.sector = Coded(room, "Sector", EList::Sector, room.sector);
    if (ToRom()) {
      OwnFields(room, kSmaugRoomFields);
      if (!room.roomMaps.empty()) NotKept(room, "map entries");
    } else {
      OwnFields(room, kRomRoomFields);
      std::string lost;
      if (!room.clan.empty()) lost = "clan " + room.clan;
      if (!room.owner.empty()) lost += (lost.empty() ? "" : ", ") + ("owner " + room.owner);
      NotKept(room, lost);
    }
    for (const auto& exit : room.exits) Exit(*exit);
  }

  void Exit(CExit& exit) {
    exit.flags = Flags(exit, "Exit flags", EFlags::Exit, exit.flags);
    if (!ToRom()) return;
    if (exit.distance != 0) NotKept(exit, Format("distance %i", exit.distance));
    // What makes no lock code goes: a door's state comes from the door resets in ROM.
    uint64_t kept = 0;
    for (const char* name : kRomExitBits)
      if (std::optional<int> bit = BitOfMeaning(EFlags::Exit, name, to_, target_)) kept |= uint64_t{1} << *bit;
    std::optional<int> door = BitOfMeaning(EFlags::Exit, "isdoor", to_, target_);
    uint64_t doorBit = door ? uint64_t{1} << *door : 0;
    if (!(exit.flags & doorBit)) kept = 0;
    if (exit.flags & ~kept) {
      std::string lost = FlagsToText(exit.flags & ~kept, target_.Flags(EFlags::Exit));
      warnings_.Add(&exit, "Exit flags %s make no ROM lock code, left out", lost.empty() ? "(unnamed)" : lost.c_str());
    }
    exit.flags &= kept;
  }

  void Reset(CReset& reset) {
    if (reset.command == 'E') EquipReset(reset);
    if (ToRom()) {
      reset.argument4 = RomArgument4(reset);
      // ROM shuffles at most its six directions and stops at boot on more.
      if (reset.command == 'R' && reset.argument2 > kRomDirections) {
        warnings_.Add(&reset, "Exits to shuffle %i are more than ROM's %i, written as %i", reset.argument2,
                      kRomDirections, kRomDirections);
        reset.argument2 = kRomDirections;
      }
      return;
    }
    // ROM's fourth argument limits a mobile's number in its room ("M"), or gives how many
    // copies a container gets ("P"); SMAUG limits mobiles only by the world's count and puts
    // one copy.
    if (reset.command == 'M' && reset.argument4 < reset.argument2)
      warnings_.Add(&reset, "Room limit %i (Arg4) has no SMAUG counterpart, left out", reset.argument4);
    if (reset.command == 'P' && reset.argument4 != 1)
      warnings_.Add(&reset, "Count %i (Arg4) has no SMAUG counterpart, left out: SMAUG puts one", reset.argument4);
    reset.argument4 = 0;
  }

  // An equip reset on a wear location the target lacks becomes a give reset: the target's
  // server would leave the object carried anyway (ROM says "already equipped" at each reset).
  void EquipReset(CReset& reset) {
    bool named = false;
    std::string name = source_.List(EList::WearList).NameOf(reset.argument3, false, &named);
    if (std::optional<int32_t> mapped = ValueOfMeaning(EList::WearList, named ? name : "", from_, target_)) {
      reset.argument3 = *mapped;
      return;
    }
    std::string shown = named ? "\"" + name + "\"" : std::to_string(reset.argument3);
    warnings_.Add(&reset, "Wear location %s has no %s counterpart: object %i given to the mobile instead", shown.c_str(),
                  To(), reset.argument1);
    reset.command = 'G';
    reset.argument3 = 0;
  }

  // Every vnum an item has or names, in the target form, above the highest the target's server
  // holds: one warning per item. Renumbering is the builder's choice, never made here.
  void Vnums() {
    const int32_t configured = doc_.workspace.LimitsFor(to_).general.maxvnum;
    highestVnum_ = ToRom() ? std::min(configured, kRomHighestVnum) : configured;
    if (highestVnum_ == std::numeric_limits<int32_t>::max()) return;
    for (const auto& mobile : doc_.mobileList) VnumsFit(*mobile, {{"vnum", mobile->vnum}});
    for (const auto& object : doc_.objectList) {
      std::vector<SNamedVnum> vnums{{"vnum", object->vnum}};
      ForEachValueVnum(*object, to_, [&](int32_t value, int index, EVnumKind) {
        vnums.push_back({ValueLabel(to_, object->itemType, index), value});
      });
      VnumsFit(*object, vnums);
    }
    for (const auto& room : doc_.roomList) {
      VnumsFit(*room, {{"vnum", room->vnum}});
      for (const auto& exit : room->exits) VnumsFit(*exit, {{"room", exit->toVnum}, {"key", exit->key}});
    }
    for (const auto& reset : doc_.resetList) {
      std::vector<SNamedVnum> vnums;
      ForEachNamedVnum(*reset, [&](int32_t value, EResetSlot slot, EItemView) {
        vnums.push_back({ResetArgumentOf(reset->command, slot).label, value});
      });
      VnumsFit(*reset, vnums);
    }
    for (const auto& shop : doc_.shopList) VnumsFit(*shop, {{"keeper", shop->keeper}});
  }
  struct SNamedVnum {
    std::string label;
    int32_t vnum;
  };
  void VnumsFit(const CMUDitem& item, const std::vector<SNamedVnum>& vnums) {
    std::string over;
    for (const SNamedVnum& named : vnums)
      if (named.vnum > highestVnum_) over += Format("%s%s %i", over.empty() ? "" : ", ", named.label.c_str(), named.vnum);
    if (!over.empty())
      warnings_.Add(&item, "Vnums above %s's highest, %i: %s - renumber the area first (Area > Renumber)", To(),
                    highestVnum_, over.c_str());
  }

  // The fourth argument that makes ROM do what SMAUG does: a room limit no lower than the
  // world limit, one copy into a container. ROM loads nothing with 0.
  static int32_t RomArgument4(const CReset& reset) {
    if (reset.command == 'M') return std::max(reset.argument2, 1);
    if (reset.command == 'P') return 1;
    return 0;
  }

  CTarnwickDoc& doc_;
  EAreaType from_;
  EAreaType to_;
  const CTables& source_;
  const CTables& target_;
  const CServerTables& skills_;
  CItemWarnings& warnings_;
  std::vector<CAffect*>& leftOut_;
  int32_t highestVnum_ = std::numeric_limits<int32_t>::max();
};

}  // namespace

std::string PositionName(const CTables& tables, EAreaType form, int32_t position) {
  if (form == EAreaType::Smaug && position >= kSmaugPositionBase) {
    size_t index = static_cast<size_t>(position - kSmaugPositionBase);
    return index < std::size(kSmaugPositions) ? kSmaugPositions[index] : std::string();
  }
  bool named = false;
  std::string name = tables.List(EList::Position).NameOf(position, false, &named);
  return named ? name : std::string();
}

void ConvertAreaValues(CTarnwickDoc& doc, EAreaType to, CItemWarnings& warnings, std::vector<CAffect*>& leftOut) {
  if (doc.areaType == to || to == EAreaType::Unset || doc.areaType == EAreaType::Unset) return;
  CFormConverter(doc, to, warnings, leftOut).Run();
}

void ConvertAreaForm(CTarnwickDoc& doc, EAreaType to, CItemWarnings& warnings) {
  if (to == EAreaType::Unset) return;
  std::vector<CAffect*> leftOut;
  ConvertAreaValues(doc, to, warnings, leftOut);
  if (!leftOut.empty()) {
    // Applied for good: the removed affects go with the edit.
    std::vector<CMUDitem*> others(leftOut.begin() + 1, leftOut.end());
    if (std::unique_ptr<CEdit> remove = MakeDeleteEdit(*leftOut.front(), others)) remove->Apply();
  }
  // The values changed without an edit: the document no longer reads as its file, even once
  // converted back.
  if (doc.areaType != to) doc.ForgetAsRead();
  doc.areaType = to;
}
