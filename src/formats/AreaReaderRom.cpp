// The ROM form of #AREA, #MOBILES, #OBJECTS and #ROOMS: coded values named by words, flag
// sets in letters, "F" lines and condition letters.
#include <string_view>

#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

constexpr SNamedField kRace{EList::Race, "race", "race"};
constexpr SNamedField kDamageType{EList::AttackList, "damage type", "attack"};
constexpr SNamedField kPosition{EList::Position, "position", "position"};
constexpr SNamedField kDefaultPosition{EList::Position, "default position", "position"};
constexpr SNamedField kSex{EList::Sex, "sex type", "sex"};
constexpr SNamedField kSize{EList::Size, "size type", "size"};
constexpr SNamedField kItemType{EList::Item, "item type", "item"};
constexpr SNamedField kWeaponType{EList::Weapon, "weapon type", "weapon"};
constexpr SNamedField kAttackType{EList::AttackList, "attack type", "attack"};
constexpr SNamedField kLiquidType{EList::Liquid, "liquid type", "liquid type"};

constexpr const char* kMob = "Mob";
constexpr const char* kObject = "Object";

// The armour classes are held at ten times the file's numbers (wrapping, never overflowing).
int32_t TimesTen(int32_t number) { return static_cast<int32_t>(static_cast<uint32_t>(number) * 10u); }

// "F <word> <flags>": the bits the server removes from the race's defaults. The word is a
// leading part of one of these names, tried in order.
struct SRemoveMask {
  std::string_view name;
  int32_t CMobile::*mask;
};
constexpr SRemoveMask kRemoveMasks[] = {
    {"act", &CMobile::removeAct}, {"aff", &CMobile::removeAffected}, {"off", &CMobile::removeOff},
    {"imm", &CMobile::removeImm}, {"res", &CMobile::removeRes},      {"vul", &CMobile::removeVuln},
    {"for", &CMobile::removeForm}, {"par", &CMobile::removeParts},
};

void ReadRemoveFlags(CAreaLoad& load, CMobile& mobile) {
  std::string word = load.Word();
  int32_t bits = load.LetterNumber();
  for (const SRemoveMask& remove : kRemoveMasks) {
    if (!word.empty() && StartsWithNoCase(remove.name, word)) {
      mobile.*remove.mask |= bits;
      return;
    }
  }
  ThrowError("Flag \"%s\" not found.", word.c_str());
}

void ReadMobile(CAreaLoad& load, CMobile& mobile) {
  int32_t vnum = mobile.vnum;
  ReadMobileTexts(load, mobile);
  mobile.race = load.NamedValue(kMob, vnum, kRace, load.String());
  mobile.act = load.LetterFlags();
  mobile.affectedBy = load.LetterFlags();
  mobile.alignment = load.Number();
  mobile.group = load.Number();
  mobile.level = load.Number();
  mobile.hitroll = load.Number();
  ReadDice(load, mobile.hitNoDice, mobile.hitSizeDice, mobile.hitPlus);
  ReadDice(load, mobile.manaNoDice, mobile.manaSizeDice, mobile.manaPlus);
  ReadDice(load, mobile.damNoDice, mobile.damSizeDice, mobile.damPlus);
  mobile.damageType = load.NamedValue(kMob, vnum, kDamageType, load.Word());
  for (int32_t* armour : {&mobile.acPierce, &mobile.acBash, &mobile.acSlash, &mobile.acExotic})
    *armour = TimesTen(load.Number());
  mobile.attacks = load.LetterFlags();
  for (uint64_t* flags : {&mobile.immune, &mobile.resistant, &mobile.susceptible})
    *flags = LowHalf(load.LetterNumber());
  mobile.position = load.NamedValue(kMob, vnum, kPosition, load.Word());
  mobile.defaultPosition = load.NamedValue(kMob, vnum, kDefaultPosition, load.Word());
  mobile.sex = load.NamedValue(kMob, vnum, kSex, load.Word());
  mobile.gold = load.Number();
  mobile.form = LowHalf(load.LetterNumber());
  mobile.parts = LowHalf(load.LetterNumber());
  mobile.size = load.NamedValue(kMob, vnum, kSize, load.Word());
  mobile.material = load.Word();
}

// Item types by the way their values 0-4 are written.
constexpr int32_t kScroll = 2, kWand = 3, kStaff = 4, kWeapon = 5, kPotion = 10, kContainer = 15,
                  kDrinkContainer = 17, kFountain = 25, kPill = 26;

void ReadObjectValues(CAreaLoad& load, CMUDObject& object) {
  auto& values = object.values;
  int32_t vnum = object.vnum;
  switch (object.itemType) {
    case kScroll:
    case kPotion:
    case kPill:
      values[0] = load.Number();
      for (size_t i = 1; i <= 4; ++i) values[i] = load.RomSkillValue(load.Word());
      break;
    case kWand:
    case kStaff:
      values[0] = load.Number();
      values[1] = load.Number();
      values[2] = load.Number();
      values[3] = load.RomSkillValue(load.Word());
      values[4] = load.Number();
      break;
    case kWeapon:
      values[0] = load.NamedValue(kObject, vnum, kWeaponType, load.Word());
      values[1] = load.Number();
      values[2] = load.Number();
      values[3] = load.NamedValue(kObject, vnum, kAttackType, load.Word());
      values[4] = load.LetterNumber();
      break;
    case kContainer:
      values[0] = load.Number();
      values[1] = load.LetterNumber();
      values[2] = load.Number();
      values[3] = load.Number();
      values[4] = load.Number();
      break;
    case kDrinkContainer:
    case kFountain:
      values[0] = load.Number();
      values[1] = load.Number();
      values[2] = load.NamedValue(kObject, vnum, kLiquidType, load.Word());
      values[3] = load.Number();
      values[4] = load.Number();
      break;
    default:
      for (size_t i = 0; i <= 4; ++i) values[i] = load.LetterNumber();
  }
}

// Perfect, good, average, worn, damaged, broken, ruined; any other letter is perfect.
int32_t ConditionOf(char letter) {
  switch (letter) {
    case 'G': return 90;
    case 'A': return 75;
    case 'W': return 50;
    case 'D': return 25;
    case 'B': return 10;
    case 'R': return 0;
    default: return 100;
  }
}

void ReadObject(CAreaLoad& load, CMUDObject& object) {
  object.name = load.String();
  object.shortDescription = load.String();
  object.longDescription = load.String();
  CapitaliseFirst(object.longDescription);
  object.material = load.String();
  object.itemType = load.NamedValue(kObject, object.vnum, kItemType, load.Word());
  object.extraFlags = load.LetterFlags();
  object.wearFlags = LowHalf(load.LetterNumber());
  ReadObjectValues(load, object);
  object.level = load.Number();
  object.weight = load.Number();
  object.cost = load.Number();
  object.condition = ConditionOf(load.Letter());
}

// The kind of a flag affect: affects, immune, resist, vuln.
int32_t FlagAffectWhere(char letter) {
  switch (letter) {
    case 'A': return 0;
    case 'I': return 2;
    case 'R': return 3;
    case 'V': return 4;
    default: ThrowError("Load_objects: Bad where '%c' on flag set.", letter);
  }
}

void ReadFlagAffect(CAreaLoad& load, CMUDObject& object) {
  CAffect& affect = *object.affects.emplace_back(std::make_unique<CAffect>(object));
  affect.where = FlagAffectWhere(load.Letter());
  affect.location = load.Number();
  affect.modifier = static_cast<int64_t>(load.Flags());
  affect.bitvector = load.LetterFlags();
}

// The object part only the ROM form has: "F" flag affects.
bool ReadRomObjectPart(CAreaLoad& load, CMUDObject& object, char letter) {
  if (letter != 'F') return false;
  ReadFlagAffect(load, object);
  return true;
}

// Door locks 1-4: a door, pick-proof, proof against passing, or both; anything else is the
// flag set itself.
uint64_t RomExitFlags(uint64_t locks) {
  switch (locks) {
    case 1: return 1;
    case 2: return 33;
    case 3: return 65;
    case 4: return 97;
    default: return locks;
  }
}

void ReadExit(CAreaLoad& load, CRoom& room) {
  CExit& exit = NewExit(load, room);
  exit.description = load.String();
  exit.keywords = load.String();
  exit.flags = RomExitFlags(load.Flags());
  exit.key = load.Number();
  exit.toVnum = load.Number();
}

void ReadOnce(CAreaLoad& load, std::string& field, const char* duplicateError) {
  if (!field.empty()) ThrowError("%s", duplicateError);
  field = load.String();
}

// Reads the room up to the letter that ends it and gives that letter: "S" is followed by the
// next room's first letter; any other letter is itself the next room's first letter.
char ReadRoom(CAreaLoad& load, CRoom& room) {
  room.name = load.String();
  room.description = load.Text();
  load.Number();  // not kept
  room.flags = LowHalf(load.LetterNumber());
  room.sector = load.Number();  // any number: ROM sectors are not checked against the list
  for (;;) {
    char letter = load.Letter();
    switch (letter) {
      case 'S': return load.Letter();
      case 'H': room.healRate = load.Number(); break;
      case 'M': room.manaRate = load.Number(); break;
      case 'C': ReadOnce(load, room.clan, "Load_rooms: duplicate clan fields."); break;
      case 'O': ReadOnce(load, room.owner, "Load_rooms: duplicate owner."); break;
      case 'D': ReadExit(load, room); break;
      case 'E': ReadExtraDescription(load, room, room.extraDescriptions); break;
      case '>': LoadPrograms(load, room, room.programs); break;
      default: return letter;
    }
  }
}

}  // namespace

void ReadRomAreaSection(CAreaLoad& load) {
  CArea& area = load.Header();
  area.fileName = load.String();
  area.name = load.String();
  area.author = load.String();
  area.romLowVnum = load.Number();
  area.romHighVnum = load.Number();
}

void ReadRomMobilesSection(CAreaLoad& load) {
  ReadVnumRecords(load, "MOB details must start with a \"#\"", [&load](int32_t vnum) {
    CMobile& mobile = load.NewMobile(vnum);
    ReadMobile(load, mobile);
    char letter = load.Letter();
    for (; letter == '>' || letter == 'F'; letter = load.Letter()) {
      if (letter == '>') LoadPrograms(load, mobile, mobile.programs);
      else ReadRemoveFlags(load, mobile);
    }
    return letter;
  });
}

void ReadRomObjectsSection(CAreaLoad& load) {
  ReadVnumRecords(load, "Object details must start with a \"#\"", [&load](int32_t vnum) {
    CMUDObject& object = load.NewObject(vnum);
    ReadObject(load, object);
    return ReadObjectParts(load, object, ReadRomObjectPart);
  });
}

void ReadRomRoomsSection(CAreaLoad& load) {
  ReadVnumRecords(load, "Room details must start with a \"#\"",
                  [&load](int32_t vnum) { return ReadRoom(load, load.NewRoom(vnum)); });
}
