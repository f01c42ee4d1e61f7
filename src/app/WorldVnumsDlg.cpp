/*
 * Turns a survey of vnums into a window: a table on top, two captioned lists side by side below
 * it, and a Close button. The texts come ready worded from the analysis functions, and the code
 * here only puts them into Qt items and lays them out. The constructor does this once and keeps no
 * reference to the survey, so later changes to it do not reach an open window.
 */
#include "app/WorldVnumsDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/QtText.h"

namespace {

// The area's name takes the room the others leave; the columns after Kind hold numbers and
// stand to the right.
constexpr int kAreaColumn = 1;
// The cells run file, area, kind, range, items and so on, so right alignment starts at items; the
// range in column 3 stays on the left.
constexpr int kFirstNumberColumn = 4;

QListWidget* LinesList(const std::vector<std::string>& lines, const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  for (const std::string& line : lines) list->addItem(ToQString(line));
  return list;
}

// A list with its caption above it.
QVBoxLayout* Captioned(const QString& caption, QListWidget* list) {
  auto* column = new QVBoxLayout;
  auto* label = new QLabel(caption, list->parentWidget());
  // The & in the caption makes a shortcut key, which moves the focus to the list only because the
  // list is the label's buddy.
  label->setBuddy(list);
  column->addWidget(label);
  column->addWidget(list);
  return column;
}

}  // namespace

CWorldVnumsDlg::CWorldVnumsDlg(const SWorldVnums& survey, QWidget* parent)
    : QDialog(parent),
      table_(new QTableWidget(this)),
      overlaps_(LinesList(VnumOverlapLines(survey), "overlaps", this)),
      gaps_(LinesList(VnumGapLines(survey), "gaps", this)) {
  setWindowTitle("World vnums");
  setSizeGripEnabled(true);

  const auto& headings = VnumTableHeadings();
  std::vector<SVnumTableRow> rows = VnumTableRows(survey);
  table_->setObjectName("areas");
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setRowCount(static_cast<int>(rows.size()));
  QStringList labels;
  for (const char* heading : headings) labels << heading;
  table_->setHorizontalHeaderLabels(labels);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const SVnumTableRow& cells = rows[static_cast<size_t>(row)];
    // Must keep the order of VnumTableHeadings, whose size sets the column count: a ninth heading
    // would index past these eight pointers.
    const std::string* texts[] = {&cells.file,  &cells.area,   &cells.kind,    &cells.range,
                                  &cells.items, &cells.lowest, &cells.highest, &cells.free};
    for (int column = 0; column < table_->columnCount(); ++column) {
      auto* item = new QTableWidgetItem(ToQString(*texts[column]));
      // Without ItemIsEditable a cell can be selected but not typed into.
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      if (column >= kFirstNumberColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Has to follow the call for all columns, which would set this one back to ResizeToContents.
  table_->horizontalHeader()->setSectionResizeMode(kAreaColumn, QHeaderView::Stretch);

  auto* lists = new QHBoxLayout;
  lists->addLayout(Captioned("&Overlapping ranges:", overlaps_));
  lists->addLayout(Captioned("&Gaps:", gaps_));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 3);
  layout->addLayout(lists, 2);
  layout->addWidget(buttons);
  resize(720, 520);
}
