/*
 * Edits one skill through tabs that are generated from kSkillPages, one field form for each entry.
 * Values go from skill_ into a form in LoadPage and back in StorePage, which can refuse them;
 * shownPage_ remembers which form is still to be stored when the tab changes. Affects bypass the
 * forms: their buttons change skill_.affects directly and then refill the list, which reads its
 * rows from that vector. The caller's skill stays untouched, because all edits go to the copy.
 */
#include "views/SkillsSheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "serverdata/ServerDataContext.h"
#include "serverdata/TableEdits.h"
#include "serverdata/TableFields.h"
#include "serverdata/TableLists.h"
#include "views/RecordList.h"
#include "views/TableEditDlgs.h"
#include "views/TableFieldForm.h"

namespace {

struct SSkillPage {
  const char* title;
  std::span<const STableField<CSkill>> (*fields)();
  int columns;
};

// The position here is at once the tab number and the index into forms_.
constexpr SSkillPage kSkillPages[] = {
    {"Name", SkillNameFields, 2},
    {"Messages", SkillMessageFields, 1},
    {"Stats", SkillStatsFields, 1},
    {"Flags", SkillFlagFields, 1},
};

// Indexes into kSkillPages, to be kept in step with it: Stats is the third entry, hence 2.
constexpr int kNamePage = 0;
constexpr int kStatsPage = 2;

}  // namespace

CSkillsSheet::CSkillsSheet(const CServerDataContext& workspace, const CSkill* editing, QWidget* parent)
    : QDialog(parent), workspace_(workspace), editing_(editing), skill_(editing ? *editing : CSkill{}) {
  setWindowTitle("Edit skill/spell");
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  for (int page = 0; page < static_cast<int>(std::size(kSkillPages)); ++page) {
    auto* holder = new QWidget(pages_);
    auto* pageLayout = new QVBoxLayout(holder);
    const SSkillPage& described = kSkillPages[page];
    forms_.push_back(new CTableFieldForm(TableLooks(described.fields()), workspace_.tables, described.columns, holder));
    pageLayout->addWidget(forms_.back());
    // The affects list takes the spare height of its page; the other pages get empty space below
    // the form.
    if (page == kStatsPage) pageLayout->addWidget(MakeAffectsBox(), 1);
    else pageLayout->addStretch(1);
    pages_->addTab(holder, described.title);
  }
  layout->addWidget(pages_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The function is chosen from the list of the type: spells', skills', or none.
  CTableFieldForm& names = *forms_[kNamePage];
  connect(static_cast<QComboBox*>(names.Control("Type:")), &QComboBox::currentIndexChanged, this,
          &CSkillsSheet::FollowType);
  // Connected only after the tabs exist: adding the first tab already emits currentChanged, and
  // OnPageChanged would then store a form that holds no values yet.
  connect(pages_, &QTabWidget::currentChanged, this, &CSkillsSheet::OnPageChanged);
  for (int page = 0; page < pages_->count(); ++page) LoadPage(page);
  setMinimumWidth(600);
}

QWidget* CSkillsSheet::MakeAffectsBox() {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel("&Affects:", box);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  // Both callbacks look at skill_.affects when they are called, so a change to the vector needs
  // only a Refill to show.
  affects_ = new CRecordList(
      AffectListColumns(), [this](size_t entry) { return AffectRow(skill_.affects[entry], workspace_.tables); },
      [this](size_t column, bool ascending) {
        return AffectRowOrder(skill_.affects, workspace_.tables, column, ascending);
      },
      false, box);
  label->setBuddy(affects_);
  row->addWidget(affects_, 1);
  auto* buttons = new QVBoxLayout;
  addAffect_ = new QPushButton("Add...", box);
  editAffect_ = new QPushButton("Edit...", box);
  deleteAffect_ = new QPushButton("Delete...", box);
  for (QPushButton* button : {addAffect_, editAffect_, deleteAffect_}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these instead of OK.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  row->addLayout(buttons);
  layout->addLayout(row);
  connect(addAffect_, &QPushButton::clicked, this, &CSkillsSheet::AddAffect);
  connect(editAffect_, &QPushButton::clicked, this, &CSkillsSheet::EditAffect);
  connect(deleteAffect_, &QPushButton::clicked, this, &CSkillsSheet::DeleteAffect);
  connect(affects_, &CRecordList::entryActivated, this, &CSkillsSheet::EditAffect);
  connect(affects_, &QTreeWidget::itemSelectionChanged, this, &CSkillsSheet::FollowAffectSelection);
  return box;
}

void CSkillsSheet::LoadPage(int page) {
  forms_[static_cast<size_t>(page)]->Load(TableValues(kSkillPages[page].fields(), skill_));
  if (page == kStatsPage) {
    affects_->Refill(skill_.affects.size());
    FollowAffectSelection();
  }
}

bool CSkillsSheet::StorePage(int page) {
  return StoreFormFields(*forms_[static_cast<size_t>(page)], kSkillPages[page].fields(), skill_, workspace_.limits,
                         NameRuleOf(workspace_.serverData, editing_));
}

// The page left stores its fields first; a refusal brings it back. The page shown is loaded
// afresh, so that the Name page's flags line follows the Flags page.
void CSkillsSheet::OnPageChanged(int page) {
  // setCurrentIndex below emits currentChanged at once and re-enters here. If Messages (1) refuses
  // while the user goes to Flags (3), the inner call arrives with page 1 and must return without
  // storing again.
  if (turningBack_) return;
  if (!StorePage(shownPage_)) {
    turningBack_ = true;
    pages_->setCurrentIndex(shownPage_);
    turningBack_ = false;
    return;
  }
  shownPage_ = page;
  LoadPage(page);
}

void CSkillsSheet::FollowType() {
  CTableFieldForm& names = *forms_[kNamePage];
  auto* type = static_cast<QComboBox*>(names.Control("Type:"));
  // The box's data, not its position, holds the type. With nothing chosen (index -1) there is no
  // data to convert, and EList::Count goes in place of a list.
  EList list = type->currentIndex() < 0 ? EList::Count : SkillFunctionList(type->currentData().toInt());
  names.SetFunctionList(*names.FieldLabelled("&Function:"), list);
}

// Pages left earlier were stored on leaving, so only the shown one remains. A refusal skips
// QDialog::accept and the sheet stays open.
void CSkillsSheet::accept() {
  if (StorePage(shownPage_)) QDialog::accept();
}

void CSkillsSheet::AddAffect() {
  CEditSkillAffectDlg dialog(workspace_, NewSkillAffect(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  skill_.affects.push_back(dialog.Affect());
  affects_->Refill(skill_.affects.size(), skill_.affects.size() - 1);
}

void CSkillsSheet::EditAffect() {
  std::optional<size_t> entry = affects_->SelectedEntry();
  // Activating a line in the list also leads here, without the Edit button's enabled state as a
  // guard.
  if (!entry) return;
  CEditSkillAffectDlg dialog(workspace_, skill_.affects[*entry], this);
  if (dialog.exec() != QDialog::Accepted) return;
  skill_.affects[*entry] = dialog.Affect();
  affects_->Refill(skill_.affects.size(), entry);
}

void CSkillsSheet::DeleteAffect() {
  std::optional<size_t> entry = affects_->SelectedEntry();
  if (!entry || !AskTableQuestion(this, "OK to delete the select affect?")) return;
  skill_.affects.erase(skill_.affects.begin() + static_cast<std::ptrdiff_t>(*entry));
  affects_->Refill(skill_.affects.size());
  FollowAffectSelection();
}

void CSkillsSheet::FollowAffectSelection() {
  bool selected = affects_->SelectedEntry().has_value();
  editAffect_->setEnabled(selected);
  deleteAffect_->setEnabled(selected);
}
