/*
 * Lists lines obtained from a callback and keeps them in lines_, in step with the list rows, so a
 * row number indexes both. Refill() renews the two together and then tells its listeners. Because
 * items can vanish between refills, an action on a line goes through CheckedSelectedItem(), which
 * asks the callback again and compares.
 */
#include "views/ReferencesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Item.h"
#include "views/ViewText.h"

CReferencesPage::CReferencesPage(const QString& heading, FLines lines, QWidget* parent)
    : QWidget(parent), source_(std::move(lines)), list_(new QListWidget(this)), goTo_(new QPushButton("Go to", this)) {
  list_->setObjectName("referencesList");
  goTo_->setObjectName("goTo");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(heading, this);
  label->setBuddy(list_);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  row->addWidget(list_, 1);
  buttons_ = new QVBoxLayout;
  buttons_->addWidget(goTo_);
  buttons_->addStretch(1);
  row->addLayout(buttons_);
  layout->addLayout(row, 1);
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    goTo_->setEnabled(!list_->selectedItems().isEmpty());
    emit selectionChanged();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, &CReferencesPage::GoTo);
  connect(goTo_, &QPushButton::clicked, this, &CReferencesPage::GoTo);
  goTo_->setEnabled(false);
}

void CReferencesPage::Refill() {
  lines_ = source_();
  list_->clear();
  for (const SReferringLine& line : lines_) list_->addItem(FromBytes(line.text));
  goTo_->setEnabled(false);
  // The order matters: a listener can update what it keeps per row on refilled, before
  // selectionChanged makes others read it.
  emit refilled();
  emit selectionChanged();
}

QPushButton* CReferencesPage::AddButton(const QString& text, const QString& objectName) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(objectName);
  // The stretch stays last and keeps the buttons at the top: with "Go to" and the stretch the
  // count is 2, so the new button goes in at 1.
  buttons_->insertWidget(buttons_->count() - 1, button);
  return button;
}

CMUDitem* CReferencesPage::SelectedItem() const {
  int row = list_->currentRow();
  // A row can be current without being selected, so both are tested.
  if (row < 0 || static_cast<size_t>(row) >= lines_.size() || !list_->item(row)->isSelected()) return nullptr;
  return lines_[static_cast<size_t>(row)].item;
}

CMUDitem* CReferencesPage::CheckedSelectedItem() {
  int row = list_->currentRow();
  if (!SelectedItem()) return nullptr;
  std::vector<SReferringLine> now = source_();
  auto at = static_cast<size_t>(row);
  // The stored item may be gone by now, so its pointer is compared and not followed. The text must
  // match too, so the user acts on the line as it was shown.
  if (at >= now.size() || now[at].item != lines_[at].item || now[at].text != lines_[at].text) {
    Refill();
    return nullptr;
  }
  return now[at].item;
}

void CReferencesPage::GoTo() {
  // Showing the item replaces the form this page belongs to.
  if (CMUDitem* item = CheckedSelectedItem()) item->Show();
}
