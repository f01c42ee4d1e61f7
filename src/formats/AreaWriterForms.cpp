#include "formats/AreaWriterForms.h"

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
