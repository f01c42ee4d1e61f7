// The ROM form: flag sets as letters, coded values by name, armour classes at a tenth of the
// held value; programs only when asked for.
#include <algorithm>
#include <array>
#include <string>

#include "formats/AreaWriterForms.h"

namespace {

// The condition letter: the first row whose lower bound the condition reaches.
char ConditionLetter(int32_t condition) {
  struct SConditionLetter {
    int32_t from;
    char letter;
  };
  static constexpr SConditionLetter kLetters[] = {{100, 'P'}, {90, 'G'}, {75, 'A'}, {50, 'W'},
                                                  {25, 'D'},  {10, 'B'}};
  for (const SConditionLetter& row : kLetters)
    if (condition >= row.from) return row.letter;
  return 'R';
}

// The letter of a flag affect's kind; 0 for kinds the reader cannot take back.
char FlagAffectLetter(int32_t where) {
  switch (where) {
    case 0:
      return 'A';
    case 2:
      return 'I';
    case 3:
      return 'R';
    case 4:
      return 'V';
    default:
      return 0;
  }
}

// The door locks the reader turns back into these exact flags; other flags stand as a number.
std::string ExitLocks(uint64_t flags) {
  static constexpr uint64_t kLockFlags[] = {1, 33, 65, 97};
  for (size_t lock = 0; lock < std::size(kLockFlags); ++lock)
    if (flags == kLockFlags[lock]) return std::to_string(lock + 1);
  return FlagsToNumberText(flags);
}

std::string Letters(int32_t value) { return FlagsToLetters(static_cast<uint32_t>(value)); }

class CRomFormWriter : public CAreaFormWriter {
 public:
  CRomFormWriter(CTarnwickDoc& document, CAreaLines& lines, bool savePrograms)
      : CAreaFormWriter(document, lines), savePrograms_(savePrograms) {}

  void WriteHeader(CArea& area) override;
  void WriteMobile(CMobile& mobile) override;
  void WriteObject(CMUDObject& object) override;
  void WriteRoom(CRoom& room) override;

 private:
  // A quoted name from a list, with the fallback warning.
  std::string QuotedName(const CMUDitem& item, EList list, int32_t value, const char* label,
                         const char* listWord) {
    return QuoteWord(NameOrFirst(item, list, value, label, listWord));
  }
  // A spell of an object value: empty for -1, else its name in romskill.
  std::string SpellName(const CMUDObject& object, int32_t value) {
    if (value == -1) return "";
    return NameOrFirst(object, EList::RomSkill, value, "Skill type", "skill type");
  }
  void WriteValues(const CMUDObject& object);
  void WriteAffects(const CMUDObject& object);
  void WriteProgramsIfSaved(const ItemList<CMUDprogram>& programs) {
    if (savePrograms_) WritePrograms(programs);
  }

  bool savePrograms_;
};

void CRomFormWriter::WriteHeader(CArea& area) {
  if (area.fileName.empty()) area.fileName = document_.title;
  area.romLowVnum = std::min({area.mobLowVnum, area.objLowVnum, area.roomLowVnum});
  area.romHighVnum = std::max({area.mobHighVnum, area.objHighVnum, area.roomHighVnum});
  lines_.Line("#AREA");
  lines_.Line("%s~", area.fileName);
  lines_.Line("%s~", area.name);
  lines_.Line("%s~", area.author);
  lines_.Line("%i %i", area.romLowVnum, area.romHighVnum);
  lines_.Line("");
}

void CRomFormWriter::WriteMobile(CMobile& mobile) {
  const CMobile& m = mobile;
  WriteMobileTexts(m);
  lines_.Line("%s~", NameOrFirst(m, EList::Race, m.race, "Race", "race"));
  lines_.Line("%s %s %i %i", FlagsToLetters(m.act), FlagsToLetters(m.affectedBy), m.alignment, m.group);
  lines_.Line("%i %i %id%i+%i %id%i+%i %id%i+%i %s", m.level, m.hitroll, m.hitNoDice, m.hitSizeDice, m.hitPlus,
              m.manaNoDice, m.manaSizeDice, m.manaPlus, m.damNoDice, m.damSizeDice, m.damPlus,
              QuotedName(m, EList::AttackList, m.damageType, "Attack type", "attack"));
  lines_.Line("%i %i %i %i", m.acPierce / 10, m.acBash / 10, m.acSlash / 10, m.acExotic / 10);
  lines_.Line("%s %s %s %s", FlagsToLetters(m.attacks), FlagsToLetters(m.immune), FlagsToLetters(m.resistant),
              FlagsToLetters(m.susceptible));
  // Names are looked up in line order, so that their warnings come in that order too.
  std::string position = QuotedName(m, EList::Position, m.position, "Position", "position");
  std::string defaultPosition = QuotedName(m, EList::Position, m.defaultPosition, "Default position", "position");
  std::string sex = QuotedName(m, EList::Sex, m.sex, "Sex", "sex");
  lines_.Line("%s %s %s %i", position, defaultPosition, sex, m.gold);
  if (mobile.material.empty()) mobile.material.assign(1, '0');
  lines_.Line("%s %s %s %s", FlagsToLetters(m.form), FlagsToLetters(m.parts),
              QuotedName(m, EList::Size, m.size, "Size", "size"), QuoteWord(m.material));

  struct SRemoveLine {
    const char* pattern;
    int32_t mask;
  };
  const SRemoveLine removeLines[] = {{"F act %s", m.removeAct}, {"F aff %s", m.removeAffected},
                                     {"F off %s", m.removeOff}, {"F imm %s", m.removeImm},
                                     {"F res %s", m.removeRes}, {"F vul %s", m.removeVuln},
                                     {"F for %s", m.removeForm}, {"F par %s", m.removeParts}};
  for (const SRemoveLine& remove : removeLines)
    if (remove.mask != 0) lines_.Line(remove.pattern, Letters(remove.mask));
  WriteProgramsIfSaved(m.programs);
}

void CRomFormWriter::WriteObject(CMUDObject& object) {
  const CMUDObject& o = object;
  WriteObjectTexts(o);
  lines_.Line("%s~", o.material);
  lines_.Line("%s %s %s", QuotedName(o, EList::Item, o.itemType, "Item type", "item type"),
              FlagsToLetters(o.extraFlags), FlagsToLetters(o.wearFlags));
  WriteValues(o);
  lines_.Line("%i %i %i %c", o.level, o.weight, o.cost, ConditionLetter(o.condition));
  WriteAffects(o);
  WriteExtraDescriptions(o.extraDescriptions);
  WriteProgramsIfSaved(o.programs);
}

void CRomFormWriter::WriteValues(const CMUDObject& o) {
  const std::array<int32_t, 6>& v = o.values;
  switch (o.itemType) {
    case 2:
    case 10:
    case 26:
    {
      std::array<std::string, 4> spells;
      for (size_t i = 0; i < spells.size(); ++i) spells[i] = SpellName(o, v[i + 1]);
      lines_.Line("%i '%s' '%s' '%s' '%s'", v[0], spells[0], spells[1], spells[2], spells[3]);
      break;
    }
    case 3:
    case 4:
      lines_.Line("%i %i %i '%s' %i", v[0], v[1], v[2], SpellName(o, v[3]), v[4]);
      break;
    case 5:
    {
      std::string weapon = QuotedName(o, EList::Weapon, v[0], "Weapon type", "weapon type");
      std::string attack = QuotedName(o, EList::AttackList, v[3], "Attack type", "attack type");
      lines_.Line("%s %i %i %s %s", weapon, v[1], v[2], attack, Letters(v[4]));
      break;
    }
    case 15:
      lines_.Line("%i %s %i %i %i", v[0], Letters(v[1]), v[2], v[3], v[4]);
      break;
    case 17:
    case 25:
      lines_.Line("%i %i %s %i %i", v[0], v[1], QuotedName(o, EList::Liquid, v[2], "Liquid type", "liquid type"),
                  v[3], v[4]);
      break;
    default:
      lines_.Line("%i %i %i %i %i", v[0], v[1], v[2], v[3], v[4]);
      break;
  }
}

void CRomFormWriter::WriteAffects(const CMUDObject& object) {
  for (const auto& affect : object.affects) {
    if (affect->where == 1) {
      WriteAffectLines(*affect);
      continue;
    }
    char letter = FlagAffectLetter(affect->where);
    if (letter == 0) {
      // No letter of the ROM form reads back as this kind: leave the affect out rather than
      // write a file that cannot be opened again.
      document_.AddItemWarning(&object, "Affect kind %i cannot be saved in a ROM area, affect not saved",
                               affect->where);
      continue;
    }
    lines_.Line("F");
    lines_.Line("%c %i %s %s", letter, affect->location, FlagsToNumberText(static_cast<uint64_t>(affect->modifier)),
                FlagsToLetters(affect->bitvector));
  }
}

void CRomFormWriter::WriteRoom(CRoom& room) {
  const CRoom& r = room;
  WriteRoomTexts(r);
  lines_.Line("0 %s %i", FlagsToLetters(r.flags), r.sector);
  for (const auto& exit : r.exits) {
    WriteExitTexts(*exit);
    lines_.Line("%s %i %i", ExitLocks(exit->flags), exit->key, exit->toVnum);
  }
  if (r.healRate != 0) lines_.Line("H %i", r.healRate);
  if (r.manaRate != 0) lines_.Line("M %i", r.manaRate);
  if (!r.clan.empty()) lines_.Line("C %s~", r.clan);
  if (!r.owner.empty()) lines_.Line("O %s~", r.owner);
  WriteExtraDescriptions(r.extraDescriptions);
  WriteProgramsIfSaved(r.programs);
  lines_.Line("S");
}

}  // namespace

std::unique_ptr<CAreaFormWriter> MakeRomFormWriter(CTarnwickDoc& document, CAreaLines& lines,
                                                   bool savePrograms) {
  return std::make_unique<CRomFormWriter>(document, lines, savePrograms);
}
