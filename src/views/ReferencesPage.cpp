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
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(goTo_);
  buttons->addStretch(1);
  row->addLayout(buttons);
  layout->addLayout(row, 1);
  connect(list_, &QListWidget::itemSelectionChanged, this,
          [this] { goTo_->setEnabled(!list_->selectedItems().isEmpty()); });
  connect(list_, &QListWidget::itemDoubleClicked, this, &CReferencesPage::GoTo);
  connect(goTo_, &QPushButton::clicked, this, &CReferencesPage::GoTo);
  goTo_->setEnabled(false);
}

void CReferencesPage::Refill() {
  lines_ = source_();
  list_->clear();
  for (const SReferringLine& line : lines_) list_->addItem(FromBytes(line.text));
  goTo_->setEnabled(false);
}

void CReferencesPage::GoTo() {
  int row = list_->currentRow();
  if (row < 0 || !list_->item(row)->isSelected()) return;
  // Another window may have removed the item since the list was filled: go only to a line that
  // still stands for the same item, else show the list as it now is.
  std::vector<SReferringLine> now = source_();
  auto at = static_cast<size_t>(row);
  if (at >= now.size() || at >= lines_.size() || now[at].item != lines_[at].item || now[at].text != lines_[at].text) {
    Refill();
    return;
  }
  // Showing the item replaces the form this page belongs to.
  now[at].item->Show();
}
