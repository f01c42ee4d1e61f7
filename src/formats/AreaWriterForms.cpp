#include "formats/AreaWriterForms.h"

#include "platform/Text.h"

std::string OneLineComment(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  line.resize(TrimRight(line).size());
  return line;
}

CAreaFormWriter::CAreaFormWriter(CTarnwickDoc& document, CAreaLines& lines)
    : document_(document), lines_(lines), tables_(document.workspace.tables) {}

void CAreaFormWriter::WritePrograms(const ItemList<CMUDprogram>& programs) {
  if (programs.empty()) return;
  const CValueList& types = tables_.List(EList::Program);
  for (const auto& program : programs) {
    lines_.Line("> %s %s~", types.NameOf(program->progType, false), program->arguments);
    lines_.Line("%s~", program->text);
  }
  lines_.Line("|");
}

std::string CAreaFormWriter::NameOrFirst(const CMUDitem& item, EList list, int32_t value,
                                         const char* label, const char* listWord) {
  bool found = false;
  std::string name = tables_.List(list).NameOf(value, true, &found);
  if (!found) MissingValueWarning(item, label, value, listWord);
  return name;
}

void CAreaFormWriter::MissingValueWarning(const CMUDitem& item, const char* label, int32_t value,
                                          const char* listWord) {
  document_.AddItemWarning(&item, "%s %i not in %s list, defaulting to first one", label, value,
                           listWord);
}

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
  lines_.Line("%s\r\n~", mobile.longDescription);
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

std::string QuotedSpell(const std::string& name) {
  if (name.find('\'') == std::string::npos) return "'" + name + "'";
  if (name.find('"') == std::string::npos) return '"' + name + '"';
  return name;
}

std::string CAreaFormWriter::SpellName(const CMUDObject& object, size_t index, bool noneSwitch) const {
  int32_t value = object.values[index];
  if (value == -1 && !object.spellWords[index].empty()) return object.spellWords[index];
  return document_.SkillNameOf(value, noneSwitch);
}

void CAreaFormWriter::WriteAffectLines(const CAffect& affect) {
  lines_.Line("A");
  lines_.Line("%i %i", affect.location, static_cast<int32_t>(affect.modifier));
}
