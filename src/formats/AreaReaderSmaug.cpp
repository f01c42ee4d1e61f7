// The SMAUG form of #AREA, #MOBILES, #OBJECTS and #ROOMS.
#include <algorithm>

#include "formats/AreaCodes.h"
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "serverdata/ServerTables.h"
#include "tables/ItemTypes.h"

namespace {

// Takes the fields that follow the sex of a type 'C' mobile. The values go straight into the
// fields in the order they are listed here, so the order of each list is the order of the file.
void ReadComplexMobileFields(CAreaLoad& load, CMobile& mobile) {
  for (int32_t* attribute : {&mobile.strength, &mobile.intelligence, &mobile.wisdom, &mobile.dexterity,
                             &mobile.constitution, &mobile.charisma, &mobile.luck})
    *attribute = load.Number();
  for (int32_t* save :
       {&mobile.savePoisonDeath, &mobile.saveWand, &mobile.saveParaPetri, &mobile.saveBreath, &mobile.saveSpellStaff})
    *save = load.Number();
  auto line = load.ScannedLine<7>();
  mobile.race = line[0];
  mobile.mobClass = line[1];
  mobile.height = line[2];
  mobile.weight = line[3];
  mobile.speaks = LowHalf(line[4]);
  mobile.speaking = LowHalf(line[5]);
  mobile.numAttacks = line[6];
  mobile.hitroll = load.Number();
  mobile.damroll = load.Number();
  // These fields are 64 bits wide and the number is signed. Widened as it stands, a number with
  // bit 31 set would turn on bits 32 to 63 as well, so it goes through LowHalf first.
  for (uint64_t* flags : {&mobile.parts, &mobile.resistant, &mobile.immune, &mobile.susceptible})
    *flags = LowHalf(load.Number());
  mobile.attacks = load.Flags();
  mobile.defenses = load.Flags();
}

void ReadMobile(CAreaLoad& load, CMobile& mobile) {
  ReadMobileTexts(load, mobile);
  mobile.act = load.Flags();
  mobile.affectedBy = load.Flags();
  mobile.alignment = load.Number();
  // The letter stands before the level but is acted on only after the sex, because the fields it
  // decides on come last in the record.
  char type = load.Letter();
  mobile.level = load.Number();
  mobile.thac0 = load.Number();
  mobile.armorClass = load.Number();
  // Each dice text gives three numbers: "3d8+20" stores 3, 8 and 20. ReadDice passes over the
  // letters between them without checking which they are.
  ReadDice(load, mobile.hitNoDice, mobile.hitSizeDice, mobile.hitPlus);
  ReadDice(load, mobile.damNoDice, mobile.damSizeDice, mobile.damPlus);
  mobile.gold = load.Number();
  mobile.exp = load.Number();
  mobile.position = load.Number();
  mobile.defaultPosition = load.Number();
  mobile.sex = load.Number();
  if (type == 'C') {
    ReadComplexMobileFields(load, mobile);
  } else if (type == 'S') {
    // Takes nothing from the reader, so for an 'S' mobile the record's own numbers end with the
    // sex.
    SetSimpleMobileFields(mobile);
    mobile.smaugSimple = true;
  } else {
    ThrowError("MOB type must be \"S\" or \"C\"");
  }
}

// Version 1 areas name the spells of some item types after the weight line.
void ReadSpellNames(CAreaLoad& load, CMUDObject& object) {
  // Needs the item type already read, since it decides how many words are taken; a type without
  // spell values takes none. Each word's slot replaces the number the values line gave at that
  // index. A slot of -1 draws a warning and keeps the word, unless the word is empty or NONE.
  for (int index : SpellValueIndexes(EAreaType::Smaug, object.itemType)) {
    std::string word = load.Word();
    SetSpellValue(load, object, static_cast<size_t>(index), word, load.SkillSlot(word));
  }
}

// Other versions hold slot numbers; a slot no skill has names no spell the server knows.
void CheckSpellSlots(CAreaLoad& load, const CMUDObject& object) {
  const CServerTables& skills = load.doc.workspace.serverData;
  // Without a skill table no slot would have a name, and each one above 0 would draw a warning.
  if (skills.skills.empty()) return;
  for (int index : SpellValueIndexes(EAreaType::Smaug, object.itemType)) {
    int32_t slot = object.values[static_cast<size_t>(index)];
    // Slots of 0 and below are passed over. An unknown slot only warns; the value stays as read.
    if (slot > 0 && skills.SkillNameOfSlot(slot, false).empty())
      load.Warning("Object %i spell slot %i not in skill table", object.vnum, slot);
  }
}

void ReadObject(CAreaLoad& load, CMUDObject& object) {
  object.name = load.String();
  object.shortDescription = load.String();
  std::string longDescription(load.String());
  object.actionDescription = load.Text();
  CapitaliseFirst(longDescription);
  object.longDescription = longDescription;
  object.itemType = load.Number();
  object.extraFlags = load.Flags();
  object.wearFlags = load.Flags();
  // Layers may be left out after the wear flags. With nothing left in the reader's buffer it
  // becomes 0, as another Number call would take the first of the six values instead.
  object.layers = load.reader.Buffer().empty() ? 0 : load.Number();
  auto values = load.ScannedLine<6>();
  // Must come before the spell step below, which reads or replaces entries of these values.
  std::copy(values.begin(), values.end(), object.values.begin());
  // A weight below 1 is raised: 0 and -5 both become 1.
  object.weight = std::max(load.Number(), 1);
  object.cost = load.Number();
  object.rent = load.Number();
  if (load.Header().version == 1) ReadSpellNames(load, object);
  else CheckSpellSlots(load, object);
}

void ReadExit(CAreaLoad& load, CRoom& room) {
  // Takes the direction number and adds the exit to the room, or throws when the direction is not
  // in the table; the texts and numbers below follow it in the file.
  CExit& exit = NewExit(load, room);
  exit.description = load.String();
  exit.keywords = load.String();
  auto line = load.ScannedLine<4>();
  exit.flags = ExitFlagsOfLocks(EAreaType::Smaug, LowHalf(line[0]));
  exit.key = line[1];
  exit.toVnum = line[2];
  exit.distance = line[3];
}

void ReadRoomMap(CAreaLoad& load, CRoom& room) {
  CRoomMap& map = *room.roomMaps.emplace_back(std::make_unique<CRoomMap>(room));
  map.mapVnum = load.Number();
  map.x = load.Number();
  map.y = load.Number();
  map.entry = load.Letter();
}

void ReadRoom(CAreaLoad& load, CRoom& room) {
  room.name = load.String();
  room.description = load.Text();
  auto line = load.ScannedLine<6>();  // the first number is not kept
  room.flags = LowHalf(line[1]);
  room.sector = line[2];
  room.teleDelay = line[3];
  room.teleVnum = line[4];
  room.tunnel = line[5];
  // An unknown sector stops the load with an error, before any of the room's parts are read.
  if (!load.tables.List(EList::Sector).Contains(room.sector))
    ThrowError("Fread_rooms: vnum %d has bad sector_type %d.", room.vnum, room.sector);
  // Parts may come in any order and number. Only 'S' ends the room normally, so a room without it
  // runs into the next record's "#" and throws.
  for (;;) {
    switch (load.Letter()) {
      case '>': LoadPrograms(load, room, room.programs); break;
      case 'D': ReadExit(load, room); break;
      case 'E': ReadExtraDescription(load, room, room.extraDescriptions); break;
      case 'M': ReadRoomMap(load, room); break;
      case 'S': return;
      default: ThrowError("Room details must start with a \"#\"");
    }
  }
}

}  // namespace

void ReadSmaugAreaSection(CAreaLoad& load) { load.Header().name = load.String(); }

void ReadSmaugMobilesSection(CAreaLoad& load) {
  ReadVnumRecords(load, ETextRun::Mobiles, "MOB details must start with a \"#\"", [&load](int32_t vnum) {
    CMobile& mobile = load.NewMobile(vnum);
    ReadMobile(load, mobile);
    char letter = load.Letter();
    // Programs are looked for once. The letter returned must be the "#" of the next record, which
    // ReadVnumRecords checks, so a second '>' after the programs ends in its error.
    if (letter != '>') return letter;
    LoadPrograms(load, mobile, mobile.programs);
    return load.Letter();
  });
}

void ReadSmaugObjectsSection(CAreaLoad& load) {
  ReadVnumRecords(load, ETextRun::Objects, "Object details must start with a \"#\"", [&load](int32_t vnum) {
    CMUDObject& object = load.NewObject(vnum);
    // Goes first, because the affects, extra descriptions and programs stand after the fixed
    // fields. The first letter that starts none of them is handed back as the next record's "#".
    ReadObject(load, object);
    // The SMAUG form adds no object parts of its own.
    return ReadObjectParts(load, object, [](CAreaLoad&, CMUDObject&, char) { return false; });
  });
}

void ReadSmaugRoomsSection(CAreaLoad& load) {
  ReadVnumRecords(load, ETextRun::Rooms, "Room details must start with a \"#\"", [&load](int32_t vnum) {
    ReadRoom(load, load.NewRoom(vnum));  // up to and with its "S"
    return load.Letter();
  });
}
