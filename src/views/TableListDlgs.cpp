/*
 * Runs the modal lists of skills, commands and socials on one shared base. The base owns the
 * widgets and turns clicks into the virtual Add, Edit and Delete, then refills the list, the
 * status line and the button states. The derived lists supply texts, sort order and counts from
 * the workspace's tables, and pass the work to three templates that open the entry's dialog or ask
 * a question before they change the table. Entries are named by their index in the table, so an
 * index is good until the next change to it.
 */
#include "views/TableListDlgs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "serverdata/ServerDataContext.h"
#include "serverdata/TableEdits.h"
#include "views/SkillsSheet.h"
#include "views/TableEditDlgs.h"
#include "views/TableFieldForm.h"
#include "views/ViewText.h"

namespace {

// The socials list is one column of names in table order.
constexpr STableColumn kSocialColumns[] = {{"Name", 80}};

// Add, Edit and Delete of one table's entries through the entry's dialog, whose result the
// getter gives.
template <class TRecord, class TDialog>
std::optional<size_t> AddThrough(CServerDataContext& workspace, QWidget* parent,
                                 const TRecord& (TDialog::*result)() const) {
  // The null entry tells the dialog to start a new record. The member pointer names its getter,
  // which is read while the dialog is still alive.
  TDialog dialog(workspace, nullptr, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return AddTableEntry(workspace.serverData, (dialog.*result)());
}

template <class TRecord, class TDialog>
std::optional<size_t> EditThrough(CServerDataContext& workspace, QWidget* parent, size_t entry,
                                  const TRecord& (TDialog::*result)() const) {
  const std::vector<TRecord>& records = workspace.serverData.*STableOf<TRecord>::records;
  // The dialog gets a pointer into the table's vector, so the vector must not change while it is
  // open; the replacement comes after exec() has returned.
  TDialog dialog(workspace, &records[entry], parent);
  // Cancel gives the same index back, so the refill in OnEdit selects the entry again.
  if (dialog.exec() != QDialog::Accepted) return entry;
  return ReplaceTableEntry(workspace.serverData, entry, (dialog.*result)());
}

template <class TRecord>
bool DeleteAsking(CServerDataContext& workspace, QWidget* parent, size_t entry, const std::string& question) {
  // TRecord appears in no parameter, so callers must name it: DeleteAsking<CSkill>.
  if (!AskTableQuestion(parent, question)) return false;
  DeleteTableEntry<TRecord>(workspace.serverData, entry);
  return true;
}

}  // namespace

CTableListDlg::CTableListDlg(const QString& caption, std::span<const STableColumn> columns,
                             CRecordList::RowTexts texts, CRecordList::RowOrder order, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  list_ = new CRecordList(columns, std::move(texts), std::move(order), true, this);
  row->addWidget(list_, 1);
  auto* buttons = new QVBoxLayout;
  add_ = new QPushButton("&Add...", this);
  edit_ = new QPushButton("&Edit...", this);
  delete_ = new QPushButton("&Delete...", this);
  auto* close = new QPushButton("Close", this);
  for (QPushButton* button : {add_, edit_, delete_}) {
    // Push buttons in a dialog are auto-default in Qt, so Enter could press one of these. Close
    // keeps that setting.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  buttons->addWidget(close);
  row->addLayout(buttons);
  layout->addLayout(row, 1);
  status_ = new QLabel(this);
  layout->addWidget(status_);

  connect(add_, &QPushButton::clicked, this, &CTableListDlg::OnAdd);
  connect(edit_, &QPushButton::clicked, this, &CTableListDlg::OnEdit);
  connect(delete_, &QPushButton::clicked, this, &CTableListDlg::OnDelete);
  // The changes are already in the table by now, so there is nothing for Close to confirm or take
  // back.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // A double click takes the same way as the button: OnEdit asks the list for its selection again.
  connect(list_, &CRecordList::entryActivated, this, &CTableListDlg::OnEdit);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &CTableListDlg::FollowSelection);
  resize(500, 420);
}

// Calls the virtual Count and Status, so the base constructor must not call it. The derived
// constructors do so in their bodies, where their overrides and workspace_ are ready.
void CTableListDlg::Refill(std::optional<size_t> select) {
  list_->Refill(Count(), select);
  status_->setText(FromBytes(Status()));
  // Called directly as well, so the buttons are right even if the refill leads to no selection
  // signal.
  FollowSelection();
}

void CTableListDlg::OnAdd() {
  std::optional<size_t> added = Add();
  // Nothing is refilled after Cancel, which leaves the list and its selection alone.
  if (added) Refill(added);
}

void CTableListDlg::OnEdit() {
  // Refills after Cancel too; Edit then returns the index it was given.
  if (std::optional<size_t> entry = list_->SelectedEntry()) Refill(Edit(*entry));
}

void CTableListDlg::OnDelete() {
  // Refills without an entry to select, since the deleted index may now belong to the next entry
  // or to none.
  if (std::optional<size_t> entry = list_->SelectedEntry(); entry && Delete(*entry)) Refill();
}

void CTableListDlg::FollowSelection() {
  bool selected = list_->SelectedEntry().has_value();
  edit_->setEnabled(selected);
  delete_->setEnabled(selected);
}

// ---- Skills

CSkillsListDlg::CSkillsListDlg(CServerDataContext& workspace, QWidget* parent)
    : CTableListDlg(
          "Skills list", SkillListColumns(),
          [&workspace](size_t entry) { return SkillRow(workspace.serverData.skills[entry], workspace.tables); },
          [&workspace](size_t column, bool ascending) {
            // The lambdas capture the constructor's parameter, because workspace_ is not yet
            // initialised while the base is built. They refer to the workspace itself, which must
            // outlive the dialog, and so read the current table at each call.
            return SkillRowOrder(workspace.serverData.skills, workspace.tables, column, ascending);
          },
          parent),
      workspace_(workspace) {
  // Comes last: Count reads workspace_, which is set after the base constructor has returned.
  Refill();
}

std::optional<size_t> CSkillsListDlg::Add() { return AddThrough(workspace_, this, &CSkillsSheet::Skill); }
std::optional<size_t> CSkillsListDlg::Edit(size_t entry) {
  return EditThrough(workspace_, this, entry, &CSkillsSheet::Skill);
}
bool CSkillsListDlg::Delete(size_t entry) {
  // The question is worded from the entry before it is deleted.
  return DeleteAsking<CSkill>(workspace_, this, entry,
                       SkillDeleteQuestion(workspace_.serverData.skills[entry], workspace_.tables));
}
size_t CSkillsListDlg::Count() const { return workspace_.serverData.skills.size(); }
std::string CSkillsListDlg::Status() const { return SkillsStatusLine(Count()); }

// ---- Commands

CCommandsListDlg::CCommandsListDlg(CServerDataContext& workspace, QWidget* parent)
    : CTableListDlg(
          "Commands list", CommandListColumns(),
          [&workspace](size_t entry) { return CommandRow(workspace.serverData.commands[entry]); },
          [&workspace](size_t column, bool ascending) {
            // Sorts from the command table alone; the skills also need the value tables for this.
            return CommandRowOrder(workspace.serverData.commands, column, ascending);
          },
          parent),
      workspace_(workspace) {
  Refill();
}

std::optional<size_t> CCommandsListDlg::Add() { return AddThrough(workspace_, this, &CEditCommandDlg::Command); }
std::optional<size_t> CCommandsListDlg::Edit(size_t entry) {
  return EditThrough(workspace_, this, entry, &CEditCommandDlg::Command);
}
bool CCommandsListDlg::Delete(size_t entry) {
  return DeleteAsking<CCommand>(workspace_, this, entry, CommandDeleteQuestion(workspace_.serverData.commands[entry]));
}
size_t CCommandsListDlg::Count() const { return workspace_.serverData.commands.size(); }
std::string CCommandsListDlg::Status() const { return CommandsStatusLine(Count()); }

// ---- Socials

CSocialsListDlg::CSocialsListDlg(CServerDataContext& workspace, QWidget* parent)
    : CTableListDlg(
          "Socials list", kSocialColumns,
          [&workspace](size_t entry) { return std::vector<std::string>{workspace.serverData.socials[entry].name}; },
          nullptr, parent),
      workspace_(workspace) {
  // Narrows the base's 500 by 420 to 340 by 420, enough for one column of names. The base gets no
  // row order, so the names stay in table order.
  resize(340, height());
  Refill();
}

std::optional<size_t> CSocialsListDlg::Add() { return AddThrough(workspace_, this, &CEditSocialDlg::Social); }
std::optional<size_t> CSocialsListDlg::Edit(size_t entry) {
  return EditThrough(workspace_, this, entry, &CEditSocialDlg::Social);
}
bool CSocialsListDlg::Delete(size_t entry) {
  // The index is used twice, for the question and for the deletion; both happen before the list is
  // refilled.
  return DeleteAsking<CSocial>(workspace_, this, entry, SocialDeleteQuestion(workspace_.serverData.socials[entry]));
}
size_t CSocialsListDlg::Count() const { return workspace_.serverData.socials.size(); }
std::string CSocialsListDlg::Status() const { return SocialsStatusLine(Count()); }
