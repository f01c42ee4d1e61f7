// The skills file: "#SKILL" records of keyword lines, ended by "#END".
#include <array>
#include <iterator>

#include "serverdata/RecordFields.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/TableFile.h"
#include "tables/Tables.h"

namespace {

// In the order the writer writes them.
constexpr SRecordField<CSkill> kSkillFields[] = {
    TextField("Name", &CSkill::name, EWrite::Always),
    {"Type", EFieldKind::SkillType},
    NumberField("Flags", &CSkill::flags, EWrite::Always),
    NumberField("Guild", &CSkill::guild),
    NumberField("Target", &CSkill::target),
    NumberField("Minpos", &CSkill::minimumPosition),
    NumberField("Slot", &CSkill::slot),
    NumberField("Mana", &CSkill::mana),
    NumberField("Rounds", &CSkill::rounds),
    WordField("Code", &CSkill::code),
    TextField("Dammsg", &CSkill::damageMessage, EWrite::Always),
    TextField("Wearoff", &CSkill::wearOffMessage),
    TextField("Teachers", &CSkill::teachers),
    TextField("Hitchar", &CSkill::hitChar),
    TextField("Hitvict", &CSkill::hitVict),
    TextField("Hitroom", &CSkill::hitRoom),
    TextField("Hitdest", &CSkill::hitDest),
    TextField("Misschar", &CSkill::missChar),
    TextField("Missvict", &CSkill::missVict),
    TextField("Missroom", &CSkill::missRoom),
    TextField("Dice", &CSkill::dice),
    NumberField("Participants", &CSkill::participants),
    TextField("Components", &CSkill::components),
    TextField("Immchar", &CSkill::immChar),
    TextField("Immroom", &CSkill::immRoom),
    TextField("Immvict", &CSkill::immVict),
    TextField("Diechar", &CSkill::dieChar),
    TextField("Dieroom", &CSkill::dieRoom),
    TextField("Dievict", &CSkill::dieVict),
    {"Affect", EFieldKind::SkillAffect},
    NumberField("Value", &CSkill::value),
    NumberField("Minlevel", &CSkill::minimumLevel, EWrite::Always),
    NumberField("Difficulty", &CSkill::difficulty),
    NumberField("Info", &CSkill::info),
    NumberField("Range", &CSkill::range),
    NumberField("Saves", &CSkill::saves),
    {"Race", EFieldKind::RaceLevels},
    {"Class", EFieldKind::ClassLevels},
};

// One more than the 12 letters of Participants, the longest keyword, so its number still stands
// apart. A longer keyword needs a wider column.
constexpr int kValueColumn = 13;
// Race and Affect lines start their values one column before the others; Class lines use
// kValueColumn.
constexpr int kRaceColumn = 12;
constexpr int kAffectColumn = 12;

// The type words the reader knows, the server's and the two more the writer writes; any other
// word is type 0.
struct STypeWord {
  const char* word;
  ESkillType type;
};
// Race and Racial both give type 6, so either spelling loads as the same type.
constexpr STypeWord kTypeWords[] = {
    {"Spell", kSkillTypeSpell},   {"Skill", kSkillTypeSkill}, {"Weapon", kSkillTypeWeapon},
    {"Tongue", kSkillTypeTongue}, {"Herb", kSkillTypeHerb},   {"Race", kSkillTypeRace},
    {"Racial", kSkillTypeRace},   {"Disease", kSkillTypeDisease},
};

// The comparison is exact, case included: "Spell" gives 1, while "spell" matches no row and gives
// 0.
int32_t SkillTypeOfWord(const std::string& word) {
  for (const STypeWord& entry : kTypeWords)
    if (word == entry.word) return entry.type;
  return kSkillTypeUnknown;
}

// The `skilltype` name with its first letter in upper case; "Unknown=%i" outside the list.
std::string SkillTypeWord(int32_t type, const CTables& tables) {
  std::string name = tables.List(EList::SkillType).NameOf(type, false);
  // The upper-case letter matters for reading back, since SkillTypeOfWord knows only words that
  // begin with one. An empty name has no letter to change.
  if (!name.empty()) name[0] = ToUpperChar(name[0]);
  return name;
}

// Class and race lines: index, level, adept; an index outside the table changes nothing.
void ReadLevels(CTextReader& reader, std::span<int32_t> levels, std::span<int32_t> adepts) {
  // All three numbers are taken before the index is checked. Returning sooner would leave the rest
  // of the line in the reader, to be mistaken for the next keyword.
  int32_t index = reader.ReadNumber(false);
  int32_t level = reader.ReadNumber(false);
  int32_t adept = reader.ReadNumber(false);
  // With 8 classes or races the valid indexes are 0 to 7. The negative test comes first because
  // the cast would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return;
  levels[static_cast<size_t>(index)] = level;
  adepts[static_cast<size_t>(index)] = adept;
}

// Writes one line for each index whose level or adept is not 0; index 3 with level 10 and adept 95
// gives "3 10 95" after the keyword. Skipped pairs read back as 0 because a new skill's arrays
// start zeroed.
void WriteLevels(CTextWriter& writer, const char* keyword, int column, std::span<const int32_t> levels,
                 std::span<const int32_t> adepts) {
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] != 0 || adepts[i] != 0)
      writer.WriteLine(KeywordColumn(keyword, column) + Format("%zu %d %d", i, levels[i], adepts[i]));
}

// Called by ReadRecordFields after it has taken the keyword, so each case starts at the first
// value and must consume exactly the values its line holds.
void ReadSpecial(const SRecordField<CSkill>& field, CTextReader& reader, CSkill& skill) {
  switch (field.kind) {
    case EFieldKind::SkillType: skill.type = SkillTypeOfWord(reader.ReadWord()); break;
    // The order of these reads must match the order WriteSpecial writes. Each Affect line appends
    // one entry, so repeated lines build the list in file order.
    case EFieldKind::SkillAffect: {
      CSkillAffect affect;
      affect.duration = reader.ReadWord();
      affect.location = reader.ReadNumber(false);
      affect.modifier = reader.ReadWord();
      affect.bitVector = reader.ReadNumber(false);
      skill.affects.push_back(std::move(affect));
      break;
    }
    case EFieldKind::RaceLevels: ReadLevels(reader, skill.raceLevels, skill.raceAdepts); break;
    case EFieldKind::ClassLevels: ReadLevels(reader, skill.classLevels, skill.classAdepts); break;
    // Text, word and number fields are handled in ReadRecordFields and do not reach this switch.
    default: break;
  }
}

// Called once for each special row of kSkillFields, whatever the skill holds, so each case decides
// for itself how many lines to write, possibly none.
void WriteSpecial(const SRecordField<CSkill>& field, CTextWriter& writer, const CSkill& skill,
                  const CTables& tables) {
  switch (field.kind) {
    case EFieldKind::SkillType:
      writer.WriteLine(KeywordColumn(field.keyword, kValueColumn) + SkillTypeWord(skill.type, tables));
      break;
    case EFieldKind::SkillAffect:
      // One table row yields a line per affect: duration l*2, location 18, modifier 5 and bit
      // vector 0 are written as 'l*2' 18 '5' 0. The quotes keep an empty duration or modifier
      // visible as a value of its own.
      for (const CSkillAffect& affect : skill.affects)
        writer.WriteLine(KeywordColumn(field.keyword, kAffectColumn) + "'" + affect.duration + "' " +
                         std::to_string(affect.location) + " '" + affect.modifier + "' " +
                         std::to_string(affect.bitVector));
      break;
    case EFieldKind::RaceLevels:
      WriteLevels(writer, field.keyword, kRaceColumn, skill.raceLevels, skill.raceAdepts);
      break;
    case EFieldKind::ClassLevels:
      WriteLevels(writer, field.keyword, kValueColumn, skill.classLevels, skill.classAdepts);
      // Class is the last row of kSkillFields, which puts these lines right before "End". A row
      // added after it would be written behind them, so this loop would have to move to the new
      // last row. It runs even for a skill without class levels.
      for (const std::string& line : skill.unknownLines) writer.WriteLine(line);
      break;
    default: break;
  }
}

// A keyword the table does not know: the server reports it and reads on, so the line is
// kept for the writer with a warning.
void ReadSkill(CTextReader& reader, CSkill& skill, std::vector<std::string>& warnings) {
  ReadRecordFields<CSkill>(reader, kSkillFields, skill, ReadSpecial,
                           [&warnings](const std::string& keyword, CTextReader& in, CSkill& record) {
                             // The keyword has already left the reader, so the line is put
                             // together again from it and the rest. Taking the rest also lets the
                             // next read start at a new keyword.
                             std::string line = keyword;
                             std::string rest = in.ReadRestOfLine();
                             // The blank is added only when something follows, so a lone keyword
                             // is kept without a trailing blank.
                             if (!rest.empty()) line += " " + rest;
                             warnings.push_back(Format("[line %ld] \"%s\" - No match: %s", in.LineNumber(),
                                                       in.LastLine().c_str(), keyword.c_str()));
                             record.unknownLines.push_back(std::move(line));
                           });
}

// WriteRecordFields hands its callback only field, writer and record; the lambda adds the tables,
// which SkillTypeWord needs to name the type.
void WriteSkill(CTextWriter& writer, const CSkill& skill, const CTables& tables) {
  WriteRecordFields<CSkill>(writer, "SKILL", kSkillFields, skill, kValueColumn,
                            [&tables](const SRecordField<CSkill>& field, CTextWriter& out, const CSkill& record) {
                              WriteSpecial(field, out, record, tables);
                            });
}

// Binds the skills members of CServerTables to the record functions above. ReadSkill and
// WriteSkill must keep the same parameters as their command and social counterparts, because all
// three descriptions share one template.
const STableFile<CSkill> kSkillsFile = {
    "skills", "Skills", "SKILL", "Skills table files (*.dat)|*.dat||",
    &CServerTables::skills, &CServerTables::skillsChanged, &CServerTables::skillsLineEnds, &CServerTables::SortSkills,
    ReadSkill, WriteSkill,
};

}  // namespace

// This and the four functions below only pass kSkillsFile on, so loading, writing, saving and
// closing work from the same description.
bool LoadSkillsFile(CServerDataContext& workspace, const std::string& path) {
  return LoadTableFile(workspace, kSkillsFile, path);
}
bool AskAndLoadSkillsFile(CServerDataContext& workspace) { return AskAndLoadTableFile(workspace, kSkillsFile); }
bool WriteSkillsFile(CServerDataContext& workspace, const std::string& path) {
  return WriteTableFile(workspace, kSkillsFile, path);
}
ESaveResult SaveSkillsFile(CServerDataContext& workspace) { return SaveTableFile(workspace, kSkillsFile); }
bool CloseSkillsFile(CServerDataContext& workspace) { return CloseTableFile(workspace, kSkillsFile); }
