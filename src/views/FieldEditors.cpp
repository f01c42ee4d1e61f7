/*
 * Builds the controls through which a form edits one field of an item, with MakeFieldEditor
 * picking the class by the field's kind. A constructor creates the controls, Load copies the
 * item's value into them, and Read takes it out through the class's ReadTyped and then
 * CheckFieldValue, handing the result to the caller instead of storing it. widget_ is what the
 * form places and editor_ what takes the focus, so each constructor sets both. Load has to come
 * before Read, since some editors compare with what was loaded. Editors that depend on other
 * fields ask SFormPeers again in Follow.
 */
#include "views/FieldEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>

#include "analysis/FieldSpelling.h"
#include "analysis/SpellingCheck.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "tables/FlagNames.h"
#include "tables/Limits.h"
#include "text/TextRules.h"
#include "views/EditTextDlg.h"
#include "views/FindDialogs.h"
#include "views/FlagSetPage.h"
#include "views/FlagText.h"
#include "views/MessageBoxes.h"
#include "views/NumberBox.h"
#include "views/ScreenFont.h"
#include "views/SpellCheckDlg.h"
#include "views/ValueAssist.h"
#include "views/ViewText.h"

namespace {

// A control with its Edit button on its right, at the top.
QWidget* WithEditButton(QWidget* control, const QString& caption, const QString& name, QWidget* parent,
                        QPushButton** button) {
  // The row becomes the widget the form places, while the control inside it stays the one that
  // takes the focus. The button goes back through the out parameter, so the caller can connect it
  // to its own text.
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  control->setParent(row);
  *button = new QPushButton(caption, row);
  (*button)->setObjectName(name);
  (*button)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // A style may give a push button a minimum width far beyond three dots, so this one is fixed to
  // its text plus 16 pixels.
  if (caption == "...") (*button)->setFixedWidth((*button)->fontMetrics().horizontalAdvance(" ... ") + 16);
  layout->addWidget(control, 1);
  layout->addWidget(*button, 0, Qt::AlignTop);
  return row;
}

// The Edit dialog on a field's text; none on Cancel.
std::optional<QString> EditInDialog(const SField& field, CMUDitem& item, const QString& text, bool endsWithLineBreak,
                                    QWidget* parent) {
  CWorkspace& workspace = item.document.workspace;
  // Both tests are needed: a one-line field of a program item is still ordinary text and gets the
  // line-width rule, not the program check.
  bool program = item.viewClass == EItemView::MUDProgram && field.kind == EFieldKind::MultiLineText;
  // The dialog works on CR LF text and the boxes on their own form, so the text is converted on
  // the way in and back again on the way out.
  CEditTextDlg dialog(workspace, FromBoxText(text), endsWithLineBreak, program, parent);
  uint32_t options = SpellOptionsFromSettings(workspace.settings);
  // The settings and the field's own option are bit masks: a shared bit means that this field is
  // to be checked when the dialog closes with OK.
  dialog.SetSpellCheckOnOk((options & FieldSpellOption(item.viewClass, field.name)) != 0);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToBoxText(dialog.Text());
}

// ---- Texts of one line, with a "..." button when the field has one.

class CLineTextEditor final : public CFieldEditor {
 public:
  CLineTextEditor(const SField& field, CMUDitem& item, QWidget* parent)
      : CFieldEditor(field, item), edit_(new QLineEdit(parent)) {
    // A field without a limit keeps the default of QLineEdit, which is 32767. A larger limit is
    // cut to that before the cast to int, so 100000 becomes 32767 and 80 stays 80.
    if (field.maxLength)
      if (std::optional<size_t> most = field.maxLength(item.document.Limits()))
        edit_->setMaxLength(static_cast<int>(std::min<size_t>(*most, 32767)));
    editor_ = widget_ = edit_;
    // Without the button the line edit is both the placed widget and the focus control. With it,
    // widget_ changes to the row and editor_ stays on the line edit.
    if (!(field.rules & kEditButton)) return;
    QPushButton* open = nullptr;
    widget_ = WithEditButton(edit_, "...", QString(field.name) + "Edit", parent, &open);
    // widget_ as context ends the connection when the row is destroyed. The lambda also holds
    // this, so the editor object must live as long as its button can be clicked.
    QObject::connect(open, &QPushButton::clicked, widget_, [this] {
      if (std::optional<QString> text = EditInDialog(field_, item_, edit_->text(), false, widget_))
        edit_->setText(text->replace('\n', ' '));  // a single line: the dialog's breaks become blanks
    });
  }

  void Load() override {
    // std::get throws if the value is of another type, so a field of this kind must have a getter
    // that gives a string.
    edit_->setText(FromBytes(std::get<std::string>(field_.Get(item_))));
    // Setting the text leaves the cursor at its end, which would scroll a long text and hide its
    // beginning.
    edit_->setCursorPosition(0);
  }
  QString TypedText() const override { return edit_->text(); }
  void SetTypedText(const QString& text) override { edit_->setText(text); }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // No comparison with the item is made here: even an untouched line is reported as a value and
    // goes through the field's rules.
    value = ToBytes(edit_->text());
    return ERead::Value;
  }

 private:
  QLineEdit* edit_;
};

// ---- Texts of several lines, with their Edit button. Tab moves on to the next field, as in
// every other box of a form; the Edit dialog is where tabs could be typed, and a text keeps
// none.

class CLongTextEditor final : public CFieldEditor {
 public:
  CLongTextEditor(const SField& field, CMUDitem& item, QWidget* parent)
      : CFieldEditor(field, item), edit_(new QPlainTextEdit(parent)) {
    bool program = item.viewClass == EItemView::MUDProgram;
    edit_->setFont(ScreenFont(item.document.workspace.settings));
    edit_->setTabChangesFocus(true);
    // The wrapping matters beyond looks, because the line-width check is given the lines as
    // displayed. Program text is shown unwrapped, so its displayed lines are those the builder
    // typed.
    if (program) {
      edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    } else {
      edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      edit_->setWordWrapMode(QTextOption::WordWrap);
    }
    // A text of a line or two ("..." beside it) keeps a small box; descriptions take the room.
    const int lineHeight = edit_->fontMetrics().lineSpacing();
    // Frame and document margin count twice, for top and bottom. With a frame of 1, a margin of 4
    // and lines of 16 pixels, the small box is 3 * 16 + 10 = 58 pixels high.
    const int frame = 2 * edit_->frameWidth() + 2 * static_cast<int>(edit_->document()->documentMargin());
    if (field.rules & kEditButton) {
      edit_->setFixedHeight(3 * lineHeight + frame);
    } else {
      edit_->setMinimumHeight(6 * lineHeight + frame);
      edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    editor_ = edit_;
    QPushButton* open = nullptr;
    widget_ = WithEditButton(edit_, (field.rules & kEditButton) ? "..." : "Edit&...", QString(field.name) + "Edit",
                             parent, &open);
    QObject::connect(open, &QPushButton::clicked, widget_, [this] {
      if (std::optional<QString> text =
              EditInDialog(field_, item_, edit_->toPlainText(), (field_.rules & kEndsWithLineBreak) != 0, widget_))
        edit_->setPlainText(*text);
    });
  }

  void Load() override {
    // Kept in the form the box uses, as it is compared with toPlainText later. Only a load sets
    // it: text from the Edit dialog or SetTypedText therefore counts as a change when it differs.
    loadedText_ = ToBoxText(std::get<std::string>(field_.Get(item_)));
    edit_->setPlainText(loadedText_);
  }
  QString TypedText() const override { return edit_->toPlainText(); }
  void SetTypedText(const QString& text) override { edit_->setPlainText(text); }

  // Tests the width without keeping the rewrapped text. A save can ask this of its long texts
  // first, and ReadTyped repeats the check later to obtain the text itself.
  bool PassesLineWidth() override {
    // An unedited text passes even if its lines are too wide, so an old item can be saved without
    // touching its texts.
    if (!(field_.rules & kLineWidth) || edit_->toPlainText() == loadedText_) return true;
    SLineWidthCheck width = CheckLineWidth(FromBoxText(edit_->toPlainText()), DisplayedLineStarts(*edit_),
                                           (field_.rules & kEndsWithLineBreak) != 0);
    if (width.passed) return true;
    Refuse(width.message);
    return false;
  }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // A text left as loaded is not rewrapped: leaving a form unchanged changes nothing.
    if (edit_->toPlainText() == loadedText_) return ERead::Unchanged;
    std::string text = FromBoxText(edit_->toPlainText());
    // A field without this rule hands over the text exactly as typed. With it, the value is the
    // check's own version of the text, which may differ from the box in its line breaks.
    if (field_.rules & kLineWidth) {
      SLineWidthCheck width =
          CheckLineWidth(text, DisplayedLineStarts(*edit_), (field_.rules & kEndsWithLineBreak) != 0);
      if (!width.passed) return Refuse(width.message);
      text = width.text;
    }
    value = text;
    return ERead::Value;
  }

 private:
  QPlainTextEdit* edit_;
  QString loadedText_;
};

// ---- Whole numbers in a spin box sized to their bounds; a number that names something has
// its meaning, "Choose ..." and "Go to" beside it.

class CNumberEditor final : public CFieldEditor {
 public:
  CNumberEditor(const SField& field, CMUDitem& item, QWidget* parent, const SFormPeers& peers)
      : CFieldEditor(field, item) {
    // A field without bounds, or whose bounds function gives none, gets the whole 32-bit range,
    // although values travel as 64-bit numbers.
    SBounds bounds{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    if (field.bounds)
      if (std::optional<SBounds> limits = field.bounds(item.document.Limits())) bounds = *limits;
    box_ = new CNumberBox(bounds.low, bounds.high, parent);
    editor_ = widget_ = box_;
    // Not every number names something: without an assist the box stands alone, and the meaning
    // and both buttons stay null.
    assist_ = CValueAssist::For(field, item, peers.text);
    if (assist_) AddAssist(parent);
    // Done last, so that the focus and the object name given by MakeFieldEditor go to the inner
    // line edit and not to the spin box around it.
    editor_ = box_->Edit();
  }

  void Load() override {
    // What the number stands for can differ from one load to the next, so the label and the
    // buttons are set again each time. The label is renamed only if SetRowLabel was called before.
    // choose_ needs no null test, as AddAssist creates it whenever there is an assist.
    if (assist_) {
      if (std::optional<QString> label = assist_->Label(); label && rowLabel_) rowLabel_->setText(*label);
      choose_->setVisible(assist_->CanChoose());
      if (goTo_) goTo_->setVisible(assist_->GoToApplies());
    }
    box_->Edit()->setText(QString::number(std::get<int64_t>(field_.Get(item_))));
    // The meaning may change with the item (an object's type) even when the number does not.
    Follow();
  }
  QString TypedText() const override { return box_->Edit()->text(); }
  // Peers get no number while the box is empty or holds something like "12a"; they must not take
  // that for zero.
  std::optional<int64_t> TypedNumber() const override { return ParseInteger(box_->Edit()->text()); }
  void SetTypedText(const QString& text) override { box_->Edit()->setText(text); }

  void Follow() override {
    if (!assist_) return;
    // While the text is no number, the meaning and the "Go to" target are those of 0.
    int64_t value = TypedNumber().value_or(0);
    if (meaning_) {
      QString meaning = FromBytes(assist_->Meaning(value));
      // An equal text is not set again, which would reset the cursor and selection each time
      // another field changes.
      if (meaning_->text() != meaning) {
        meaning_->setText(meaning);
        meaning_->setCursorPosition(0);
      }
    }
    choose_->setEnabled(assist_->ChooseEnabled());
    if (goTo_) goTo_->setEnabled(assist_->GoToTarget(value) != nullptr);
  }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // Checks only that the text is a whole number. The field's own rules follow in
    // CFieldEditor::Read.
    std::optional<int64_t> number = TypedNumber();
    if (!number) return Refuse("Please enter an integer.");
    value = *number;
    return ERead::Value;
  }

 private:
  void AddAssist(QWidget* parent) {
    // Replaces the bare box as the placed widget and moves the box into the new row. It must run
    // after assist_ is set, because the assist decides which parts the row gets.
    widget_ = new QWidget(parent);
    auto* row = new QHBoxLayout(widget_);
    row->setContentsMargins(0, 0, 0, 0);
    box_->setParent(widget_);
    row->addWidget(box_);
    if (assist_->HasMeaning()) {
      meaning_ = new QLineEdit(widget_);
      meaning_->setReadOnly(true);
      meaning_->setFocusPolicy(Qt::NoFocus);
      meaning_->setObjectName(QString(field_.name) + "Meaning");
      meaning_->setMinimumWidth(meaning_->fontMetrics().horizontalAdvance(QString(24, 'x')));
      row->addWidget(meaning_, 1);
    }
    choose_ = new QPushButton("Choose ...", widget_);
    choose_->setObjectName(QString(field_.name) + "Choose");
    row->addWidget(choose_);
    if (assist_->HasGoTo()) {
      goTo_ = new QPushButton("Go to", widget_);
      goTo_->setObjectName(QString(field_.name) + "GoTo");
      row->addWidget(goTo_);
    }
    // The meaning box takes the spare width when there is one. Without it this stretch does,
    // keeping the number and its buttons together on the left.
    if (!meaning_) row->addStretch(1);
    // The dialog starts from the typed number, or 0 when there is none. If nothing is chosen, the
    // box keeps its text.
    QObject::connect(choose_, &QPushButton::clicked, widget_, [this] {
      if (std::optional<int64_t> chosen = assist_->Choose(widget_, TypedNumber().value_or(0)))
        box_->Edit()->setText(QString::number(*chosen));
    });
    if (goTo_)
      QObject::connect(goTo_, &QPushButton::clicked, widget_, [this] {
        // The target is looked up again at the click, since the number may have changed since;
        // without a target nothing happens.
        if (CMUDitem* target = assist_->GoToTarget(TypedNumber().value_or(0))) target->Show();
      });
  }

  CNumberBox* box_;
  // Owned by the editor, unlike the controls, which belong to their Qt parents.
  std::unique_ptr<CValueAssist> assist_;
  QLineEdit* meaning_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* goTo_ = nullptr;
};

// ---- Drop-down lists of a value list (sorted by name unless the field keeps the list's
// order) or of fixed texts (in their order). One entry per name: a file names the value, and
// reading a name gives its first entry, so a later entry of the same name ("greet_prog" twice)
// is one the server could never tell apart.

class CListEditor final : public CFieldEditor {
 public:
  CListEditor(const SField& field, CMUDitem& item, QWidget* parent)
      : CFieldEditor(field, item), box_(new QComboBox(parent)) {
    box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The value travels as the entry's data, because sorting and dropped duplicates make its
    // position in the box meaningless.
    for (const SValueEntry& entry : Entries()) box_->addItem(FromBytes(entry.name), qlonglong(entry.value));
    editor_ = widget_ = box_;
  }

  void Load() override {
    // Comes first, as it adds or removes entry 0 and so shifts the positions of all the others.
    ShowKeptWord();
    if (hasKeptEntry_) {
      box_->setCurrentIndex(0);
      return;
    }
    // The entry is searched by name and not by value, since the value's own entry may have been
    // dropped as a duplicate. If "greet_prog" stands for 3 and again for 7, an item with 7 shows
    // the entry that carries 3. A value without a name leaves the list with nothing chosen.
    std::optional<std::string> name = NameOfValue();
    box_->setCurrentIndex(name ? box_->findText(FromBytes(*name), Qt::MatchFixedString) : -1);
  }
  QString TypedText() const override { return box_->currentText(); }
  std::optional<int64_t> TypedNumber() const override {
    if (box_->currentIndex() < 0) return std::nullopt;
    // The kept word's entry carries the item's value too, so peers see the right number whichever
    // entry is chosen.
    return box_->currentData().toLongLong();
  }
  // Any position after 0 is an entry of the table, so the builder has moved off the file's word.
  // Position -1, nothing chosen, does not count.
  bool DropsKeptWord() const override { return hasKeptEntry_ && box_->currentIndex() > 0; }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // Nothing chosen means a value the table cannot name, and entry 0 with a kept word means the
    // file's own word. Both leave the item as it is.
    if (box_->currentIndex() < 0 || (hasKeptEntry_ && box_->currentIndex() == 0)) return ERead::Unchanged;
    // The entry that names the item's value as it is leaves the value alone, whichever of the
    // entries of that name it came from.
    std::optional<std::string> name = NameOfValue();
    // With a kept word this shortcut is off: choosing the table's name for the same value must
    // come back as a value. Without one, an item with 7 shown as "greet_prog" keeps 7 instead of
    // taking the 3 of the listed entry.
    if (!hasKeptEntry_ && name && box_->currentText().compare(FromBytes(*name), Qt::CaseInsensitive) == 0)
      return ERead::Unchanged;
    value = static_cast<int64_t>(box_->currentData().toLongLong());
    return ERead::Value;
  }

 private:
  // The word the file named the value by, while the item keeps it, as the first entry, so the
  // builder sees what the save writes.
  void ShowKeptWord() {
    // The entry of the previous load goes first, otherwise each load would add another. The flag
    // must match the box exactly, or a real entry would be removed here.
    if (hasKeptEntry_) box_->removeItem(0);
    hasKeptEntry_ = false;
    const CKeptWords* words = KeptWordsOf(item_);
    if (!words || field_.kind != EFieldKind::ListValue) return;
    int64_t value = std::get<int64_t>(field_.Get(item_));
    // The word is looked up with the current value, so it can be missing even when the item keeps
    // words for other fields.
    const std::string* word = words->WordFor(field_.name, value);
    if (!word) return;
    box_->insertItem(0, FromBytes(*word) + " (as in the file)", qlonglong(value));
    hasKeptEntry_ = true;
  }

  // The name of the first entry with the item's value, which a save writes ("stand", not its
  // longer name "standing"); none when no entry has it.
  std::optional<std::string> NameOfValue() const {
    // Searches the full list and not the shortened one in the box, which may lack the entry with
    // this value.
    int64_t value = std::get<int64_t>(field_.Get(item_));
    for (const SValueEntry& entry : AllEntries())
      if (entry.value == value) return entry.name;
    return std::nullopt;
  }

  std::vector<SValueEntry> AllEntries() const {
    // A list value takes its numbers from the document's table. A choice has no table: its value
    // is its position, so the third text stands for 2, and reordering the texts would change what
    // stored numbers mean.
    if (field_.kind == EFieldKind::ListValue) return item_.document.Tables().List(field_.list).Entries();
    std::vector<SValueEntry> entries;
    for (size_t i = 0; i < field_.choices.size(); ++i)
      entries.push_back({field_.choices[i], static_cast<int32_t>(i)});
    return entries;
  }

  std::vector<SValueEntry> Entries() const {
    std::vector<SValueEntry> entries;
    std::set<QString> names;
    // Names count as equal without regard to case, as in the comparisons of Load and ReadTyped.
    // The first one in the table's order stays, before any sorting.
    for (const SValueEntry& entry : AllEntries())
      if (names.insert(FromBytes(entry.name).toLower()).second) entries.push_back(entry);
    if (field_.kind == EFieldKind::ListValue && !(field_.rules & kListOrder))
      std::stable_sort(entries.begin(), entries.end(), [](const SValueEntry& a, const SValueEntry& b) {
        return FromBytes(a.name).compare(FromBytes(b.name), Qt::CaseInsensitive) < 0;
      });
    return entries;
  }

  QComboBox* box_;
  bool hasKeptEntry_ = false;
};

// ---- Yes or No.

class CYesNoEditor final : public CFieldEditor {
 public:
  CYesNoEditor(const SField& field, CMUDitem& item, QWidget* parent)
      : CFieldEditor(field, item), check_(new QCheckBox(parent)) {
    editor_ = widget_ = check_;
  }
  void Load() override { check_->setChecked(std::get<int64_t>(field_.Get(item_)) != 0); }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // A value other than 1 that stays Yes keeps its number.
    int64_t before = std::get<int64_t>(field_.Get(item_));
    // Based on the item's value, not on the clicks: 4 stays 4 even if the box was cleared and
    // ticked again, 0 becomes 1 when ticked, and a cleared box gives 0.
    value = static_cast<int64_t>(check_->isChecked() ? (before != 0 ? before : 1) : 0);
    return ERead::Value;
  }

 private:
  QCheckBox* check_;
};

// ---- A flag field on a flag set page of its own.

class CFlagSetEditor final : public CFieldEditor {
 public:
  CFlagSetEditor(const SField& field, CMUDitem& item, QWidget* parent) : CFieldEditor(field, item) {
    const CWorkspace& workspace = item.document.workspace;
    // The page is built from the table, the area type and the number setting as they are now; Load
    // later passes only the value.
    page_ = new CFlagSetPage(item.document.Tables().Flags(field.flags), item.document.areaType,
                             ShowFlagNumbers(workspace.settings), parent);
    editor_ = widget_ = page_;
  }
  // The casts between signed and unsigned keep all 64 bits, so a set bit 63, which makes the
  // stored number negative, survives loading and reading.
  void Load() override { page_->SetValue(static_cast<uint64_t>(std::get<int64_t>(field_.Get(item_)))); }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    value = static_cast<int64_t>(page_->Value());
    return ERead::Value;
  }

 private:
  CFlagSetPage* page_;
};

// ---- The bits 0 to 31 of a ROM affect, named by the table its kind (the form's "where")
// chooses: a box per named bit, relabelled as soon as the kind changes. Bits the table does
// not name, and bits 32 to 63, keep their state.

class CAffectBitsEditor final : public CFieldEditor {
 public:
  static constexpr int kBits = 32;

  CAffectBitsEditor(const SField& field, CMUDitem& item, QWidget* parent, const SFormPeers& peers)
      : CFieldEditor(field, item), peers_(peers) {
    widget_ = new QWidget(parent);
    grid_ = new QGridLayout(widget_);
    grid_->setContentsMargins(0, 0, 0, 0);
    // All boxes exist from the start but are not placed yet. Follow puts the named ones into the
    // grid, so a change of kind needs no new controls.
    for (int bit = 0; bit < kBits; ++bit) {
      boxes_[bit] = new QCheckBox(widget_);
      boxes_[bit]->setObjectName(QString("%1Bit%2").arg(field.name).arg(bit));
    }
    editor_ = widget_;
    // The container takes no input itself; a focus set on it passes to the first box.
    editor_->setFocusProxy(boxes_[0]);
  }

  void Load() override {
    auto bits = static_cast<uint64_t>(std::get<int64_t>(field_.Get(item_)));
    // Boxes that are hidden now are set as well, because a later change of the kind may show them
    // and must then find the item's state. Follow comes after, to pick the visible ones.
    for (int bit = 0; bit < kBits; ++bit) boxes_[bit]->setChecked((bits >> bit) & 1u);
    Follow();
  }

  void Follow() override {
    // The peers may come without a number function, and calling an empty std::function would
    // throw. EFlags::Count is the answer for "no table": the whole row and its label are then
    // hidden.
    EFlags table = AffectBitsTable(peers_.number ? peers_.number("where") : std::nullopt);
    widget_->setVisible(table != EFlags::Count);
    if (rowLabel_) rowLabel_->setVisible(table != EFlags::Count);
    if (table == EFlags::Count) return;
    const CWorkspace& workspace = item_.document.workspace;
    const CFlagNames& names = item_.document.Tables().Flags(table);
    bool numbered = ShowFlagNumbers(workspace.settings);
    // The named bits in order, down two columns.
    std::vector<QCheckBox*> shown;
    for (int bit = 0; bit < kBits; ++bit) {
      const std::string& name = names.Name(bit);
      // Each box leaves the grid before the named ones are placed again, since another table names
      // other bits and so changes the positions.
      grid_->removeWidget(boxes_[bit]);
      boxes_[bit]->setVisible(!name.empty());
      boxes_[bit]->setText(FromBytes(numbered ? NumberedFlagName(bit, name, EAreaType::Rom, true) : name));
      if (!name.empty()) shown.push_back(boxes_[bit]);
    }
    // Rounded up, so the left column takes the odd one: 5 named bits give 3 rows, and the fourth
    // box goes to row 0 of column 1. With no named bit rows is 0, but the loop does not run, so
    // nothing is divided by it.
    int rows = static_cast<int>(shown.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) grid_->addWidget(shown[static_cast<size_t>(i)], i % rows, i / rows);
  }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    // isHidden asks whether the widget itself was hidden, which Follow does without a table.
    // isVisible would also be false on a tab at the back, and typed bits would be lost.
    if (widget_->isHidden()) return ERead::Unchanged;
    // Starts from the item's bits and changes those with a shown box. If 0x100000005 is loaded,
    // bit 2 has no name and box 0 is cleared, the result is 0x100000004.
    auto bits = static_cast<uint64_t>(std::get<int64_t>(field_.Get(item_)));
    for (int bit = 0; bit < kBits; ++bit) {
      if (boxes_[bit]->isHidden()) continue;
      // Must be 64 bits wide: the inverse of a 32-bit mask would clear bits 32 to 63 once widened.
      uint64_t mask = uint64_t{1} << bit;
      bits = boxes_[bit]->isChecked() ? bits | mask : bits & ~mask;
    }
    value = static_cast<int64_t>(bits);
    return ERead::Value;
  }

 private:
  // A copy of the functions, so the struct passed to the constructor need not outlive it.
  SFormPeers peers_;
  QGridLayout* grid_;
  std::array<QCheckBox*, kBits> boxes_{};
};

// ---- A list of names with Add (the name dialog) and Delete (the selected line, no question).

class CNameListEditor final : public CFieldEditor {
 public:
  CNameListEditor(const SField& field, CMUDitem& item, QWidget* parent) : CFieldEditor(field, item) {
    widget_ = new QWidget(parent);
    auto* layout = new QGridLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    names_ = new QListWidget(widget_);
    auto* add = new QPushButton("&Add...", widget_);
    auto* remove = new QPushButton("&Delete...", widget_);
    add->setObjectName(QString(field.name) + "Add");
    remove->setObjectName(QString(field.name) + "Delete");
    // The list spans three rows and the buttons take the first two, which keeps them at the top
    // beside it.
    layout->addWidget(names_, 0, 0, 3, 1);
    layout->addWidget(add, 0, 1);
    layout->addWidget(remove, 1, 1);
    editor_ = names_;
    QObject::connect(add, &QPushButton::clicked, widget_, [this] {
      // The dialog refuses a name with a tilde before it can reach the list.
      CNeighbourNameDlg dialog("", widget_);
      if (dialog.exec() == QDialog::Accepted) names_->addItem(FromBytes(dialog.Name()));
    });
    // Deleting a list item also takes it out of its list. selectedItems gives a separate list, so
    // the deletion does not disturb the walk, and an empty selection deletes nothing.
    QObject::connect(remove, &QPushButton::clicked, widget_, [this] { qDeleteAll(names_->selectedItems()); });
  }

  void Load() override {
    names_->clear();
    for (const std::string& name : DecodeNameList(std::get<std::string>(field_.Get(item_))))
      names_->addItem(FromBytes(name));
  }

 protected:
  ERead ReadTyped(FieldValue& value) override {
    std::vector<std::string> list;
    // Rows are taken in their order, repeated names included, and encoded into one string that
    // DecodeNameList takes apart on the next load.
    for (int row = 0; row < names_->count(); ++row) list.push_back(ToBytes(names_->item(row)->text()));
    value = EncodeNameList(list);
    return ERead::Value;
  }

 private:
  QListWidget* names_;
};

// ---- A read-only row worked out from the item and what the form holds now; a text of
// several lines gets a box as high as its lines.

class CReadOnlyEditor final : public CFieldEditor {
 public:
  CReadOnlyEditor(const SField& field, CMUDitem& item, QWidget* parent, const SFormPeers& peers)
      : CFieldEditor(field, item), peers_(peers) {
    // The text at this moment decides between line and box for good, and also sets the box's
    // height; Follow later changes only the content.
    QString text = Text();
    if (text.contains('\n')) {
      auto* box = new QPlainTextEdit(parent);
      box->setReadOnly(true);
      box->setLineWrapMode(QPlainTextEdit::NoWrap);
      int lines = static_cast<int>(text.count('\n')) + 1;
      box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() +
                          2 * static_cast<int>(box->document()->documentMargin()));
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      lines_ = box;
      editor_ = widget_ = box;
    } else {
      // As wide as its text, so that a short text leaves the room to the boxes that edit.
      line_ = new QLineEdit(parent);
      line_->setReadOnly(true);
      line_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
      editor_ = widget_ = line_;
    }
    // Tab passes over the row, while a click still allows the text to be selected and copied.
    editor_->setFocusPolicy(Qt::ClickFocus);
  }

  void Load() override { Follow(); }
  void Follow() override {
    QString text = Text();
    if (line_ && line_->text() != text) {
      line_->setText(text);
      line_->setCursorPosition(0);
      const QFontMetrics metrics = line_->fontMetrics();
      // Between 12 and 60 characters wide, plus 16 pixels: if an "x" takes 7 pixels, the minimum
      // width lies between 100 and 436.
      int width = std::clamp(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QString(12, 'x')),
                             metrics.horizontalAdvance(QString(60, 'x')));
      line_->setMinimumWidth(width + 16);
    }
    if (lines_ && lines_->toPlainText() != text) lines_->setPlainText(text);
  }

 protected:
  ERead ReadTyped(FieldValue&) override { return ERead::Unchanged; }

 private:
  QString Text() const {
    // Lets the display function ask for a peer's text by name. The view is copied into a string
    // first, because it need not end in the zero that the peers' function expects.
    FTypedField typed = [this](std::string_view name) -> std::optional<std::string> {
      if (!peers_.text) return std::nullopt;
      return ToBytes(peers_.text(std::string(name).c_str()));
    };
    return ToBoxText(field_.display(item_, typed));
  }

  SFormPeers peers_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* lines_ = nullptr;
};

}  // namespace

// from_chars reads a minus sign but no plus, so a leading plus is stepped over: " +12 " gives 12.
// The number must reach the end of the text, so "12a" gives none, and neither does a number beyond
// 64 bits.
std::optional<int64_t> ParseInteger(const QString& text) {
  std::string bytes = text.trimmed().toStdString();
  int64_t value = 0;
  // Must come before front() below, which is undefined on an empty string.
  if (bytes.empty()) return std::nullopt;
  const char* begin = bytes.data() + (bytes.front() == '+' ? 1 : 0);
  auto [end, error] = std::from_chars(begin, bytes.data() + bytes.size(), value);
  if (error != std::errc() || end != bytes.data() + bytes.size()) return std::nullopt;
  return value;
}

CFieldEditor::ERead CFieldEditor::Read(FieldValue& value) {
  // Unchanged and Refused go straight back. For a refusal the message has already been shown, so a
  // second one must not follow.
  ERead read = ReadTyped(value);
  if (read != ERead::Value) return read;
  SFieldCheck check = CheckFieldValue(field_, value, item_.document.Limits());
  if (!check.passed) return Refuse(check.message);
  // The check may hand back another value than was typed, and that one counts. After a refusal the
  // caller's variable may already hold the typed value, so it is to be used only with
  // ERead::Value.
  value = check.value;
  return ERead::Value;
}

void CFieldEditor::CheckSpelling(uint32_t options) {
  CSpellEngine* engine = item_.document.workspace.spellEngine;
  // Nothing happens without a spelling engine, for a field that is not text, or when the options
  // leave this field of this kind of item out.
  if (!engine || !field_.IsText() || !FormChecksSpelling(options, item_.viewClass, field_.name)) return;
  CheckEditSpelling(*engine, editor_, widget_, ESpellCheckRun::Automatic);
}

CFieldEditor::ERead CFieldEditor::Refuse(const std::string& message) {
  WarnBox(widget_, message);
  Focus();
  // Returned so that a reader can show the message and end in one statement.
  return ERead::Refused;
}

void CFieldEditor::Focus() {
  // The editor's tab, and its page in a list of flag sets, come to the front first.
  for (QWidget* up = editor_->parentWidget(); up; up = up->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      // Only the nearest tab widget above the editor is handled. Its page is found by ancestry,
      // since the editor may lie several widgets deep in it.
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(editor_)) tabs->setCurrentIndex(i);
      break;
    }
  // Comes after the tab change, as a control on a tab at the back is not visible and could not
  // take the focus yet.
  editor_->setFocus();
}

std::unique_ptr<CFieldEditor> MakeFieldEditor(const SField& field, CMUDitem& item, QWidget* parent,
                                              const SFormPeers& peers) {
  std::unique_ptr<CFieldEditor> editor;
  switch (field.kind) {
    case EFieldKind::Text:
      editor = std::make_unique<CLineTextEditor>(field, item, parent);
      break;
    case EFieldKind::MultiLineText:
      editor = std::make_unique<CLongTextEditor>(field, item, parent);
      break;
    case EFieldKind::ListValue:
    case EFieldKind::Choice:
      editor = std::make_unique<CListEditor>(field, item, parent);
      break;
    case EFieldKind::YesNo:
      editor = std::make_unique<CYesNoEditor>(field, item, parent);
      break;
    case EFieldKind::Flags:
      editor = std::make_unique<CFlagSetEditor>(field, item, parent);
      break;
    case EFieldKind::AffectBits:
      editor = std::make_unique<CAffectBitsEditor>(field, item, parent, peers);
      break;
    case EFieldKind::NameList:
      editor = std::make_unique<CNameListEditor>(field, item, parent);
      break;
    case EFieldKind::ReadOnlyText:
      editor = std::make_unique<CReadOnlyEditor>(field, item, parent, peers);
      break;
    // Kinds without a case of their own are edited as numbers. A new kind that is not a number
    // needs a case here, otherwise Load would throw when it asks for an integer.
    default:
      editor = std::make_unique<CNumberEditor>(field, item, parent, peers);
      break;
  }
  // Named here because only the finished constructor knows the focus control. The helper buttons
  // add a suffix, such as "Edit" or "Choose", to the same name and so stay distinct.
  editor->Editor()->setObjectName(field.name);
  return editor;
}
