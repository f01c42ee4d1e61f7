#pragma once
// A list of table entries in columns, one row per entry, each row carrying its entry's index:
// the list control of the skills and commands lists, the socials list and a skill's affects.
// A click on a column header sorts by it (again: the reverse order); the order itself is the
// core's. One row is selected at a time, the whole row.
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "serverdata/TableLists.h"

class CRecordList : public QTreeWidget {
  Q_OBJECT
 public:
  using RowTexts = std::function<std::vector<std::string>(size_t entry)>;
  using RowOrder = std::function<std::vector<size_t>(size_t column, bool ascending)>;

  // Without an order the rows stand in table order and the header is hidden. With one, the
  // rows start sorted by the first column, or in table order until a header is clicked.
  CRecordList(std::span<const STableColumn> columns, RowTexts texts, RowOrder order, bool startSorted = true,
              QWidget* parent = nullptr);

  // Fills the list with the entries in the current order and selects the entry given.
  void Refill(size_t count, std::optional<size_t> select = std::nullopt);
  std::optional<size_t> SelectedEntry() const;
  // Sorts as a click on the column's header does.
  void SortBy(int column);
  int SortColumn() const { return column_; }
  bool Ascending() const { return ascending_; }

 signals:
  // A row was double-clicked.
  void entryActivated(size_t entry);

 private:
  RowTexts texts_;
  RowOrder order_;
  std::vector<bool> rightAligned_;
  size_t count_ = 0;
  int column_ = 0;  // -1: table order
  bool ascending_ = true;
};
