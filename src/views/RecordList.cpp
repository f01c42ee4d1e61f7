/*
 * Fills a tree widget with one row per table entry and sorts it by asking a callback for the order
 * instead of comparing row texts. Refill() gets the order, rebuilds the rows and stores the entry
 * index in each, so the selection and double clicks report entries and not row positions. SortBy()
 * changes the sort state and refills with the count of the last Refill().
 */
#include "views/RecordList.h"

#include <QHeaderView>
#include <numeric>

#include "views/ViewText.h"

namespace {

// Column 0 of a row holds the entry index under this role.
constexpr int kEntryRole = Qt::UserRole;

}  // namespace

CRecordList::CRecordList(std::span<const STableColumn> columns, RowTexts texts, RowOrder order, bool startSorted,
                         QWidget* parent)
    : QTreeWidget(parent), texts_(std::move(texts)), order_(std::move(order)), column_(startSorted ? 0 : -1) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  QStringList titles;
  for (const STableColumn& column : columns) {
    titles << column.title;
    rightAligned_.push_back(column.rightAligned);
  }
  setColumnCount(static_cast<int>(columns.size()));
  setHeaderLabels(titles);
  for (size_t i = 0; i < columns.size(); ++i) {
    setColumnWidth(static_cast<int>(i), columns[i].width);
    if (columns[i].rightAligned) headerItem()->setTextAlignment(static_cast<int>(i), Qt::AlignRight | Qt::AlignVCenter);
  }
  if (order_) {
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(startSorted);
    // Qt's own sorting stays off: the header just shows the arrow, and SortBy() answers the click.
    header()->setSortIndicator(column_, Qt::AscendingOrder);
    connect(header(), &QHeaderView::sectionClicked, this, &CRecordList::SortBy);
  } else {
    setHeaderHidden(true);
  }
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    emit entryActivated(item->data(0, kEntryRole).toULongLong());
  });
}

void CRecordList::Refill(size_t count, std::optional<size_t> select) {
  count_ = count;
  std::vector<size_t> order;
  if (order_ && column_ >= 0) {
    // The callback's result alone decides which rows appear here; count matters for the table
    // order below.
    order = order_(static_cast<size_t>(column_), ascending_);
  } else {
    order.resize(count);
    std::iota(order.begin(), order.end(), size_t{0});
  }
  // This deletes the old rows, so item pointers taken before a refill are dead.
  clear();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* selected = nullptr;
  for (size_t entry : order) {
    auto* item = new QTreeWidgetItem;
    std::vector<std::string> texts = texts_(entry);
    for (size_t i = 0; i < texts.size(); ++i) {
      item->setText(static_cast<int>(i), FromBytes(texts[i]));
      // A row may bring more texts than there are columns; the size check keeps the lookup in
      // range.
      if (i < rightAligned_.size() && rightAligned_[i])
        item->setTextAlignment(static_cast<int>(i), Qt::AlignRight | Qt::AlignVCenter);
    }
    item->setData(0, kEntryRole, static_cast<qulonglong>(entry));
    if (select && entry == *select) selected = item;
    items << item;
  }
  addTopLevelItems(items);
  // When the order does not contain the wanted entry, nothing is selected.
  if (selected) {
    setCurrentItem(selected);
    scrollToItem(selected);
  }
}

std::optional<size_t> CRecordList::SelectedEntry() const {
  QList<QTreeWidgetItem*> items = selectedItems();
  if (items.isEmpty()) return std::nullopt;
  return static_cast<size_t>(items.front()->data(0, kEntryRole).toULongLong());
}

void CRecordList::SortBy(int column) {
  // A new column starts ascending. Clicking column 2 three times gives ascending, descending,
  // ascending.
  ascending_ = column == column_ ? !ascending_ : true;
  column_ = column;
  header()->setSortIndicatorShown(true);
  header()->setSortIndicator(column_, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
  // The selected entry is read before Refill() clears the rows, so the selection follows the entry
  // to its new position.
  Refill(count_, SelectedEntry());
}
