/*
 * Writes the parts of an area file that the SMAUG and ROM forms share: the opening texts of
 * mobiles, objects, rooms and exits, and their programs, extra descriptions and affects. Text goes
 * out through lines_, in the order of the calls, so a caller has to call these methods in the
 * order the file needs. Numbers become words through tables_, or through the server's skill data
 * for SMAUG spells. A word kept from the file is preferred where reading it again would give the
 * same value. A value that cannot be written as it stands does not stop the save: a fallback is
 * written or the program is left out, mostly with a warning.
 */
#include "formats/AreaWriterForms.h"

#include "model/KeptWords.h"
#include "platform/Text.h"
#include "serverdata/ServerTables.h"

std::string OneLineComment(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Skipping the CR of a CR LF pair makes the pair one space, so "a\r\nb" gives "a b"; a lone CR
    // or LF gives a space of its own.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  // Trimming comes last, so that a line break at the end of the text, by now a space, goes too.
  line.resize(TrimRight(line).size());
  return line;
}

CAreaFormWriter::CAreaFormWriter(const SFormWriterContext& context)
    : document_(context.document),
      options_(context.options),
      lines_(context.lines),
      warnings_(context.warnings),
      tables_(context.tables) {}

void CAreaFormWriter::WritePrograms(const ItemList<CMUDprogram>& programs) {
  const CValueList& types = tables_.List(EList::Program);
  bool written = false;
  for (const auto& program : programs) {
    // The reader refuses in_file_prog (0) and types missing from the list.
    if (program->progType == 0 || !types.Contains(program->progType)) {
      warnings_.Add(program.get(), "Program type %i cannot be read back, program not saved",
                               program->progType);
      continue;
    }
    lines_.Line("> %s %s~", types.NameOf(program->progType, false), program->arguments);
    lines_.Line("%s~", program->text);
    written = true;
  }
  // The closing bar follows only a program that was written; an empty list, or one whose programs
  // were all skipped, adds no line.
  if (written) lines_.Line("|");
}

// The name is returned even when the value is missing from the list, so the caller still has a
// word to write; the warning tells the user that the value changed.
std::string CAreaFormWriter::NameOrFirst(const CMUDitem& item, EList list, int32_t value,
                                         const char* label, const char* listWord) {
  bool found = false;
  std::string name = tables_.List(list).NameOf(value, true, &found);
  if (!found) MissingValueWarning(item, label, value, listWord);
  return name;
}

std::string CAreaFormWriter::NameAsRead(const CMUDitem& item, const char* key, EList list, int32_t value,
                                        const char* label, const char* listWord) {
  const CKeptWords* kept = KeptWordsOf(item);
  const std::string* word = kept ? kept->WordFor(key, value) : nullptr;
  // The kept word is tested against the tables of the form being written, so a spelling from the
  // other form is dropped if it means something else here. Using it skips the missing value
  // warning.
  if (word && ReadsBackAs(list, *word, value)) return *word;
  return NameOrFirst(item, list, value, label, listWord);
}

// The ROM form finds a word by the start of a name and reads a word its tables lack as 0 (a
// special it cannot find stops the reader); the SMAUG form names only specials, in full.
bool CAreaFormWriter::ReadsBackAs(EList list, const std::string& word, int32_t value) const {
  int32_t read = 0;
  bool rom = IsRom();
  // In ROM form an unknown word for an item flag of value 0 is kept, since it reads as 0 again;
  // for value 3 it is refused and the table's name is written.
  if (!tables_.List(list).ValueOf(word, rom, read)) return rom && list != EList::Special && value == 0;
  return read == value;
}

void CAreaFormWriter::MissingValueWarning(const CMUDitem& item, const char* label, int32_t value,
                                          const char* listWord) {
  warnings_.Add(&item, "%s %i not in %s list, defaulting to first one", label, value,
                           listWord);
}

// A direction missing from the table becomes 0, and each call warns again, so call it once for
// each exit written.
int32_t CAreaFormWriter::WrittenDirection(const CExit& exit) {
  if (tables_.List(EList::Direction).Contains(exit.direction)) return exit.direction;
  MissingValueWarning(exit, "Exit direction", exit.direction, "direction");
  return 0;
}

void CAreaFormWriter::WriteExtraDescriptions(const ItemList<CExtraDescription>& descriptions) {
  for (const auto& extra : descriptions) {
    lines_.Line("E");
    lines_.Line("%s~", extra->keywords);
    lines_.Line("%s~", extra->description);
  }
}

void CAreaFormWriter::WriteMobileTexts(const CMobile& mobile) {
  lines_.Line("#%i", mobile.vnum);
  lines_.Line("%s~", mobile.name);
  lines_.Line("%s~", mobile.shortDescription);
  // The flag puts the tilde on a line of its own, keeping the line break that ends the
  // description.
  lines_.Line(mobile.longDescriptionEndsLine ? "%s\r\n~" : "%s~", mobile.longDescription);
  lines_.Line("%s~", mobile.description);
}

void CAreaFormWriter::WriteObjectTexts(const CMUDObject& object) {
  lines_.Line("#%i", object.vnum);
  lines_.Line("%s~", object.name);
  lines_.Line("%s~", object.shortDescription);
  lines_.Line("%s~", object.longDescription);
}

void CAreaFormWriter::WriteRoomTexts(const CRoom& room) {
  lines_.Line("#%i", room.vnum);
  lines_.Line("%s~", room.name);
  lines_.Line("%s~", room.description);
}

void CAreaFormWriter::WriteExitTexts(const CExit& exit) {
  lines_.Line("D%i", WrittenDirection(exit));
  lines_.Line("%s~", exit.description);
  lines_.Line("%s~", exit.keywords);
}

// A name holding an apostrophe, such as giant's, gets double quotes so that the apostrophe does
// not end it early; a name with both kinds of quote is returned bare.
std::string QuotedSpell(const std::string& name) {
  if (name.find('\'') == std::string::npos) return "'" + name + "'";
  if (name.find('"') == std::string::npos) return '"' + name + '"';
  return name;
}

bool CAreaFormWriter::ReadsAsSpell(const std::string& word) const {
  if (IsRom()) {
    int32_t value = 0;
    return tables_.List(EList::RomSkill).ValueOf(word, true, value);
  }
  const CServerTables& skills = document_.workspace.serverData;
  return !skills.skills.empty() && skills.FindSkillSlot(word) != -1;
}

std::string CAreaFormWriter::SpellName(const CMUDObject& object, size_t index, bool noneSwitch) {
  int32_t value = object.values[index];
  const std::string& word = object.spellWords[index];
  // A value of -1 means no spell, and the word beside it is the one that was not recognised; it is
  // written back unchanged as long as it still names no spell.
  if (value == -1 && !word.empty()) {
    if (!ReadsAsSpell(word)) return word;
    // Read in this form (a name kept from the other form, or a table changed since) it would
    // become a spell.
    warnings_.Add(&object, "Spell name \"%s\" would read back as a spell, written as none",
                             word.c_str());
  }
  return SkillNameOf(value, noneSwitch);
}

std::string CAreaFormWriter::SkillNameOf(int32_t value, bool noneSwitch) const {
  std::string none = noneSwitch ? "NONE" : "";
  if (!IsRom()) return document_.workspace.serverData.SkillNameOfSlot(value, noneSwitch);
  if (value == -1) return none;
  bool found = false;
  std::string name = tables_.List(EList::RomSkill).NameOf(value, false, &found);
  // A ROM value missing from the skill list is written as none, without a warning.
  return found ? name : none;
}

void CAreaFormWriter::WriteAffectLines(const CAffect& affect) {
  lines_.Line("A");
  lines_.Line("%i %i", affect.location, static_cast<int32_t>(affect.modifier));
}
