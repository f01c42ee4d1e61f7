/*
 * Fills small dialogs from the caller's tables, captions or reference lines and hands back what
 * was picked. Each constructor builds the widgets in the same order as its data, so a box, button
 * or row index leads straight back to its bit, caption or line; the sorted value list is the
 * exception and carries the value in the line. Results are taken over in accept(), so Cancel
 * leaves the starting value or the caller's lines as they were. Choice() reads its buttons
 * directly instead.
 */
#include "views/ChoiceDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tables/FlagNames.h"
#include "tables/ValueList.h"
#include "views/FlagText.h"
#include "views/ViewText.h"

namespace {

// Connecting to QDialog::accept still runs a dialog's own accept(), because the slot is virtual.
// The dialog is the parent and deletes the buttons.
QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

CChooseFlagsDlg::CChooseFlagsDlg(const CFlagNames& names, EAreaType areaType, bool showNumbers, int bits,
                                 QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Choose flags ...");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Rounds up so an odd count still fits two columns: 5 bits give 3 rows, and bit 3 lands in row 0
  // of column 1. With 0 bits the loop never runs, so nothing is divided by 0.
  int rows = (bits + 1) / 2;
  for (int bit = 0; bit < bits; ++bit) {
    const std::string& name = names.Name(bit);
    auto* box = new QCheckBox(FromBytes(showNumbers ? NumberedFlagName(bit, name, areaType, false) : name), this);
    box->setObjectName(QString("flag%1").arg(bit));
    // A bit without a name still gets a box, only hidden, so that an index into boxes_ is the bit
    // number.
    box->setVisible(!names.Name(bit).empty());
    grid->addWidget(box, bit % rows, bit / rows);
    boxes_.push_back(box);
  }
  layout->addLayout(grid);
  layout->addWidget(OkCancel(*this));
}

// Keeps the whole value, since bits without a shown box are carried through to Value() from here.
void CChooseFlagsDlg::SetValue(uint64_t value) {
  value_ = value;
  for (size_t bit = 0; bit < boxes_.size(); ++bit) boxes_[bit]->setChecked((value >> bit) & 1u);
}

// Starts from the stored value and changes only the bits with a shown box. With value 9, bit 3
// hidden, bit 0 unchecked and bit 1 checked, the result is 8 + 2 = 10.
void CChooseFlagsDlg::accept() {
  for (size_t bit = 0; bit < boxes_.size(); ++bit) {
    if (boxes_[bit]->isHidden()) continue;
    // The 64-bit one matters for bits from 31 up, where shifting a plain int would go wrong.
    uint64_t mask = uint64_t{1} << bit;
    value_ = boxes_[bit]->isChecked() ? value_ | mask : value_ & ~mask;
  }
  QDialog::accept();
}

CChooseValueDlg::CChooseValueDlg(const CValueList& values, int32_t current, const QString& title, QWidget* parent)
    : CListChooserDlg(title.isEmpty() ? "Choose..." : title, parent), value_(current) {
  List()->setSortingEnabled(true);
  QString selected;
  for (const SValueEntry& entry : values) {
    AddLine(FromBytes(entry.name), entry.value);
    if (entry.value == current) selected = FromBytes(entry.name);
  }
  // The last entry with the current value is selected, by its name.
  if (!selected.isEmpty()) {
    // Sorting moves rows while lines are added, so the row is looked up only after the last one is
    // in.
    QList<QListWidgetItem*> found = List()->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty()) SelectRow(List()->row(found.front()));
  }
}

void CChooseValueDlg::accept() {
  // OK without a selected line does nothing and the dialog stays open.
  if (SelectedRow() < 0) return;
  value_ = SelectedValue(value_);
  QDialog::accept();
}

CAddWhatDlg::CAddWhatDlg(const std::vector<std::string>& captions, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Add what?");
  auto* layout = new QVBoxLayout(this);
  for (const std::string& caption : captions) {
    auto* button = new QRadioButton(FromBytes(caption), this);
    layout->addWidget(button);
    buttons_.push_back(button);
  }
  // Radio buttons with one parent exclude each other, so from here on exactly one is checked
  // unless there are no captions.
  if (!buttons_.empty()) buttons_.front()->setChecked(true);
  layout->addWidget(OkCancel(*this));
}

// Gives the button's position in the captions, or -1 when the captions were empty. It says nothing
// about OK or Cancel; that is the dialog's result.
int CAddWhatDlg::Choice() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

// Keeps a reference to the caller's lines, which must outlive the dialog and keep their size and
// order: row i of the list stands for lines[i].
CDeleteReferencesDlg::CDeleteReferencesDlg(const std::string& itemSummary, std::vector<SReferenceLine>& lines,
                                           QWidget* parent)
    : QDialog(parent), lines_(lines), list_(new QListWidget(this)) {
  setWindowTitle("Delete referencing items?");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("About to delete: " + FromBytes(itemSummary), this));
  auto* text = new QLabel(
      "The following items which refer to the one you are about to delete will also be automatically "
      "deleted.\n\nDe-select any you wish to be retained, then click OK to proceed with the delete.\n\nClick "
      "CANCEL to avoid deleting anything.",
      this);
  text->setWordWrap(true);
  layout->addWidget(text);
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const SReferenceLine& line : lines) new QListWidgetItem(FromBytes(line.text), list_);
  // Selected before the signal is connected, which matches FollowLeaders taking an unseen row as
  // selected.
  list_->selectAll();
  // Equip and give resets go with their mobile reset: they follow its line.
  connect(list_, &QListWidget::itemSelectionChanged, this, &CDeleteReferencesDlg::FollowLeaders);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  auto* all = new QPushButton("Select &All", this);
  auto* none = new QPushButton("&Deselect All", this);
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(none, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  row->addWidget(all);
  row->addWidget(none);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addWidget(OkCancel(*this));
  resize(520, 360);
}

// Compares each row with its last seen state and passes a change on to the rows whose goesWith
// names it. If row 1 goes with row 0, deselecting row 0 deselects row 1; deselecting row 1 alone
// is undone by the second loop. Row 1 can still be selected while row 0 is not.
void CDeleteReferencesDlg::FollowLeaders() {
  // Without this, each setSelected below would emit the signal again and re-enter this method.
  QSignalBlocker quiet(list_);
  for (int i = 0; i < list_->count(); ++i) {
    bool leaderSelected = list_->item(i)->isSelected();
    if (leaderSelected == leaderSelected_.value(i, true)) continue;
    leaderSelected_[i] = leaderSelected;
    for (int j = 0; j < list_->count(); ++j)
      if (lines_[static_cast<size_t>(j)].goesWith == i) list_->item(j)->setSelected(leaderSelected);
  }
  // A line cannot be left behind by the selected line it goes with.
  for (int j = 0; j < list_->count(); ++j) {
    int leader = lines_[static_cast<size_t>(j)].goesWith;
    if (leader >= 0 && leader < list_->count() && list_->item(leader)->isSelected()) list_->item(j)->setSelected(true);
  }
}

// The only place the caller's lines are written, so after Cancel their selected marks are
// unchanged.
void CDeleteReferencesDlg::accept() {
  for (int i = 0; i < list_->count(); ++i) lines_[static_cast<size_t>(i)].selected = list_->item(i)->isSelected();
  QDialog::accept();
}
