// The program blocks of mobiles, objects and rooms, in both forms.
#include "analysis/ProgramAnalyser.h"
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"

namespace {

// The program type that names a program kept in another file; never held by a program.
constexpr int32_t kInFileProgram = 0;

void ReadProgram(CAreaLoad& load, CMUDitem& owner, CMUDprogram& program) {
  std::string type = load.Word();
  if (!load.tables.List(EList::Program).ValueOf(type, false, program.progType))
    ThrowError("Unknown program type %s in MOB program", type.c_str());
  if (program.progType == kInFileProgram) ThrowError("Have not implemented IN_FILE_PROG just now");
  program.arguments = load.String();
  load.DiscardRestOfLine();
  program.sourceLine = load.ItemLine();  // the text starts on the next line
  program.text = load.Text();
  load.DiscardRestOfLine();
  std::string error;
  if (AnalyseProgram(load.ProgramLookups(), program.text, error, program.vnums))
    load.Warning("%s: %s", owner.GetSummary().c_str(), error.c_str());
}

}  // namespace

void LoadPrograms(CAreaLoad& load, CMUDitem& owner, ItemList<CMUDprogram>& programs) {
  for (;;) {
    ReadProgram(load, owner, *programs.emplace_back(std::make_unique<CMUDprogram>(owner)));
    char letter = load.Letter();
    if (letter == '|') {
      load.DiscardRestOfLine();
      return;
    }
    if (letter != '>') ThrowError("MOB program must be followed by \">\" or \"|\"");
  }
}
