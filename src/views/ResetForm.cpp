/*
 * Edits a reset through command buttons and number boxes, and shows what the typed numbers mean
 * before they are saved. Load() copies the reset into the boxes, a change to a box runs Refresh(),
 * and Read() turns the differing numbers into field changes. A command click takes another path:
 * it pushes an edit at once, while keepTyped_ guards the unsaved numbers against the reload. The
 * rows are indexed by slot, and the value assists read the current texts through TypedText().
 */
#include "views/ResetForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <utility>

#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"
#include "tables/Tables.h"
#include "views/EditCommand.h"
#include "views/ListChooser.h"
#include "views/ValueAssist.h"
#include "views/ViewText.h"

namespace {

constexpr int kCommandColumns = 5;

QLineEdit* ReadOnlyBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

// Spaces around the number are accepted; empty text, letters and values beyond 32 bits, such as
// 2147483648, give none.
std::optional<int32_t> ParseNumber(const QString& text) {
  bool ok = false;
  int32_t number = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

}  // namespace

CResetForm::CResetForm(CReset& reset, const SFormContext& context, QWidget* parent)
    : CFormPanel(parent), reset_(reset), context_(context), commands_(new QButtonGroup(this)),
      locationLabel_(new QLabel("&Location:", this)), location_(new QComboBox(this)) {
  setObjectName("resetForm");
  auto* layout = new QVBoxLayout(this);
  AddCommandButtons(*layout);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(2, 1);
  AddRows(*grid);
  layout->addLayout(grid);
  layout->addStretch(1);
  Load();
}

// Defined here because destroying the rows' assists needs the full CValueAssist, which the header
// just declares.
CResetForm::~CResetForm() = default;

void CResetForm::AddCommandButtons(QVBoxLayout& layout) {
  auto* box = new QGroupBox("Command", this);
  auto* buttons = new QGridLayout(box);
  int index = 0;
  for (const SResetCommand& command : ResetCommands()) {
    auto* button = new QRadioButton(command.caption, box);
    button->setObjectName(QString("command") + command.letter);
    // The letter serves as the button's id, so Command() can turn checkedId() straight back into a
    // command.
    commands_->addButton(button, command.letter);
    // Fills the grid row by row: with five columns, index 7 lands in row 1, column 2.
    buttons->addWidget(button, index / kCommandColumns, index % kCommandColumns);
    ++index;
  }
  // idClicked comes from a click and not from setChecked(), so Load() can check a button without
  // writing a command.
  connect(commands_, &QButtonGroup::idClicked, this, [this](int letter) { CommandClicked(static_cast<char>(letter)); });
  layout.addWidget(box);
}

void CResetForm::AddRows(QGridLayout& grid) {
  const CFieldTable& fields = FieldTableOf(EItemView::Reset);
  // The assists get the form's texts by field name, so one row's meaning can depend on what
  // another row or the command holds now.
  auto typed = [this](const char* fieldName) { return TypedText(fieldName); };
  const bool rom = reset_.document.areaType == EAreaType::Rom;
  int line = 0;
  for (EResetSlot slot : kResetSlots) {
    SRow& row = rows_[static_cast<size_t>(slot)];
    QString name = ResetSlotFieldName(slot);
    row.slot = slot;
    row.label = new QLabel(ResetSlotLabel(slot), this);
    row.label->setObjectName(name + "Label");
    row.label->setMinimumWidth(fontMetrics().horizontalAdvance("Dest. object") + 8);
    row.box = new QLineEdit(this);
    row.box->setObjectName(name);
    row.box->setMaximumWidth(fontMetrics().horizontalAdvance("-2147483648") + 16);
    row.label->setBuddy(row.box);
    row.meaning = ReadOnlyBox(this);
    row.meaning->setObjectName(name + "Meaning");
    row.assist = CValueAssist::For(*fields.Find(ResetSlotFieldName(slot)), reset_, typed);
    grid.addWidget(row.label, line, 0);
    grid.addWidget(row.box, line, 1);
    grid.addWidget(row.meaning, line, 2);
    // Rows whose value has nowhere to go keep choose and goTo null; Refresh() tests for that.
    if (row.assist && row.assist->HasGoTo()) {
      row.choose = new QPushButton("Choose ...", this);
      row.choose->setObjectName(name + "Choose");
      row.goTo = new QPushButton("Go to", this);
      row.goTo->setObjectName(name + "GoTo");
      grid.addWidget(row.choose, line, 3);
      grid.addWidget(row.goTo, line, 4);
      // Capturing row by reference holds because it names an element of the member array rows_,
      // which does not move while the form lives.
      connect(row.choose, &QPushButton::clicked, this, [this, &row] {
        if (std::optional<int64_t> chosen = row.assist->Choose(this, Typed(row.slot)))
          row.box->setText(QString::number(*chosen));
      });
      connect(row.goTo, &QPushButton::clicked, this, [this, &row] {
        if (CMUDitem* target = row.assist->GoToTarget(Typed(row.slot))) target->Show();
      });
    }
    // setText() fires this signal too, so a number from "Choose ..." or the Location box refreshes
    // the form as typing does.
    connect(row.box, &QLineEdit::textChanged, this, &CResetForm::Refresh);
    // Arg4 is read and written only in ROM areas; its row is not shown in the others.
    if (slot == EResetSlot::Arg4 && !rom)
      for (QWidget* widget : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.box),
                              static_cast<QWidget*>(row.meaning)})
        widget->hide();
    ++line;
  }
  location_->setObjectName("location");
  AddSortedEntries(*location_, [this] {
    std::vector<std::pair<QString, int>> entries;
    for (const SValueEntry& entry : reset_.document.Tables().List(EList::WearList))
      entries.emplace_back(FromBytes(entry.name), entry.value);
    return entries;
  }());
  locationLabel_->setBuddy(location_);
  grid.addWidget(locationLabel_, line, 0);
  grid.addWidget(location_, line, 1, 1, 2, Qt::AlignLeft);
  // activated comes from the user's choice alone, so setting the index in RefreshLocation() does
  // not write back into Arg3.
  connect(location_, &QComboBox::activated, this, &CResetForm::LocationChosen);
}

char CResetForm::Command() const {
  int letter = commands_->checkedId();
  // checkedId() is -1 when no button is checked, as for a reset whose letter is no command.
  return letter > 0 ? static_cast<char>(letter) : reset_.command;
}

QString CResetForm::TypedText(const char* fieldName) const {
  if (std::string_view(fieldName) == "command") return QString(QChar(Command()));
  // A box can still be null while AddRows() is building the rows, hence the test. An unknown field
  // name gives empty text.
  for (const SRow& row : rows_)
    if (row.box && std::string_view(fieldName) == ResetSlotFieldName(row.slot)) return row.box->text();
  return {};
}

int32_t CResetForm::Typed(EResetSlot slot) const {
  // Unreadable text counts as 0 here, so the preview works during typing; Read() refuses the same
  // text.
  return ParseNumber(rows_[static_cast<size_t>(slot)].box->text()).value_or(0);
}

void CResetForm::Load() {
  // The button of the reset's command, none for a letter that is no command.
  if (QAbstractButton* button = commands_->button(reset_.command)) {
    button->setChecked(true);
  } else if (QAbstractButton* checked = commands_->checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for a moment.
    commands_->setExclusive(false);
    checked->setChecked(false);
    commands_->setExclusive(true);
  }
  if (!keepTyped_) {
    for (SRow& row : rows_) {
      // Without the blocker each setText() would run Refresh() on a mix of old and new numbers;
      // the single call at the end sees them all loaded.
      QSignalBlocker quiet(row.box);
      row.box->setText(QString::number(reset_.*ResetSlotMember(row.slot)));
    }
    location_->setCurrentIndex(-1);
  }
  Refresh();
}

void CResetForm::CommandClicked(char letter) {
  // With the letter unchanged or no undo stack there is nothing to push; the labels still follow
  // the button.
  if (letter == reset_.command || !context_.undo) {
    Refresh();
    return;
  }
  std::vector<SFieldChange> change(1);
  change[0].field = FieldTableOf(EItemView::Reset).Find("command");
  change[0].value = std::string(1, letter);
  // Pushing the edit reloads the form; what was typed into the numbers stays.
  keepTyped_ = true;
  PushEdit(*context_.undo, MakeSetFieldsEdit(reset_, std::move(change)));
  keepTyped_ = false;
  Refresh();
}

void CResetForm::Refresh() {
  const char command = Command();
  for (SRow& row : rows_) {
    if (!row.assist) continue;
    if (std::optional<QString> label = row.assist->Label()) row.label->setText(*label);
    int32_t value = Typed(row.slot);
    QString meaning = FromBytes(row.assist->Meaning(value));
    // Unchanged text is left alone, so a scroll position or selection in it survives typing
    // elsewhere. After a change the cursor goes to the start, since setText() would leave a long
    // meaning showing its end.
    if (row.meaning->text() != meaning) {
      row.meaning->setText(meaning);
      row.meaning->setCursorPosition(0);
    }
    if (row.choose) row.choose->setEnabled(row.assist->ChooseEnabled());
    if (row.goTo) row.goTo->setEnabled(row.assist->GoToTarget(value) != nullptr);
  }
  RefreshLocation();
  // The tree label reads what the form holds now; a save or a reload makes it the reset's own.
  if (context_.previewLabel) {
    // The preview is made on a scratch reset in the same document, so the real one stays untouched
    // until the save.
    CReset shown(reset_.document);
    shown.command = command;
    for (const SRow& row : rows_) shown.*ResetSlotMember(row.slot) = Typed(row.slot);
    std::string label = shown.GetSummary();
    // A label equal to the reset's own is passed as none, so typing a number and restoring it ends
    // the preview.
    context_.previewLabel(reset_, label == reset_.GetSummary() ? std::nullopt : std::optional<std::string>(label));
  }
}

void CResetForm::RefreshLocation() {
  // The slot's meaning decides, not a fixed letter: Location shows when the command uses Arg3 as a
  // wear location.
  const bool equip = ResetArgumentOf(Command(), EResetSlot::Arg3).names == EResetNames::WearLocation;
  locationLabel_->setVisible(equip);
  location_->setVisible(equip);
  if (!equip) return;
  bool listed = false;
  std::string name =
      reset_.document.Tables().List(EList::WearList).NameOf(Typed(EResetSlot::Arg3), false, &listed);
  // The entries are sorted, so a value says nothing of its position and the name is looked up
  // instead. A number not in the list leaves the box blank.
  int index = listed ? location_->findText(FromBytes(name), Qt::MatchFixedString) : -1;
  QSignalBlocker quiet(location_);
  location_->setCurrentIndex(index);
}

void CResetForm::LocationChosen(int index) {
  if (index < 0) return;
  // Arg3's box stays the one holder of the location; its textChanged then refreshes the rest.
  rows_[static_cast<size_t>(EResetSlot::Arg3)].box->setText(QString::number(location_->itemData(index).toInt()));
}

// Stops at the first bad number, with the focus on its box; changes from the rows before it are
// then already in the vector. A hidden Arg4 is read as well, but still holds the loaded number and
// so adds no change.
bool CResetForm::Read(std::vector<SFieldChange>& changes) {
  const CFieldTable& fields = FieldTableOf(EItemView::Reset);
  for (SRow& row : rows_) {
    std::optional<int32_t> number = ParseNumber(row.box->text());
    if (!number) {
      QMessageBox box(QMessageBox::Warning, "Tarnwick", "Please enter an integer.", QMessageBox::Ok, this);
      box.exec();
      row.box->setFocus();
      return false;
    }
    // Numbers are compared, not texts: "007" over a stored 7 is no change.
    if (*number == reset_.*ResetSlotMember(row.slot)) continue;
    FieldValue value = int64_t{*number};
    changes.push_back({fields.Find(ResetSlotFieldName(row.slot)), std::move(value)});
  }
  return true;
}
