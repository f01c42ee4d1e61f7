/*
 * Lays out the summary's fields as pairs of label and read-only box in a grid, in the order
 * SummaryFields gives them. A field either opens a new row or continues the current one, depending
 * on its label.
 */
#include "app/AreaSummaryDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// "Programs:", "Affects:" and "Exits:" stand beside the count they belong to; every other label
// starts a row.
bool BelongsToPrevious(const char* label) {
  // The QString makes the comparison one of text; comparing the char pointers would compare
  // addresses.
  const QString text(label);
  return text == "Programs:" || text == "Affects:" || text == "Exits:";
}

}  // namespace

CAreaSummaryDlg::CAreaSummaryDlg(const SAreaSummary& summary, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Area file summary");
  auto* grid = new QGridLayout;
  // Starts before the first row, so the first field moves to row 0 whatever its label.
  int row = -1;
  int column = 0;
  for (const SSummaryField& field : SummaryFields(summary)) {
    if (BelongsToPrevious(field.label) && row >= 0) {
      // Each pair takes two columns: a row's first field uses 0 and 1, a "Programs:" after it 2
      // and 3.
      column += 2;
    } else {
      ++row;
      column = 0;
    }
    auto* edit = new QLineEdit(QString::number(field.value), this);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(fontMetrics().horizontalAdvance("0000000000"));
    auto* label = new QLabel(field.label, this);
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    fields_ << edit;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}
