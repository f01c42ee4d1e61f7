/*
 * Turns a list of field descriptions into Qt controls and moves values between them and a record's
 * fields. The constructor makes one control per field, so looks_, controls_, the values given to
 * Load and the result of Entries share one index. Load puts values into the controls, and Entries
 * reads back what they offer for the core to check. The dialog wraps one such form and closes on
 * OK once its Store has succeeded.
 */
#include "views/TableFieldForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "tables/FlagNames.h"
#include "tables/Tables.h"
#include "views/ListChooser.h"
#include "views/MessageBoxes.h"
#include "views/ViewText.h"

namespace {

// A value that holds text counts as 0.
int64_t NumberOf(const TableValue& value) {
  const int64_t* number = std::get_if<int64_t>(&value);
  return number ? *number : 0;
}

QString TextOf(const TableValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return FromBytes(*text);
  // What is not text must be an int64_t here, as std::get throws on another type.
  return QString::number(std::get<int64_t>(value));
}

// Fills a drop-down with a value list, sorted by name, and selects the entry for the value: the
// name of the last list entry with it. A value the list lacks gets an entry of its own, so that
// the value survives an OK.
void FillListCombo(QComboBox& combo, const CValueList& list, int64_t value) {
  combo.clear();
  std::vector<std::pair<QString, int>> entries;
  QString selected;
  for (const SValueEntry& entry : list) {
    entries.emplace_back(FromBytes(entry.name), entry.value);
    if (entry.value == value) selected = FromBytes(entry.name);
  }
  // The value travels as the item data, which Entries reads back, so sorting by name does not
  // disturb it.
  AddSortedEntries(combo, std::move(entries));
  if (selected.isEmpty()) {
    combo.insertItem(0, FromBytes(list.NameOf(value, false)), static_cast<int>(value));
    combo.setCurrentIndex(0);
    return;
  }
  // MatchFixedString compares without regard to case.
  combo.setCurrentIndex(combo.findText(selected, Qt::MatchFixedString));
}

// Selects the entry with exactly the text when there is one; the text stays as it is either way.
void SetFunctionText(QComboBox& combo, const QString& text) {
  int exact = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Index -1 also empties the edit line, so the unlisted text has to be set after this call.
  combo.setCurrentIndex(exact);
  if (exact < 0) combo.setEditText(text);
}

}  // namespace

void ShowTableMessage(QWidget* parent, const std::string& text, EIcon icon) {
  QMessageBox box(QtMessageIcon(icon), "Tarnwick", FromBytes(text), QMessageBox::Ok, parent);
  // Blocks until the box is closed, so StoreFormFields can move the focus to the refused field
  // afterwards.
  box.exec();
}

bool AskTableQuestion(QWidget* parent, const std::string& text) { return AskYesNo(parent, text, QMessageBox::No); }

CTableFieldForm::CTableFieldForm(std::vector<STableFieldLook> looks, const CTables& tables, int columns,
                                 QWidget* parent)
    : QWidget(parent), looks_(std::move(looks)), tables_(tables) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Rounds up, so that the columns fill from the left: 7 fields in 2 columns give (7 + 2 - 1) / 2
  // = 4, with fields 0 to 3 in the first and 4 to 6 in the second. Without fields this may be 0,
  // but the loop that divides by it does not run then.
  const size_t perColumn = (looks_.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns);
  QFormLayout* form = nullptr;
  for (size_t field = 0; field < looks_.size(); ++field) {
    if (field % perColumn == 0) {
      form = new QFormLayout;
      layout->addLayout(form, 1);
    }
    // The control has to be in controls_ before SetFunctionList, which looks it up there by index.
    controls_.push_back(MakeControl(field));
    const STableFieldLook& look = looks_[field];
    if (look.kind == ETableField::Function) SetFunctionList(field, look.list);
    // A check box carries its own label, so its row gets no separate one.
    if (look.kind == ETableField::Flag) {
      form->addRow(controls_.back());
      continue;
    }
    form->addRow(look.label, controls_.back());
    // A number that names something shows what below it as it is typed.
    if (look.kind == ETableField::Number && look.meaning) {
      auto* names = new QLineEdit(this);
      names->setReadOnly(true);
      names->setObjectName(QString("%1 names").arg(look.label).remove('&'));
      auto* number = static_cast<QLineEdit*>(controls_.back());
      // Connected before values are loaded, so Load's setText fills the names too. The handler
      // keeps a reference into looks_, which must therefore not be resized or reordered after
      // construction. Text that is not a whole number leaves the names empty.
      connect(number, &QLineEdit::textChanged, names, [names, number, &look, this] {
        bool ok = false;
        qlonglong bits = number->text().trimmed().toLongLong(&ok);
        names->setText(ok ? FromBytes(look.meaning(bits, tables_)) : QString());
        names->setCursorPosition(0);
      });
      form->addRow(QString(), names);
    }
  }
}

QWidget* CTableFieldForm::MakeControl(size_t field) {
  const STableFieldLook& look = looks_[field];
  QWidget* control = nullptr;
  switch (look.kind) {
    case ETableField::Text:
    case ETableField::Number: control = new QLineEdit(this); break;
    case ETableField::FlagNames: {
      auto* line = new QLineEdit(this);
      line->setReadOnly(true);
      control = line;
      break;
    }
    case ETableField::Flag: control = new QCheckBox(look.label, this); break;
    case ETableField::ListValue: control = new QComboBox(this); break;
    case ETableField::Code: {
      auto* combo = new QComboBox(this);
      int position = 0;
      // The item data is the word's position, so the stored code is an index into look.words: the
      // first word is 0, the second 1.
      for (const char* word : look.words) combo->addItem(word, position++);
      control = combo;
      break;
    }
    case ETableField::Function: {
      auto* combo = new QComboBox(this);
      combo->setEditable(true);
      // Text typed by the user stays in the edit line and does not become an entry of the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      control = combo;
      break;
    }
  }
  // The object name is the label without its mnemonic mark, so "&Name" gives "Name".
  control->setObjectName(QString(look.label).remove('&'));
  return control;
}

void CTableFieldForm::Load(const std::vector<TableValue>& values) {
  // Stops at the shorter of the two lists; controls without a value keep what they show.
  for (size_t field = 0; field < values.size() && field < controls_.size(); ++field) LoadControl(field, values[field]);
}

void CTableFieldForm::LoadControl(size_t field, const TableValue& value) {
  const STableFieldLook& look = looks_[field];
  QWidget* control = controls_[field];
  switch (look.kind) {
    case ETableField::Text:
    case ETableField::Number: static_cast<QLineEdit*>(control)->setText(TextOf(value)); break;
    case ETableField::FlagNames: {
      auto* line = static_cast<QLineEdit*>(control);
      line->setText(FromBytes(FlagsToText(static_cast<uint64_t>(NumberOf(value)), look.bitNames(tables_))));
      // Shows the start of a long text instead of its end.
      line->setCursorPosition(0);
      break;
    }
    case ETableField::Flag: static_cast<QCheckBox*>(control)->setChecked(NumberOf(value) != 0); break;
    case ETableField::ListValue:
      FillListCombo(*static_cast<QComboBox*>(control), tables_.List(look.list), NumberOf(value));
      break;
    case ETableField::Code: {
      auto* combo = static_cast<QComboBox*>(control);
      // A code without a word gives index -1, which leaves the drop-down with no selection;
      // Entries then offers an empty entry for it.
      combo->setCurrentIndex(combo->findData(static_cast<int>(NumberOf(value))));
      break;
    }
    case ETableField::Function: SetFunctionText(*static_cast<QComboBox*>(control), TextOf(value)); break;
  }
}

// Adds exactly one entry per field, an empty one where the control has nothing to offer, so that
// positions still match the field table. That holds for the read-only flag names, a drop-down
// without a selection and a function drop-down that is turned off.
std::vector<TableEntry> CTableFieldForm::Entries() const {
  std::vector<TableEntry> entries;
  for (size_t field = 0; field < looks_.size(); ++field) {
    QWidget* control = controls_[field];
    switch (looks_[field].kind) {
      case ETableField::Text:
      case ETableField::Number: entries.emplace_back(ToBytes(static_cast<QLineEdit*>(control)->text())); break;
      case ETableField::FlagNames: entries.emplace_back(); break;
      case ETableField::Flag:
        entries.emplace_back(int64_t{static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0});
        break;
      case ETableField::ListValue:
      case ETableField::Code: {
        auto* combo = static_cast<QComboBox*>(control);
        // Reads the item data and not the row, because the rows of a value list are sorted by
        // name.
        if (combo->currentIndex() < 0) entries.emplace_back();
        else entries.emplace_back(int64_t{combo->currentData().toInt()});
        break;
      }
      case ETableField::Function: {
        auto* combo = static_cast<QComboBox*>(control);
        if (combo->isEnabled()) entries.emplace_back(ToBytes(combo->currentText()));
        else entries.emplace_back();
        break;
      }
    }
  }
  return entries;
}

std::optional<size_t> CTableFieldForm::FieldLabelled(const char* label) const {
  for (size_t field = 0; field < looks_.size(); ++field)
    if (QString(looks_[field].label) == label) return field;
  return std::nullopt;
}

// Null when no field has the label. The label is compared as declared, with its "&" if it has one.
QWidget* CTableFieldForm::Control(const char* label) const {
  std::optional<size_t> field = FieldLabelled(label);
  return field ? controls_[*field] : nullptr;
}

void CTableFieldForm::Focus(size_t field) {
  QWidget* control = controls_[field];
  control->setFocus();
  if (auto* line = qobject_cast<QLineEdit*>(control)) line->selectAll();
  // A drop-down has a line edit just when it is editable, as the function fields are.
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

void CTableFieldForm::SetFunctionList(size_t field, EList list) {
  auto* combo = static_cast<QComboBox*>(controls_[field]);
  // Taken before clear(), which empties the edit line as well.
  const QString text = combo->currentText();
  combo->clear();
  combo->setEnabled(list != EList::Count);
  if (list != EList::Count) {
    std::vector<std::pair<QString, int>> entries;
    for (const SValueEntry& entry : tables_.List(list)) entries.emplace_back(FromBytes(entry.name), entry.value);
    AddSortedEntries(*combo, std::move(entries));
  }
  // Puts the old text back even if the new list lacks it or the control is now off.
  SetFunctionText(*combo, text);
}

CTableFieldDlg::CTableFieldDlg(const QString& caption, std::vector<STableFieldLook> looks, const CTables& tables,
                               QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  form_ = new CTableFieldForm(std::move(looks), tables, 1, this);
  layout->addWidget(form_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept is virtual, so the button reaches CTableFieldDlg::accept and with it Store.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void CTableFieldDlg::accept() {
  // Without the base call the dialog stays open, with what the user entered still in its controls.
  if (Store()) QDialog::accept();
}
