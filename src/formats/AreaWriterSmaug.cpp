// The SMAUG form: flag sets as numbers, coded values as numbers, spells by skill name after
// the weight line in areas of version 1.
#include <array>
#include <span>

#include "formats/AreaCodes.h"
#include "formats/AreaWriterForms.h"
#include "tables/ItemTypes.h"

namespace {

// A flag set the SMAUG form reads as one 32-bit number: its low 32 bits, all a file holds. The
// form's "low&high" pair would stop the reader, or end the scan of the line it stands on.
std::string LowWord(uint64_t flags) { return FlagsToNumberText(flags & 0xFFFFFFFFu); }

class CSmaugFormWriter : public CAreaFormWriter {
 public:
  using CAreaFormWriter::CAreaFormWriter;

  void WriteHeader(const CArea& area) override;
  void WriteMobile(const CMobile& mobile) override;
  void WriteObject(const CMUDObject& object) override;
  void WriteRoom(const CRoom& room) override;

 private:
  int32_t Version() const { return document_.areaHeader ? document_.areaHeader->version : 0; }
};

void CSmaugFormWriter::WriteHeader(const CArea& area) {
  lines_.Line("#AREA %s~", area.name);
  lines_.Line("");
  if (area.version != 0) {
    lines_.Line("#VERSION %i", area.version);
    lines_.Line("");
    lines_.Line("#CLIMATE %i %i %i", area.climateTemperature, area.climatePrecipitation, area.climateWind);
    lines_.Line("");
    for (const std::string& neighbor : area.neighbors) lines_.Line("#NEIGHBOR %s~", neighbor);
    if (!area.neighbors.empty()) lines_.Line("");
  }
  lines_.Line("#AUTHOR %s~", area.author);
  lines_.Line("");
  lines_.Line("#RANGES");
  lines_.Line("%i %i %i %i", area.lowSoftRange, area.highSoftRange, area.lowHardRange, area.highHardRange);
  lines_.Line("$");
  lines_.Line("");
  // Without a message the server prints its own; "#RESETMSG ~" would make it print an empty line.
  if (!area.resetMessage.empty()) {
    lines_.Line("#RESETMSG %s~", area.resetMessage);
    lines_.Line("");
  }
  lines_.Line("#FLAGS");
  lines_.Line("%s %i", LowWord(area.flags), area.resetFrequency);
  lines_.Line("");
  lines_.Line("#ECONOMY %i %i", area.highEconomy, area.lowEconomy);
  lines_.Line("");
}

void CSmaugFormWriter::WriteMobile(const CMobile& mobile) {
  const CMobile& m = mobile;
  WriteMobileTexts(m);
  // A mobile read as simple stays simple while it can: for a complex mobile the server reads
  // languages 0 as "common", for a simple one as every language.
  bool simple = m.smaugSimple && HoldsSimpleMobileFields(m);
  lines_.Line("%s %s %i %c", FlagsToNumberText(m.act), FlagsToNumberText(m.affectedBy), m.alignment,
              simple ? 'S' : 'C');
  lines_.Line("%i %i %i %id%i+%i %id%i+%i", m.level, m.thac0, m.armorClass, m.hitNoDice, m.hitSizeDice,
              m.hitPlus, m.damNoDice, m.damSizeDice, m.damPlus);
  lines_.Line("%i %i", m.gold, m.exp);
  lines_.Line("%i %i %i", m.position, m.defaultPosition, m.sex);
  if (simple) {
    WritePrograms(m.programs);
    return;
  }
  lines_.Line("%i %i %i %i %i %i %i", m.strength, m.intelligence, m.wisdom, m.dexterity, m.constitution,
              m.charisma, m.luck);
  lines_.Line("%i %i %i %i %i", m.savePoisonDeath, m.saveWand, m.saveParaPetri, m.saveBreath,
              m.saveSpellStaff);
  lines_.Line("%i %i %i %i %s %s %i", m.race, m.mobClass, m.height, m.weight, LowWord(m.speaks),
              LowWord(m.speaking), m.numAttacks);
  lines_.Line("%i %i %s %s %s %s %s %s", m.hitroll, m.damroll, LowWord(m.parts), LowWord(m.resistant),
              LowWord(m.immune), LowWord(m.susceptible), FlagsToNumberText(m.attacks),
              FlagsToNumberText(m.defenses));
  WritePrograms(m.programs);
}

void CSmaugFormWriter::WriteObject(const CMUDObject& object) {
  const CMUDObject& o = object;
  WriteObjectTexts(o);
  lines_.Line("%s~", o.actionDescription);
  lines_.Line("%i %s %s %i", o.itemType, FlagsToNumberText(o.extraFlags), LowWord(o.wearFlags), o.layers);

  // In version 1 areas spells stand as -1 among the values and by name after the weight line.
  // Only version 1 is read that way, so other versions keep the slot numbers in the values:
  // names written there would not read back and the spells would be lost.
  bool spellsByName = Version() == 1;
  std::span<const int> spellValues =
      spellsByName ? SpellValueIndexes(EAreaType::Smaug, o.itemType) : std::span<const int>();
  std::array<int32_t, 6> values = o.values;
  for (int index : spellValues) values[static_cast<size_t>(index)] = -1;
  if (values[4] == 0 && values[5] == 0)
    lines_.Line("%i %i %i %i", values[0], values[1], values[2], values[3]);
  else
    lines_.Line("%i %i %i %i %i %i", values[0], values[1], values[2], values[3], values[4], values[5]);
  lines_.Line("%i %i %i", o.weight, o.cost, o.rent);
  if (!spellValues.empty()) {
    std::string names;
    for (int index : spellValues) {
      if (!names.empty()) names += ' ';
      names += QuotedSpell(SpellName(o, static_cast<size_t>(index), true));
    }
    lines_.Line("%s", names);
  }

  WriteExtraDescriptions(o.extraDescriptions);
  for (const auto& affect : o.affects) {
    // ROM's flag affects (immunities and the like) have no line in this form.
    if (affect->where != 1) {
      warnings_.Add(affect.get(), "Affect kind %i has no SMAUG counterpart, affect not saved", affect->where);
      continue;
    }
    WriteAffectLines(*affect);
  }
  WritePrograms(o.programs);
}

void CSmaugFormWriter::WriteRoom(const CRoom& room) {
  const CRoom& r = room;
  WriteRoomTexts(r);
  // The SMAUG reader refuses a sector missing from its list (the ROM form takes any number),
  // so such a sector is written as the list's first one.
  int32_t sector = r.sector;
  const CValueList& sectors = tables_.List(EList::Sector);
  if (!sectors.Contains(sector)) {
    MissingValueWarning(r, "Sector", sector, "sector");
    sector = sectors.Empty() ? 0 : sectors.Entries().front().value;
  }
  lines_.Line("0 %s %i %i %i %i", LowWord(r.flags), sector, r.teleDelay, r.teleVnum, r.tunnel);
  for (const auto& exit : r.exits) {
    WriteExitTexts(*exit);
    lines_.Line("%s %i %i %i", LowWord(exit->flags), exit->key, exit->toVnum, exit->distance);
  }
  WriteExtraDescriptions(r.extraDescriptions);
  for (const auto& map : r.roomMaps) {
    lines_.Line("M %i %i %i %c", map->mapVnum, map->x, map->y, map->entry);
  }
  WritePrograms(r.programs);
  lines_.Line("S");
}

}  // namespace

std::unique_ptr<CAreaFormWriter> MakeSmaugFormWriter(const SFormWriterContext& context) {
  return std::make_unique<CSmaugFormWriter>(context);
}
