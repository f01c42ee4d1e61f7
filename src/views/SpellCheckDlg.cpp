/*
 * Steps through the spelling problems of a text that stays in the edit itself. Advance asks the
 * engine for the next problem from position_, settles those the user has already decided on and
 * shows the first one left open, kept in problem_. Each button handler acts on problem_, sets
 * position_ and calls Advance again, until nothing is found. CheckEditSpelling makes the first
 * Advance call before it opens the dialog, so the dialog appears only when there is something to
 * decide.
 */
#include "views/SpellCheckDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "views/ViewText.h"

// The casts leave at most one of line_ and box_ non-null, and the other methods choose their way
// by that.
CSpellCheckDlg::CSpellCheckDlg(CSpellEngine& engine, QWidget* edit, QWidget* parent)
    : QDialog(parent), engine_(engine), line_(qobject_cast<QLineEdit*>(edit)),
      box_(qobject_cast<QPlainTextEdit*>(edit)), wordLabel_(new QLabel("Not in dictionary:", this)),
      word_(new QLineEdit(this)), suggestions_(new QListWidget(this)), changeTo_(new QLineEdit(this)) {
  setWindowTitle("Check Spelling");
  word_->setReadOnly(true);
  word_->setObjectName("word");
  changeTo_->setObjectName("changeTo");
  suggestions_->setObjectName("suggestions");
  auto* changeToLabel = new QLabel("C&hange to:", this);
  changeToLabel->setBuddy(changeTo_);
  auto* suggestionsLabel = new QLabel("&Suggestions:", this);
  suggestionsLabel->setBuddy(suggestions_);

  struct SButton {
    QPushButton** button;
    const char* text;
    const char* name;
    void (CSpellCheckDlg::*act)();
  };
  const SButton buttons[] = {
      {&ignore_, "&Ignore", "ignore", &CSpellCheckDlg::Ignore},
      {&ignoreAll_, "I&gnore All", "ignoreAll", &CSpellCheckDlg::IgnoreAll},
      {&change_, "&Change", "change", &CSpellCheckDlg::Change},
      {&changeAllButton_, "Change A&ll", "changeAll", &CSpellCheckDlg::ChangeAll},
      {&add_, "&Add", "add", &CSpellCheckDlg::Add},
  };
  auto* column = new QVBoxLayout;
  for (const SButton& each : buttons) {
    *each.button = new QPushButton(each.text, this);
    (*each.button)->setObjectName(each.name);
    (*each.button)->setAutoDefault(false);
    connect(*each.button, &QPushButton::clicked, this, each.act);
    column->addWidget(*each.button);
  }
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cancel");
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &CSpellCheckDlg::reject);
  column->addSpacing(12);
  column->addWidget(cancel_);
  column->addStretch(1);

  auto* grid = new QGridLayout(this);
  grid->addWidget(wordLabel_, 0, 0);
  grid->addWidget(word_, 1, 0);
  grid->addWidget(changeToLabel, 2, 0);
  grid->addWidget(changeTo_, 3, 0);
  grid->addWidget(suggestionsLabel, 4, 0);
  grid->addWidget(suggestions_, 5, 0);
  grid->addLayout(column, 0, 1, 6, 1);
  grid->setColumnStretch(0, 1);

  // Fills "Change to" for any chosen suggestion, including the first one that ShowProblem selects
  // itself.
  connect(suggestions_, &QListWidget::currentTextChanged, changeTo_, &QLineEdit::setText);
  connect(suggestions_, &QListWidget::itemDoubleClicked, this, &CSpellCheckDlg::Change);
  resize(440, 300);
}

// Read anew for each search, since a replacement can shift the positions after it.
std::string CSpellCheckDlg::EditText() const {
  return ToBytes(line_ ? line_->text() : box_ ? box_->toPlainText() : QString());
}

bool CSpellCheckDlg::Advance() {
  problem_.reset();
  while (auto next = engine_.NextProblem(EditText(), position_)) {
    // Ignoring a doubled word covers the doubling only; the same word reported as unknown is still
    // shown.
    if (next->doubled && ignoredDoubles_.count(next->word)) {
      position_ = next->start + next->length;
      continue;
    }
    problem_ = next;
    auto changed = changeAllWords_.find(next->word);
    if (!next->doubled && changed != changeAllWords_.end()) {
      // Replace puts position_ behind the new text, so a replacement that the engine does not know
      // either is not caught again and the loop moves on.
      Replace(next->start, next->start + next->length, changed->second);
      problem_.reset();
      continue;
    }
    ShowProblem();
    return true;
  }
  ShowComplete();
  return false;
}

void CSpellCheckDlg::ShowProblem() {
  const SSpellProblem& problem = *problem_;
  Select(problem.start, problem.start + problem.length);
  wordLabel_->setText(problem.doubled ? "Doubled word:" : "Not in dictionary:");
  word_->setText(FromBytes(problem.word));
  suggestions_->clear();
  if (problem.doubled) {
    // The offer is to delete the second word.
    changeTo_->clear();
    change_->setText("&Delete");
  } else {
    for (const std::string& suggestion : engine_.Suggest(problem.word)) suggestions_->addItem(FromBytes(suggestion));
    change_->setText("&Change");
    // Selecting row 0 fills the change box through the signal; without suggestions the word itself
    // is offered for editing.
    if (suggestions_->count() > 0) suggestions_->setCurrentRow(0);
    else changeTo_->setText(FromBytes(problem.word));
  }
  for (QPushButton* button : {ignore_, ignoreAll_, change_}) button->setEnabled(true);
  changeAllButton_->setEnabled(!problem.doubled);
  add_->setEnabled(!problem.doubled);
  changeTo_->setEnabled(!problem.doubled);
  change_->setDefault(true);
}

// problem_ is empty by now, so a handler that is still called returns at once.
void CSpellCheckDlg::ShowComplete() {
  wordLabel_->setText("The spelling check is complete.");
  word_->clear();
  suggestions_->clear();
  changeTo_->clear();
  for (QPushButton* button : {ignore_, ignoreAll_, change_, changeAllButton_, add_}) button->setEnabled(false);
  changeTo_->setEnabled(false);
  cancel_->setText("Close");
  cancel_->setDefault(true);
}

void CSpellCheckDlg::Select(size_t from, size_t to) {
  if (line_) {
    line_->setSelection(static_cast<int>(from), static_cast<int>(to - from));
  } else if (box_) {
    QTextCursor cursor = box_->textCursor();
    // This setPosition also moves the anchor; KeepAnchor then holds it there, so 4 and 7 select
    // characters 4 to 6.
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    box_->setTextCursor(cursor);
    box_->ensureCursorVisible();
  }
}

// Relies on Select: inserting over a selection replaces it. Putting "their" over [4, 7) leaves
// position_ at 9, whatever the old length was.
void CSpellCheckDlg::Replace(size_t from, size_t to, const std::string& replacement) {
  Select(from, to);
  QString text = FromBytes(replacement);
  if (line_) line_->insert(text);
  else if (box_) box_->textCursor().insertText(text);
  position_ = from + replacement.size();
}

void CSpellCheckDlg::Ignore() {
  if (!problem_) return;
  position_ = problem_->start + problem_->length;
  Advance();
}

void CSpellCheckDlg::IgnoreAll() {
  if (!problem_) return;
  if (problem_->doubled) {
    ignoredDoubles_.insert(problem_->word);
    position_ = problem_->start + problem_->length;
  } else {
    engine_.IgnoreWord(problem_->word);
    // This relies on the engine no longer reporting the word; otherwise the same problem would
    // come up again.
    position_ = problem_->start;
  }
  Advance();
}

void CSpellCheckDlg::Change() {
  if (!problem_) return;
  // The cut starts at the end of the first word, so the gap goes too: in "the the cat" it removes
  // [3, 7) and leaves "the cat".
  if (problem_->doubled) Replace(problem_->previousEnd, problem_->start + problem_->length, "");
  else Replace(problem_->start, problem_->start + problem_->length, ToBytes(changeTo_->text()));
  Advance();
}

void CSpellCheckDlg::ChangeAll() {
  if (!problem_ || problem_->doubled) return;
  // Recorded before Change runs, because the Advance inside it already looks here for later
  // occurrences. Those before the present word are not revisited.
  changeAllWords_[problem_->word] = ToBytes(changeTo_->text());
  Change();
}

void CSpellCheckDlg::Add() {
  if (!problem_ || problem_->doubled) return;
  std::string error;
  if (!engine_.AddWord(problem_->word, error))
    QMessageBox(QMessageBox::Warning, "Tarnwick", "The word could not be saved in the personal word list:\n" + QString::fromStdString(error),
                QMessageBox::Ok, this)
        .exec();
  position_ = problem_->start;
  Advance();
}

void CheckEditSpelling(CSpellEngine& engine, QWidget* edit, QWidget* parent, ESpellCheckRun run) {
  if (!qobject_cast<QLineEdit*>(edit) && !qobject_cast<QPlainTextEdit*>(edit)) return;
  CSpellCheckDlg dialog(engine, edit, parent);
  // A new dialog has no earlier decisions, so false on this first call means that no problem was
  // found and nothing was changed.
  if (!dialog.Advance()) {
    if (run == ESpellCheckRun::Automatic) return;
    QMessageBox(QMessageBox::Information, "Tarnwick", "The spelling check is complete.", QMessageBox::Ok, parent).exec();
    return;
  }
  dialog.exec();
}
