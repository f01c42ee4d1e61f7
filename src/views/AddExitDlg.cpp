/*
 * Builds the dialog that takes a new exit's direction and the wish for a reverse exit, and asks
 * the separate question put when a direction is already taken. The constructor copies what it
 * needs from the room into the widgets and keeps no reference to the room, so the getters answer
 * from the widgets alone. Choosing a direction enables the default button, whose click goes
 * through accept() and closes the dialog with an accepted result.
 */
#include "views/AddExitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TarnwickDoc.h"
#include "tables/Tables.h"
#include "platform/Text.h"
#include "views/ViewText.h"

bool ConfirmAnotherExit(QWidget* parent, const CRoom& room, int32_t direction, bool namingRoom) {
  const CExit* existing = CTarnwickDoc::FindExit(&room, direction);
  if (!existing) return true;
  const std::string way = room.document.workspace.tables.List(EList::Direction).NameOf(direction, false);
  // Summary and direction name are joined as bytes first; FromBytes converts the finished text
  // once for Qt.
  const std::string question =
      namingRoom ? Format("Room %s already has an exit in the direction: %s\n\nDo you want to add another \"%s\" exit?",
                          room.GetSummary().c_str(), existing->GetSummary().c_str(), way.c_str())
                 : Format("There is already an exit in the direction: %s\n\nDo you want to add another \"%s\" exit?",
                          existing->GetSummary().c_str(), way.c_str());
  QMessageBox box(QMessageBox::Question, "Tarnwick", FromBytes(question), QMessageBox::Yes | QMessageBox::No, parent);
  // Escape or closing the box counts as No, because Qt takes the one No button as the escape
  // button.
  return box.exec() == QMessageBox::Yes;
}

CAddExitDlg::CAddExitDlg(const CRoom& room, bool makeReverse, QWidget* parent)
    : QDialog(parent), exits_(new QListWidget(this)), direction_(new QComboBox(this)),
      reverse_(new QCheckBox("&Make a reverse exit too (leading back to this room)", this)),
      chooseRoom_(new QPushButton("Choose &Room ...", this)) {
  setWindowTitle("Add exit");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Existing exits ...", this));
  exits_->setObjectName("existingExits");
  exits_->setSelectionMode(QAbstractItemView::NoSelection);
  exits_->setFocusPolicy(Qt::NoFocus);
  for (const auto& exit : room.exits) exits_->addItem(FromBytes(exit->GetSummary()));
  layout->addWidget(exits_, 1);

  direction_->setObjectName("direction");
  // Each entry's value travels as item data, since the combo index is just a list position: an
  // entry with value 4 in first place has index 0, yet Direction() gives 4.
  for (const SValueEntry& entry : room.document.Tables().List(EList::Direction))
    direction_->addItem(FromBytes(entry.name), entry.value);
  // Qt selects the first item added to an empty combo box, so the selection is cleared to make the
  // builder choose. This runs before the signal is connected, hence the button is disabled
  // explicitly below.
  direction_->setCurrentIndex(-1);
  auto* form = new QFormLayout;
  form->addRow("&Direction:", direction_);
  layout->addLayout(form);

  reverse_->setObjectName("makeReverse");
  reverse_->setChecked(makeReverse);
  layout->addWidget(reverse_);

  auto* buttons = new QDialogButtonBox(this);
  chooseRoom_->setObjectName("chooseRoom");
  chooseRoom_->setDefault(true);
  chooseRoom_->setEnabled(false);
  buttons->addButton(chooseRoom_, QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CAddExitDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(direction_, &QComboBox::currentIndexChanged, this,
          [this](int index) { chooseRoom_->setEnabled(index >= 0); });
  layout->addWidget(buttons);
  resize(460, 320);
}

int32_t CAddExitDlg::Direction() const {
  return direction_->currentIndex() < 0 ? -1 : direction_->currentData().toInt();
}

bool CAddExitDlg::MakeReverse() const { return reverse_->isChecked(); }

void CAddExitDlg::accept() {
  // The disabled button already blocks a click without a direction, but accept() is public and can
  // be called directly. Returning without the base call keeps the dialog open.
  if (direction_->currentIndex() < 0) {
    QMessageBox box(QMessageBox::Critical, "Tarnwick", "Please choose an exit direction before proceeding",
                    QMessageBox::Ok, this);
    box.exec();
    return;
  }
  QDialog::accept();
}
