/*
 * Keeps one 64-bit value and shows it as two lists that are thrown away and rebuilt after each
 * change. Buttons and double clicks both end in ChangeSelectedBits, which alters value_, calls
 * Fill and then emits ValueChanged; SetValue finishes with the same two steps. Each list line
 * carries its bit number as item data, so sorting the lines by text does not lose track of the
 * bits.
 */
#include "views/FlagSetPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "tables/FlagNames.h"
#include "views/FlagText.h"
#include "views/ViewText.h"

namespace {

// The width of value_; shifting a uint64_t by this much or more would be undefined, so bit numbers
// stay in 0 to 63.
constexpr int kBits = 64;

QListWidget* MultiSelectionList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

}  // namespace

CFlagSetPage::CFlagSetPage(const CFlagNames& names, EAreaType areaType, bool showNumbers, QWidget* parent)
    : QWidget(parent),
      names_(names),
      areaType_(areaType),
      showNumbers_(showNumbers),
      set_(MultiSelectionList(this)),
      notSet_(MultiSelectionList(this)),
      insert_(new QPushButton("<< &Insert", this)),
      delete_(new QPushButton("&Delete >>", this)) {
  set_->setObjectName("setList");
  notSet_->setObjectName("notSetList");
  insert_->setObjectName("insertFlags");
  delete_->setObjectName("deleteFlags");
  auto* grid = new QGridLayout(this);
  auto* setLabel = new QLabel("&Set", this);
  auto* notSetLabel = new QLabel("&Not set", this);
  setLabel->setBuddy(set_);
  notSetLabel->setBuddy(notSet_);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(insert_);
  buttons->addWidget(delete_);
  buttons->addStretch(1);
  grid->addWidget(setLabel, 0, 0);
  grid->addWidget(notSetLabel, 0, 2);
  grid->addWidget(set_, 1, 0);
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(notSet_, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);

  connect(insert_, &QPushButton::clicked, this, [this] { ChangeSelectedBits(notSet_, true); });
  connect(delete_, &QPushButton::clicked, this, [this] { ChangeSelectedBits(set_, false); });
  connect(notSet_, &QListWidget::itemDoubleClicked, this, [this] { ChangeSelectedBits(notSet_, true); });
  connect(set_, &QListWidget::itemDoubleClicked, this, [this] { ChangeSelectedBits(set_, false); });
  connect(set_, &QListWidget::itemSelectionChanged, this, &CFlagSetPage::FollowSelections);
  connect(notSet_, &QListWidget::itemSelectionChanged, this, &CFlagSetPage::FollowSelections);
  FollowSelections();
}

// Emits ValueChanged even when the value is the same as before, so a listener that counts flags is
// brought up to date on each load.
void CFlagSetPage::SetValue(uint64_t value) {
  value_ = value;
  Fill();
  emit ValueChanged();
}

// The fallback text uses the bit counted from 0, so an unnamed bit 40 reads "Flag 40", while
// NumberedFlagName shows bit + 1 outside ROM areas.
std::string CFlagSetPage::LineText(int bit) const {
  const std::string& name = names_.Name(bit);
  if (name.empty()) return Format("Flag %i", bit);
  return showNumbers_ ? NumberedFlagName(bit, name, areaType_, true) : name;
}

void CFlagSetPage::Fill() {
  // Each list sorted by text, ignoring case; each line carries its bit.
  std::vector<std::pair<QString, int>> setLines;
  std::vector<std::pair<QString, int>> clearLines;
  // A set bit without a name is still listed, so that it can be seen and cleared. A clear bit
  // without a name is left out, so once cleared it cannot be set again from this page.
  for (int bit = 0; bit < kBits; ++bit) {
    bool isSet = (value_ >> bit) & 1u;
    if (isSet)
      setLines.emplace_back(FromBytes(LineText(bit)), bit);
    else if (!names_.Name(bit).empty())
      clearLines.emplace_back(FromBytes(LineText(bit)), bit);
  }
  auto fill = [](QListWidget* list, std::vector<std::pair<QString, int>>& lines) {
    // The lines arrive in bit order and the sort is stable, so equal texts stay in bit order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    list->setUpdatesEnabled(false);
    list->clear();
    for (const auto& [text, bit] : lines) {
      auto* line = new QListWidgetItem(text, list);
      line->setData(Qt::UserRole, bit);
    }
    list->setUpdatesEnabled(true);
  };
  fill(set_, setLines);
  fill(notSet_, clearLines);
  FollowSelections();
}

void CFlagSetPage::ChangeSelectedBits(QListWidget* list, bool set) {
  // The selected items are used up before Fill, whose clear() deletes them.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return;
  for (const QListWidgetItem* line : selected) {
    // The 1 must be 64 bits wide, since an int could not be shifted to the high bits. Clearing bit
    // 3 (mask 8) in value 12 leaves 4.
    uint64_t mask = uint64_t{1} << line->data(Qt::UserRole).toInt();
    value_ = set ? value_ | mask : value_ & ~mask;
  }
  Fill();
  emit ValueChanged();
}

void CFlagSetPage::FollowSelections() {
  insert_->setEnabled(!notSet_->selectedItems().isEmpty());
  delete_->setEnabled(!set_->selectedItems().isEmpty());
}
