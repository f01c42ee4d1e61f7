/*
 * Gives a program its analysis, label, copying and search; the analyser comes from the document's
 * workspace and the type names from its tables.
 */
#include "model/MUDprogram.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

CMUDprogram::CMUDprogram(CMUDitem& owner)
    : CMUDitem(EItemView::MUDProgram, owner.document, &owner) {}

bool CMUDprogram::Analyse(std::string& error) {
  CProgramAnalyserService* analyser = document.workspace.programAnalyser;
  // False also when no analyser is installed; error is then left untouched.
  return analyser && analyser->Analyse(text, error, vnums);
}

std::string CMUDprogram::GetSummary() const {
  static constexpr std::string_view kSuffix = "_prog";
  std::string type = Tables().List(EList::Program).NameOf(progType, false);
  // The length is tested first, since the subtraction would wrap around for a name shorter than
  // "_prog".
  if (type.size() >= kSuffix.size() && type.compare(type.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    type.resize(type.size() - kSuffix.size());
  return Format("%s %s", type.c_str(), arguments.c_str());
}

void CMUDprogram::CopyFieldsFrom(const CMUDprogram& original) {
  CopyDuplicatedFields(original, *this);
  // Copied along with the table's fields, so the copy needs no new analysis to know its vnums.
  vnums = original.vnums;
}

bool CMUDprogram::Matches(const std::string& search, bool matchCase, ESearchKind kind) const {
  switch (kind) {
    case ESearchKind::Program:
      return TextContains(text, search, matchCase);
    case ESearchKind::Vnum:
      // The vnums its text names do not count as a match.
      return false;
    default:
      return DefaultMatch(search, matchCase, kind);
  }
}
