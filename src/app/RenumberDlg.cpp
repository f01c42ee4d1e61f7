/*
 * Builds one box of fields each for mobiles, rooms and objects and turns what is entered into a
 * renumber request. The boxes share groups_, indexed by EKind: a change to a new low vnum or a
 * Compact box calls UpdateNewHigh, which takes the group's answers from Choice and shows the
 * resulting high vnum. Request reads the same Choice for each kind, so the high vnum on show and
 * the request rest on the same values.
 */
#include "app/RenumberDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit* ReadOnlyNumber(long long value, QWidget* parent) {
  auto* edit = new QLineEdit(QString::number(value), parent);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

CRenumberDlg::CRenumberDlg(const SAreaVnums& vnums, int32_t maxVnum, QWidget* parent)
    : QDialog(parent), request_(SRenumberRequest::WholeArea(vnums)) {
  setWindowTitle("Renumber area");
  const SRenumberKind kinds[] = {vnums.mobiles, vnums.rooms, vnums.objects};
  const char* titles[] = {"Mobiles", "Rooms", "Objects"};
  auto* groupsRow = new QHBoxLayout;
  // The loop index picks from kinds, titles and groups_ alike, so both arrays must keep the order
  // of EKind.
  for (int index = kMobiles; index <= kObjects; ++index) {
    auto kind = static_cast<EKind>(index);
    SGroup& group = groups_[index];
    group.kind = kinds[index];
    auto* box = new QGroupBox(titles[index], this);
    auto* form = new QFormLayout(box);
    form->addRow("Low vnum:", ReadOnlyNumber(group.kind.low, box));
    form->addRow("High vnum:", ReadOnlyNumber(group.kind.high, box));
    form->addRow("Count:", ReadOnlyNumber(group.kind.count, box));
    group.newLow = new QSpinBox(box);
    group.newLow->setObjectName(QString(titles[index]) + " new low");
    bool hasItems = group.kind.count > 0;
    // The range comes before setValue because a spin box clamps to its present range, 0 to 99 by
    // default: a low vnum of 3001 would end up as 99.
    group.newLow->setRange(hasItems ? 1 : 0, maxVnum);
    group.newLow->setAlignment(Qt::AlignRight);
    group.newLow->setValue(group.kind.low);
    form->addRow("New low vnum:", group.newLow);
    group.newHigh = ReadOnlyNumber(0, box);
    form->addRow("New high vnum:", group.newHigh);
    group.compact = new QCheckBox("Compact", box);
    form->addRow(group.compact);
    group.newLow->setEnabled(hasItems);
    group.compact->setEnabled(hasItems);
    // Connected only once compact and newHigh exist, since the handler uses both; the direct call
    // below then fills in the high vnum for the starting values.
    connect(group.newLow, &QSpinBox::valueChanged, this, [this, kind] { UpdateNewHigh(kind); });
    connect(group.compact, &QCheckBox::toggled, this, [this, kind] { UpdateNewHigh(kind); });
    UpdateNewHigh(kind);
    groupsRow->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groupsRow);
  layout->addWidget(buttons);
}

// A kind without items keeps the request's starting values: nothing of it is asked to move.
SRenumberChoice CRenumberDlg::Choice(EKind kind) const {
  const SGroup& group = groups_[kind];
  SRenumberChoice choice;
  choice.newLow = group.kind.count > 0 ? group.newLow->value() : group.kind.low;
  choice.compact = group.kind.count > 0 && group.compact->isChecked();
  return choice;
}

void CRenumberDlg::UpdateNewHigh(EKind kind) {
  const SGroup& group = groups_[kind];
  long long high = group.kind.count > 0 ? NewHighVnum(group.kind, Choice(kind)) : 0;
  group.newHigh->setText(QString::number(high));
}

SRenumberRequest CRenumberDlg::Request() const {
  // Working on a copy keeps request_ as the constructor made it; what the three choices don't
  // replace stays as WholeArea set it.
  SRenumberRequest request = request_;
  request.mobiles = Choice(kMobiles);
  request.rooms = Choice(kRooms);
  request.objects = Choice(kObjects);
  return request;
}
