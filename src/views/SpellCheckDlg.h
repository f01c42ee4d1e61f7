#pragma once
// "Check Spelling": walks the problem words of an edit (QLineEdit or QPlainTextEdit) in
// order, selects each in the edit and lets the user ignore, change or add it; the edit's text
// changes as the user decides, so Cancel keeps what was already changed.
#include <QDialog>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/SpellEngine.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CSpellCheckDlg : public QDialog {
  Q_OBJECT

 public:
  CSpellCheckDlg(CSpellEngine& engine, QWidget* edit, QWidget* parent = nullptr);

  // Moves to the next problem word from the current position; false when there is none,
  // and the dialog then shows that the check is complete.
  bool Advance();

  QLineEdit* ChangeTo() const { return changeTo_; }
  QListWidget* Suggestions() const { return suggestions_; }
  QLineEdit* Word() const { return word_; }

  void Ignore();
  void IgnoreAll();
  void Change();
  void ChangeAll();
  void Add();

 private:
  std::string EditText() const;
  // Replaces [from, to) of the edit's text (one undo step) and goes on after the new text.
  void Replace(size_t from, size_t to, const std::string& replacement);
  void Select(size_t from, size_t to);
  void ShowProblem();
  void ShowComplete();

  CSpellEngine& engine_;
  QLineEdit* line_;
  QPlainTextEdit* box_;
  size_t position_ = 0;  // where the search for the next problem starts
  std::optional<SSpellProblem> problem_;
  std::map<std::string, std::string> changeAllWords_;  // Change All's words and their replacements
  std::set<std::string> ignoredDoubles_;                // Ignore All on a doubled word

  QLabel* wordLabel_;
  QLineEdit* word_;
  QListWidget* suggestions_;
  QLineEdit* changeTo_;
  QPushButton* ignore_;
  QPushButton* ignoreAll_;
  QPushButton* change_;
  QPushButton* changeAllButton_;
  QPushButton* add_;
  QPushButton* cancel_;
};

// Checks the edit's text interactively. Asked for by the user, a short message says so when
// nothing is found; a check that runs by itself (on OK, on a save) stays silent then.
enum class ESpellCheckRun { OnRequest, Automatic };
void CheckEditSpelling(CSpellEngine& engine, QWidget* edit, QWidget* parent,
                       ESpellCheckRun run = ESpellCheckRun::OnRequest);
