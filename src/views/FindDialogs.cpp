/*
 * Holds the small dialogs that ask for a search text, a vnum or the name of a neighbouring area.
 * Each one checks its input in accept, which closes the dialog only when the input passes, so
 * callers read the results after an accepted exec. The search options go in through the
 * constructor of CFindDlg and come back through StoreInto, while CGoToVnumDlg also carries out the
 * jump in Go, with the number its accept has parsed.
 */
#include "views/FindDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "views/ViewText.h"

namespace {

constexpr int kMaxFindText = 1000;
constexpr int kMaxSimpleFindText = 500;

QDialogButtonBox* Buttons(QDialog& dialog, const char* okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  if (okText) buttons->button(QDialogButtonBox::Ok)->setText(okText);
  // accept is virtual, so OK runs the override of the dialog, with its checks, although the base
  // class is named here.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

void Say(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning) {
  QMessageBox(icon, "Tarnwick", text, QMessageBox::Ok, parent).exec();
}

// Blank-trimmed text, 1 to most characters; false after the message.
bool CheckLength(QWidget* parent, const QString& text, int most) {
  // The length is counted without the blanks at both ends, so "  ab " counts as 2 characters and a
  // text of blanks alone is refused.
  if (text.trimmed().isEmpty()) {
    Say(parent, "This field may not be blank.");
    return false;
  }
  if (text.trimmed().size() > most) {
    Say(parent, QString("Please enter no more than %1 characters.").arg(most));
    return false;
  }
  return true;
}

}  // namespace

CFindDlg::CFindDlg(const SFindOptions& options, QWidget* parent)
    : QDialog(parent), text_(new QComboBox(this)), matchCase_(new QCheckBox("Match &case", this)),
      allAreas_(new QCheckBox("&All areas", this)) {
  setWindowTitle("Find");
  text_->setEditable(true);
  text_->setObjectName("findWhat");
  for (const std::string& entry : options.history) text_->addItem(FromBytes(entry));
  // The history runs from oldest to newest, so its last entry is the search to offer again.
  text_->setCurrentText(options.history.empty() ? QString() : FromBytes(options.history.back()));
  // Typing replaces the last search rather than adding to it.
  text_->lineEdit()->selectAll();
  matchCase_->setChecked(options.matchCase);
  allAreas_->setChecked(options.allAreas);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Fi&nd what:", text_);
  layout->addLayout(form);
  layout->addWidget(matchCase_);
  layout->addWidget(allAreas_);
  // The order must match ESearchKind: the constructor, accept and StoreInto convert between the
  // enum and the position of the button.
  const char* const captions[] = {"&Summary", "&Detail", "&Program", "&Vnum"};
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    kinds_[i] = new QRadioButton(captions[i], this);
    group->addButton(kinds_[i], i);
    layout->addWidget(kinds_[i]);
  }
  kinds_[static_cast<int>(options.kind)]->setChecked(true);
  layout->addWidget(Buttons(*this, "&Find"));
}

void CFindDlg::accept() {
  QString text = text_->currentText().trimmed();
  if (!CheckLength(this, text, kMaxFindText)) return;
  if (kinds_[static_cast<int>(ESearchKind::Vnum)]->isChecked()) {
    QString digits = text.toUpper();
    // One leading letter is dropped for the test alone: "m 3001" passes as 3001, while "MO12"
    // leaves "O12" and is refused. The text keeps its letter for the search.
    if (digits.startsWith('M') || digits.startsWith('O') || digits.startsWith('R')) digits = digits.mid(1).trimmed();
    static const QRegularExpression kDigits("^[0-9]+$");
    if (!kDigits.match(digits).hasMatch()) {
      Say(this, "VNUM must be numeric (optionally starting with M, O, or R)", QMessageBox::Critical);
      text_->setFocus();
      return;
    }
  }
  // The trimmed text goes back into the box, because StoreInto reads it from there.
  text_->setCurrentText(text);
  QDialog::accept();
}

void CFindDlg::StoreInto(SFindOptions& options) const {
  std::string text = ToBytes(text_->currentText());
  // Only a repeat of the newest entry is left out: searching a, b and a again keeps all three,
  // with the latest search last.
  if (options.history.empty() || options.history.back() != text) options.history.push_back(text);
  options.matchCase = matchCase_->isChecked();
  options.allAreas = allAreas_->isChecked();
  for (int i = 0; i < 4; ++i)
    if (kinds_[i]->isChecked()) options.kind = static_cast<ESearchKind>(i);
}

CSimpleFindDlg::CSimpleFindDlg(const QString& text, QWidget* parent) : QDialog(parent), text_(new QLineEdit(text, this)) {
  setWindowTitle("Find");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Fi&nd what:", text_);
  layout->addLayout(form);
  layout->addWidget(Buttons(*this, "&Find"));
}

// Trimmed here because accept checks the text but leaves the box as typed.
QString CSimpleFindDlg::Text() const { return text_->text().trimmed(); }

void CSimpleFindDlg::accept() {
  if (CheckLength(this, text_->text(), kMaxSimpleFindText)) QDialog::accept();
}

CGoToVnumDlg::CGoToVnumDlg(QWidget* parent) : QDialog(parent), vnum_(new QLineEdit(this)) {
  setWindowTitle("Go to Vnum ...");
  vnum_->setObjectName("vnum");
  // Lets digits through and also the empty text, so accept still has to test the number.
  vnum_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), vnum_));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("&Vnum:", vnum_);
  layout->addLayout(form);
  const char* const captions[] = {"&Mobile", "&Object", "&Room"};
  for (int i = 0; i < 3; ++i) {
    // No kind is chosen beforehand; Go reports it when none was picked.
    kinds_[i] = new QRadioButton(captions[i], this);
    layout->addWidget(kinds_[i]);
  }
  layout->addWidget(Buttons(*this, nullptr));
}

void CGoToVnumDlg::accept() {
  bool ok = false;
  // Fails on an empty box and on numbers above 2147483647. Go uses the stored result, so it must
  // follow an accepted dialog.
  value_ = vnum_->text().toInt(&ok);
  if (!ok) {
    Say(this, "Please enter an integer.");
    vnum_->setFocus();
    return;
  }
  QDialog::accept();
}

// Looks through all open areas for the chosen kind and shows the item, or tells which vnum is
// missing. Messages belong to the parent window, since the dialog itself is closed by then.
void CGoToVnumDlg::Go(const CTarnwickDoc& doc) {
  const CMUDitem* found = nullptr;
  std::string missing;
  if (kinds_[0]->isChecked()) {
    found = doc.FindMobileInAnyArea(value_);
    missing = Format("Mobile %i not in any open area", value_);
  } else if (kinds_[1]->isChecked()) {
    found = doc.FindObjectInAnyArea(value_);
    missing = Format("Object %i not in any open area", value_);
  } else if (kinds_[2]->isChecked()) {
    found = doc.FindRoomInAnyArea(value_);
    missing = Format("Room %i not in any open area", value_);
  } else {
    Say(parentWidget(), "Unknown type of vnum");
    return;
  }
  if (found)
    const_cast<CMUDitem*>(found)->Show();
  else
    Say(parentWidget(), FromBytes(missing));
}

CNeighbourNameDlg::CNeighbourNameDlg(const std::string& name, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(FromBytes(name), this)) {
  setWindowTitle("Neighbour area name");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("&Name of neighbouring area:", name_);
  layout->addLayout(form);
  layout->addWidget(Buttons(*this, nullptr));
}

// The name is returned as typed, blanks included; an empty one is also accepted.
std::string CNeighbourNameDlg::Name() const { return ToBytes(name_->text()); }

void CNeighbourNameDlg::accept() {
  if (name_->text().contains('~')) {
    Say(this, "This field is not permitted to have a tilde (~) character in it");
    return;
  }
  QDialog::accept();
}
