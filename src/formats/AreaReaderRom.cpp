// The ROM form of #AREA, #MOBILES, #OBJECTS and #ROOMS: coded values named by words, flag
// sets in letters, "F" lines and condition letters.
#include <string_view>

#include "formats/AreaCodes.h"
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

// Reads ROM records field by field, straight into items the load has already added to the
// document. The four section functions at the end are the entry points: #AREA fills the header,
// while the other three hand ReadVnumRecords a function that reads one record and returns the
// letter after it, which has to be the next "#". Fields are mostly told apart by position alone,
// so every read must keep its place and kind: one too many or too few shifts all that follow.
// Words looked up in a value list are kept with the item where the writer would name the value
// differently.
constexpr SNamedField kRace{EList::Race, "race", "race", "race"};
constexpr SNamedField kDamageType{EList::AttackList, "damageType", "damage type", "attack"};
constexpr SNamedField kPosition{EList::Position, "position", "position", "position"};
// Shares its list with kPosition but has its own key, so a word kept for one field cannot replace
// that of the other.
constexpr SNamedField kDefaultPosition{EList::Position, "defaultPosition", "default position", "position"};
constexpr SNamedField kSex{EList::Sex, "sex", "sex type", "sex"};
constexpr SNamedField kSize{EList::Size, "size", "size type", "size"};
constexpr SNamedField kItemType{EList::Item, "itemType", "item type", "item"};
constexpr const char* kMob = "Mob";
constexpr const char* kObject = "Object";

// The armour classes are held at ten times the file's numbers (wrapping, never overflowing).
int32_t TimesTen(int32_t number) { return static_cast<int32_t>(static_cast<uint32_t>(number) * 10u); }

// Reads the rest of an "F" line: a word choosing one of the mobile's masks, then the bits to add
// to it. The first entry that begins with the word wins, ignoring case, and bits are ORed in, so
// several lines for one mask add up.
void ReadRemoveFlags(CAreaLoad& load, CMobile& mobile) {
  std::string word = load.Word();
  int32_t bits = load.LetterNumber();
  for (const SRemoveMask& remove : RomRemoveMasks()) {
    // An empty word is a prefix of every entry and would pick the first; the test sends it to the
    // error instead.
    if (!word.empty() && StartsWithNoCase(remove.word, word)) {
      mobile.*remove.mask |= bits;
      return;
    }
  }
  ThrowError("Flag \"%s\" not found.", word.c_str());
}

void ReadMobile(CAreaLoad& load, CMobile& mobile) {
  int32_t vnum = mobile.vnum;
  ReadMobileTexts(load, mobile);
  // The race is the only one of these names that ends with "~", so it is read by String(). It is
  // copied because that view lasts only until the next read.
  mobile.race = load.NamedValue(kMob, vnum, mobile.keptWords, kRace, std::string(load.String()));
  mobile.act = load.LetterFlags();
  mobile.affectedBy = load.LetterFlags();
  mobile.alignment = load.Number();
  mobile.group = load.Number();
  mobile.level = load.Number();
  mobile.hitroll = load.Number();
  ReadDice(load, mobile.hitNoDice, mobile.hitSizeDice, mobile.hitPlus);
  ReadDice(load, mobile.manaNoDice, mobile.manaSizeDice, mobile.manaPlus);
  ReadDice(load, mobile.damNoDice, mobile.damSizeDice, mobile.damPlus);
  mobile.damageType = load.NamedValue(kMob, vnum, mobile.keptWords, kDamageType, load.Word());
  // The file gives the classes in this order, and each is scaled as it is read: -5 is held as -50.
  for (int32_t* armour : {&mobile.acPierce, &mobile.acBash, &mobile.acSlash, &mobile.acExotic})
    *armour = TimesTen(load.Number());
  mobile.attacks = load.LetterFlags();
  // These sets are read as 32-bit numbers. LowHalf keeps bit 31 from spreading: a plain conversion
  // of a negative number to 64 bits would also set bits 32-63.
  for (uint64_t* flags : {&mobile.immune, &mobile.resistant, &mobile.susceptible})
    *flags = LowHalf(load.LetterNumber());
  mobile.position = load.NamedValue(kMob, vnum, mobile.keptWords, kPosition, load.Word());
  mobile.defaultPosition = load.NamedValue(kMob, vnum, mobile.keptWords, kDefaultPosition, load.Word());
  mobile.sex = load.NamedValue(kMob, vnum, mobile.keptWords, kSex, load.Word());
  mobile.gold = load.Number();
  mobile.form = LowHalf(load.LetterNumber());
  mobile.parts = LowHalf(load.LetterNumber());
  mobile.size = load.NamedValue(kMob, vnum, mobile.keptWords, kSize, load.Word());
  mobile.material = load.Word();
}

// The item type decides how many values follow and how each is written, so object.itemType must be
// set before this runs. A type word that was not recognised has become 0 by then, and the layout
// for 0 is used.
void ReadObjectValues(CAreaLoad& load, CMUDObject& object) {
  const auto& layout = RomValueLayout(object.itemType);
  for (size_t i = 0; i < layout.size(); ++i) {
    const SRomValue& value = layout[i];
    int32_t& held = object.values[i];
    switch (value.kind) {
      case ERomValue::Number: held = load.Number(); break;
      case ERomValue::LetterNumber:
      case ERomValue::Letters: held = load.LetterNumber(); break;
      case ERomValue::Spell: {
        std::string word = load.Word();
        // The word goes along with its value because a spell not found (-1) is kept by name for
        // the writer.
        SetSpellValue(load, object, i, word, load.RomSkillValue(word));
        break;
      }
      case ERomValue::Named:
        held = load.NamedValue(kObject, object.vnum, object.keptWords,
                               {value.list, value.key, value.field, value.table}, load.Word());
        break;
    }
  }
}

void ReadObject(CAreaLoad& load, CMUDObject& object) {
  object.name = load.String();
  object.shortDescription = load.String();
  object.longDescription = load.String();  // only old-format objects are capitalised by ROM
  object.material = load.String();
  object.itemType = load.NamedValue(kObject, object.vnum, object.keptWords, kItemType, load.Word());
  object.extraFlags = load.LetterFlags();
  object.wearFlags = LowHalf(load.LetterNumber());
  ReadObjectValues(load, object);
  object.level = load.Number();
  object.weight = load.Number();
  object.cost = load.Number();
  object.condition = ConditionOf(load.Letter());
}

// Reads an "F" affect, whose letter selects what the bit vector applies to. The affect joins the
// object's list before it is filled; an unknown letter ends the load with an error.
void ReadFlagAffect(CAreaLoad& load, CMUDObject& object) {
  CAffect& affect = *object.affects.emplace_back(std::make_unique<CAffect>(object));
  char letter = load.Letter();
  if (!FlagAffectWhere(letter, affect.where)) ThrowError("Load_objects: Bad where '%c' on flag set.", letter);
  affect.location = load.Number();
  // A number, widened with its sign; older saves wrote "low&high", whose low half it is.
  affect.modifier = static_cast<int32_t>(static_cast<uint32_t>(load.Flags()));
  affect.bitvector = load.LetterFlags();
}

// The object part only the ROM form has: "F" flag affects.
bool ReadRomObjectPart(CAreaLoad& load, CMUDObject& object, char letter) {
  if (letter != 'F') return false;
  ReadFlagAffect(load, object);
  return true;
}

void ReadExit(CAreaLoad& load, CRoom& room) {
  // NewExit reads the direction number that follows "D", so it has to come before the other
  // fields.
  CExit& exit = NewExit(load, room);
  exit.description = load.String();
  exit.keywords = load.String();
  // The file holds a lock number, not flag bits; it is translated into exit flags by the ROM
  // rules.
  exit.flags = ExitFlagsOfLocks(EAreaType::Rom, load.Flags());
  exit.key = load.Number();
  exit.toVnum = load.Number();
}

// A field counts as already read when it holds text, so a second entry after an empty one is
// accepted.
void ReadOnce(CAreaLoad& load, CPackedText& field, const char* duplicateError) {
  if (!field.empty()) ThrowError("%s", duplicateError);
  field = load.String();
}

// Reads the room up to the letter that ends it and gives that letter: "S" is followed by the
// next room's first letter; any other letter is itself the next room's first letter.
char ReadRoom(CAreaLoad& load, CRoom& room) {
  room.name = load.String();
  // Text() keeps the blanks that open the description, which String() would skip.
  room.description = load.Text();
  load.Number();  // not kept
  room.flags = LowHalf(load.LetterNumber());
  room.sector = load.Number();  // any number: ROM sectors are not checked against the list
  for (;;) {
    char letter = load.Letter();
    switch (letter) {
      // For "S" followed by "#3002" this returns "#", just as the default case does when "#3002"
      // comes without an "S".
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
  // The #AUTHOR section writes the same field, so whichever of the two comes later in the file
  // stands.
  area.author = load.String();
  area.romLowVnum = load.Number();
  area.romHighVnum = load.Number();
}

void ReadRomMobilesSection(CAreaLoad& load) {
  ReadVnumRecords(load, ETextRun::Mobiles, "MOB details must start with a \"#\"", [&load](int32_t vnum) {
    // The mobile must have its vnum before its fields are read, as warnings about its words name
    // it.
    CMobile& mobile = load.NewMobile(vnum);
    ReadMobile(load, mobile);
    char letter = load.Letter();
    // Program blocks and "F" lines may come in any order and number. LoadPrograms consumes the
    // closing "|" and the rest of that line, so the next letter read is the first one after the
    // block.
    for (; letter == '>' || letter == 'F'; letter = load.Letter()) {
      if (letter == '>') LoadPrograms(load, mobile, mobile.programs);
      else ReadRemoveFlags(load, mobile);
    }
    return letter;
  });
}

void ReadRomObjectsSection(CAreaLoad& load) {
  ReadVnumRecords(load, ETextRun::Objects, "Object details must start with a \"#\"", [&load](int32_t vnum) {
    CMUDObject& object = load.NewObject(vnum);
    ReadObject(load, object);
    // The parts common to both forms are handled there; ReadRomObjectPart is passed in to add the
    // ROM "F" affects.
    return ReadObjectParts(load, object, ReadRomObjectPart);
  });
}

void ReadRomRoomsSection(CAreaLoad& load) {
  // ReadRoom has already read the letter that follows the room, so its result is passed on
  // unchanged.
  ReadVnumRecords(load, ETextRun::Rooms, "Room details must start with a \"#\"",
                  [&load](int32_t vnum) { return ReadRoom(load, load.NewRoom(vnum)); });
}
