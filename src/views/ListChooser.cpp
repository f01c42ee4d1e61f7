/*
 * Drives a dialog's list in two cooperating parts: one searches the lines and selects a match, the
 * other keeps OK in step with the selection and maps lines to values. Both work on the same list
 * widget, so a line found by the search enables OK through the list's own selection signal, with
 * no direct call between them. The list's selection is also where the next search starts.
 */
#include "views/ListChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "views/FindDialogs.h"

CListFinder::CListFinder(QListWidget& list, QWidget& dialog)
    : QObject(&dialog), list_(list), dialog_(dialog), find_(new QPushButton("&Find...", &dialog)),
      findNext_(new QPushButton("Find &Next", &dialog)) {
  // Push buttons in a dialog are auto-default, so Enter could press Find instead of OK.
  find_->setAutoDefault(false);
  findNext_->setAutoDefault(false);
  findNext_->setEnabled(false);
  connect(find_, &QPushButton::clicked, this, &CListFinder::Find);
  connect(findNext_, &QPushButton::clicked, this, &CListFinder::FindNext);
}

int CListFinder::SelectedRow() const {
  QList<QListWidgetItem*> selected = list_.selectedItems();
  return selected.isEmpty() ? -1 : list_.row(selected.front());
}

// Clearing the selection makes the new search start at row 0. A cancelled prompt leaves the old
// text and selection alone.
void CListFinder::Find() {
  CSimpleFindDlg dialog(text_, &dialog_);
  if (dialog.exec() != QDialog::Accepted) return;
  text_ = Comparable(dialog.Text());
  findNext_->setEnabled(true);
  list_.clearSelection();
  FindNext();
}

// The search starts below the selection, wherever the user has moved it; without one, -1 + 1 gives
// row 0. A failed search keeps the selection.
void CListFinder::FindNext() {
  int selected = SelectedRow();
  for (int row = selected + 1; row < list_.count(); ++row) {
    QListWidgetItem* line = list_.item(row);
    if (!Comparable(line->text()).contains(text_)) continue;
    list_.setCurrentItem(line);
    line->setSelected(true);
    list_.scrollToItem(line);
    lastMatch_ = row;
    return;
  }
  // With the selection still on the last match, say row 4, the message adds "again". The test for
  // >= 0 matters because no selection and no last match are both -1.
  const char* again = selected >= 0 && selected == lastMatch_ ? " again" : "";
  QMessageBox(QMessageBox::Information, "Tarnwick", QString("Could not find \"%1\"%2").arg(text_, again),
              QMessageBox::Ok, &dialog_)
      .exec();
  lastMatch_ = -1;
}

CListChooserDlg::CListChooserDlg(const QString& caption, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), finder_(new CListFinder(*list_, *this)),
      above_(new QVBoxLayout), below_(new QVBoxLayout) {
  setWindowTitle(caption);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(above_);
  auto* row = new QHBoxLayout;
  row->addWidget(list_, 1);
  auto* findButtons = new QVBoxLayout;
  findButtons->addWidget(finder_->FindButton());
  findButtons->addWidget(finder_->FindNextButton());
  findButtons->addStretch(1);
  row->addLayout(findButtons);
  layout->addLayout(row, 1);
  layout->addLayout(below_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Fetched before the selection signal is connected, since FollowSelection uses it.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(list_, &QListWidget::itemSelectionChanged, this, &CListChooserDlg::FollowSelection);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  ok_->setEnabled(false);
}

int CListChooserDlg::SelectedRow() const {
  QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

// The list returns null for a row out of range, so -1 or a row past the end clears the selection.
void CListChooserDlg::SelectRow(int row) {
  QListWidgetItem* line = list_->item(row);
  if (!line) {
    list_->clearSelection();
    return;
  }
  list_->setCurrentItem(line);
  line->setSelected(true);
  list_->scrollToItem(line);
}

void CListChooserDlg::AddLine(const QString& text, int value) {
  auto* line = new QListWidgetItem(text, list_);
  line->setData(Qt::UserRole, value);
}

int CListChooserDlg::SelectedValue(int otherwise) const {
  int row = SelectedRow();
  return row < 0 ? otherwise : list_->item(row)->data(Qt::UserRole).toInt();
}

// With values 5, 7, 7, asking for 7 selects row 1; an unknown value leaves -1, which clears the
// selection.
void CListChooserDlg::SelectValue(int value) {
  int found = -1;
  for (int row = 0; row < list_->count() && found < 0; ++row)
    if (list_->item(row)->data(Qt::UserRole).toInt() == value) found = row;
  SelectRow(found);
}

void CListChooserDlg::FollowSelection() {
  ok_->setEnabled(SelectedRow() >= 0);
  SelectionChanged();
}

// The stable sort keeps the caller's order for texts that differ only in case.
void AddSortedEntries(QComboBox& combo, std::vector<std::pair<QString, int>> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
  });
  for (const auto& [text, value] : entries) combo.addItem(text, value);
}
