#include "model/MUDprogram.h"

#include "model/FieldTable.h"
#include "model/ItemFormView.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

CMUDprogram::CMUDprogram(CMUDitem& owner)
    : CMUDitem(EItemView::MUDProgram, owner.document, &owner) {}

bool CMUDprogram::Analyse(std::string& error) {
  CProgramAnalyserService* analyser = document.workspace.programAnalyser;
  return analyser && analyser->Analyse(text, error, vnums);
}

void CMUDprogram::AttachToView(CTreeHost& tree, CItemFormView& view) {
  view.AttachProgram(tree, *this);
}

std::string CMUDprogram::GetSummary() const {
  static constexpr std::string_view kSuffix = "_prog";
  std::string type = Tables().List(EList::Program).NameOf(progType, false);
  if (type.size() >= kSuffix.size() && type.compare(type.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    type.resize(type.size() - kSuffix.size());
  return Format("%s %s", type.c_str(), arguments.c_str());
}

CMUDitem* CMUDprogram::AddChild(CTreeHost* tree, bool select) {
  return parentItem ? parentItem->AddProgram(tree, this, select) : nullptr;
}

void CMUDprogram::CopyFieldsFrom(const CMUDprogram& original) {
  CopyDuplicatedFields(original, *this);
  vnums = original.vnums;
}

void CMUDprogram::Duplicate(CTreeHost* tree) {
  // The copy is not analysed again; it names what its original names.
  if (parentItem) FillDuplicate(parentItem->AddProgram(tree, this, false), *this);
}

bool CMUDprogram::Matches(const std::string& search, bool matchCase, ESearchKind kind) const {
  switch (kind) {
    case ESearchKind::Program:
      return TextContains(text, search, matchCase);
    case ESearchKind::Vnum:
      return false;
    default:
      return DefaultMatch(search, matchCase, kind);
  }
}
