// The ROM form: flag sets as letters, coded values by name, armour classes at a tenth of the
// held value; programs only when asked for.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "formats/AreaCodes.h"
#include "formats/AreaWriterForms.h"

namespace {


std::string Letters(int32_t value) { return FlagsToLetters(static_cast<uint32_t>(value)); }

class CRomFormWriter : public CAreaFormWriter {
 public:
  using CAreaFormWriter::CAreaFormWriter;

  void WriteHeader(const CArea& area) override;
  void WriteMobile(const CMobile& mobile) override;
  void WriteObject(const CMUDObject& object) override;
  void WriteRoom(const CRoom& room) override;

 private:
  // A quoted name from a list, with the fallback warning.
  std::string QuotedName(const CMUDitem& item, const char* key, EList list, int32_t value, const char* label,
                         const char* listWord) {
    return QuoteWord(NameAsRead(item, key, list, value, label, listWord));
  }
  // A spell of an object value: empty for -1 (or the name read when it named no spell), else
  // its name in romskill. A value missing from romskill falls back to the first entry, which
  // is written as -1 is when it stands for no spell.
  std::string RomSpellName(const CMUDObject& object, size_t index) {
    int32_t value = object.values[index];
    if (value == -1) return SpellName(object, index, false);
    std::string name = NameOrFirst(object, EList::RomSkill, value, "Skill type", "skill type");
    int32_t named = 0;
    return tables_.List(EList::RomSkill).ValueOf(name, false, named) && named == -1 ? std::string() : name;
  }
  void WriteValues(const CMUDObject& object);
  std::pair<int32_t, int32_t> RomVnumRange(const CArea& area) const;
  void WriteAffects(const CMUDObject& object);
  void WriteProgramsIfSaved(const ItemList<CMUDprogram>& programs) {
    if (options_.saveRomPrograms) {
      WritePrograms(programs);
      return;
    }
    for (const auto& program : programs)
      warnings_.Add(program.get(), "Programs are not saved in ROM areas (see Preferences), program not saved");
  }
};

void CRomFormWriter::WriteHeader(const CArea& area) {
  const auto [low, high] = RomVnumRange(area);
  lines_.Line("#AREA");
  lines_.Line("%s~", area.fileName.empty() ? options_.fileName : area.fileName);
  lines_.Line("%s~", area.name);
  lines_.Line("%s~", area.author);
  lines_.Line("%i %i", low, high);
  lines_.Line("");
}

void CRomFormWriter::WriteMobile(const CMobile& mobile) {
  const CMobile& m = mobile;
  WriteMobileTexts(m);
  lines_.Line("%s~", NameAsRead(m, "race", EList::Race, m.race, "Race", "race"));
  lines_.Line("%s %s %i %i", FlagsToLetters(m.act), FlagsToLetters(m.affectedBy), m.alignment, m.group);
  lines_.Line("%i %i %id%i+%i %id%i+%i %id%i+%i %s", m.level, m.hitroll, m.hitNoDice, m.hitSizeDice, m.hitPlus,
              m.manaNoDice, m.manaSizeDice, m.manaPlus, m.damNoDice, m.damSizeDice, m.damPlus,
              QuotedName(m, "damageType", EList::AttackList, m.damageType, "Attack type", "attack"));
  lines_.Line("%i %i %i %i", m.acPierce / 10, m.acBash / 10, m.acSlash / 10, m.acExotic / 10);
  lines_.Line("%s %s %s %s", FlagsToLetters(m.attacks), FlagsToLetters(m.immune), FlagsToLetters(m.resistant),
              FlagsToLetters(m.susceptible));
  // Names are looked up in line order, so that their warnings come in that order too.
  std::string position = QuotedName(m, "position", EList::Position, m.position, "Position", "position");
  std::string defaultPosition = QuotedName(m, "defaultPosition", EList::Position, m.defaultPosition, "Default position", "position");
  std::string sex = QuotedName(m, "sex", EList::Sex, m.sex, "Sex", "sex");
  lines_.Line("%s %s %s %i", position, defaultPosition, sex, m.gold);
  // The server needs a word here; "0" stands for no material.
  lines_.Line("%s %s %s %s", FlagsToLetters(m.form), FlagsToLetters(m.parts),
              QuotedName(m, "size", EList::Size, m.size, "Size", "size"),
              m.material.empty() ? std::string("0") : QuoteWord(m.material));

  for (const SRemoveMask& remove : RomRemoveMasks())
    if (m.*remove.mask != 0) lines_.Line("F %s %s", remove.word, Letters(m.*remove.mask));
  WriteProgramsIfSaved(m.programs);
}

void CRomFormWriter::WriteObject(const CMUDObject& object) {
  const CMUDObject& o = object;
  WriteObjectTexts(o);
  lines_.Line("%s~", o.material);
  lines_.Line("%s %s %s", QuotedName(o, "itemType", EList::Item, o.itemType, "Item type", "item type"),
              FlagsToLetters(o.extraFlags), FlagsToLetters(o.wearFlags));
  WriteValues(o);
  lines_.Line("%i %i %i %c", o.level, o.weight, o.cost, ConditionLetter(o.condition));
  WriteAffects(o);
  WriteExtraDescriptions(o.extraDescriptions);
  WriteProgramsIfSaved(o.programs);
}

// The range the area owns, as read: widened only to cover items outside it. An area that has
// none yet (new, or read in the SMAUG form) takes the items' range, or without items the
// header's ranges of new vnums. Saving leaves the header as it is.
std::pair<int32_t, int32_t> CRomFormWriter::RomVnumRange(const CArea& area) const {
  int64_t low = INT64_MAX;
  int64_t high = INT64_MIN;
  auto widen = [&low, &high](const auto& list) {
    for (const auto& item : list) {
      low = std::min<int64_t>(low, item->vnum);
      high = std::max<int64_t>(high, item->vnum);
    }
  };
  widen(document_.mobileList);
  widen(document_.objectList);
  widen(document_.roomList);
  bool hasRange = area.romLowVnum != 0 || area.romHighVnum != 0;
  if (low > high) {
    if (hasRange) return {area.romLowVnum, area.romHighVnum};
    return {std::min({area.mobLowVnum, area.objLowVnum, area.roomLowVnum}),
            std::max({area.mobHighVnum, area.objHighVnum, area.roomHighVnum})};
  }
  if (hasRange) {
    low = std::min<int64_t>(low, area.romLowVnum);
    high = std::max<int64_t>(high, area.romHighVnum);
  }
  return {static_cast<int32_t>(low), static_cast<int32_t>(high)};
}

void CRomFormWriter::WriteValues(const CMUDObject& o) {
  const auto& layout = RomValueLayout(o.itemType);
  std::array<std::string, 5> written;
  for (size_t i = 0; i < layout.size(); ++i) {
    const SRomValue& value = layout[i];
    int32_t held = o.values[i];
    switch (value.kind) {
      case ERomValue::Number:
      case ERomValue::LetterNumber: written[i] = std::to_string(held); break;
      case ERomValue::Letters: written[i] = Letters(held); break;
      case ERomValue::Spell: written[i] = QuotedSpell(RomSpellName(o, i)); break;
      case ERomValue::Named: written[i] = QuotedName(o, value.key, value.list, held, value.label, value.listWord); break;
    }
  }
  lines_.Line("%s %s %s %s %s", written[0], written[1], written[2], written[3], written[4]);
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
      warnings_.Add(&object, "Affect kind %i cannot be saved in a ROM area, affect not saved",
                               affect->where);
      continue;
    }
    lines_.Line("F");
    // The server reads the modifier as one number, which a "low&high" pair would break.
    lines_.Line("%c %i %i %s", letter, affect->location, static_cast<int32_t>(affect->modifier),
                FlagsToLetters(affect->bitvector));
  }
}

void CRomFormWriter::WriteRoom(const CRoom& room) {
  const CRoom& r = room;
  WriteRoomTexts(r);
  lines_.Line("0 %s %i", FlagsToLetters(r.flags), r.sector);
  for (const auto& exit : r.exits) {
    // The ROM server knows six directions and stops at a seventh.
    if (exit->direction < 0 || exit->direction >= kRomDirections) {
      warnings_.Add(exit.get(), "Exit direction %i has no ROM counterpart, exit not saved", exit->direction);
      continue;
    }
    WriteExitTexts(*exit);
    lines_.Line("%s %i %i", RomExitLocks(exit->flags), exit->key, exit->toVnum);
  }
  // A room without these lines heals at the server's default rate.
  static const SRoomRomFields kDefaults;
  if (r.healRate != kDefaults.healRate) lines_.Line("H %i", r.healRate);
  if (r.manaRate != kDefaults.manaRate) lines_.Line("M %i", r.manaRate);
  if (!r.clan.empty()) lines_.Line("C %s~", r.clan);
  if (!r.owner.empty()) lines_.Line("O %s~", r.owner);
  WriteExtraDescriptions(r.extraDescriptions);
  WriteProgramsIfSaved(r.programs);
  lines_.Line("S");
}

}  // namespace

std::unique_ptr<CAreaFormWriter> MakeRomFormWriter(const SFormWriterContext& context) {
  return std::make_unique<CRomFormWriter>(context);
}
