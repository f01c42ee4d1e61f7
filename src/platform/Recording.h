#pragma once
// Platform services that record what the core asked and answer from scripts: used by the
// tests, the benchmarks and the fuzz targets, where no user is present.
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/SpellEngine.h"

class CRecordingPrompter : public CPrompter {
 public:
  struct SMessage {
    std::string text;
    EIcon icon;
    EButtons buttons;
  };
  struct SReferenceDialog {
    std::string itemSummary;
    std::vector<std::string> lines;
  };

  // What was shown, in order.
  std::vector<SMessage> messages;
  std::vector<SFileDialog> fileDialogs;
  std::vector<std::vector<std::string>> addWhatDialogs;
  std::vector<SReferenceDialog> referenceDialogs;
  int waitCursorDepth = 0;

  // Scripted answers, taken from the front. When a queue is empty: message boxes answer
  // Ok (Yes for Yes/No boxes), file dialogs cancel, "Add what?" takes the first choice,
  // the reference dialog answers OK with every line selected, the area type is SMAUG.
  std::deque<EAnswer> answers;
  std::deque<std::string> fileNames;  // an empty name cancels
  std::deque<int> filterChoices;  // the filter each save dialog that offers one ends on
  std::deque<int> addWhatAnswers;
  std::deque<std::optional<std::vector<bool>>> referenceAnswers;  // nullopt cancels
  std::deque<EAreaType> areaTypes;

  EAnswer MessageBox(const std::string& text, EIcon icon, EButtons buttons) override;
  bool AskOpenFileName(const SFileDialog& dialog, std::string& path) override;
  bool AskSaveFileName(const SFileDialog& dialog, std::string& path) override;
  int AskAddWhat(const std::vector<std::string>& choices) override;
  bool AskDeleteReferences(const std::string& itemSummary, std::vector<SReferenceLine>& lines) override;
  EAreaType AskAreaType() override;
  void BeginWaitCursor() override { ++waitCursorDepth; }
  void EndWaitCursor() override { --waitCursorDepth; }

  // The texts of the messages shown, in order.
  std::vector<std::string> Texts() const;

 private:
  bool NextFileName(const SFileDialog& dialog, std::string& path);
};

class CRecordingProgress : public CProgress {
 public:
  // Every call as a line: "status TEXT", "begin TEXT MAX", "set POS", "end",
  // "dialog CAPTION LOWER UPPER", "dialog-status TEXT", "dialog-pos POS", "dialog-end".
  std::vector<std::string> calls;
  int cancelAtPosition = -1;  // from this dialog position on, Cancel counts as pressed
  bool barShown = false;

  void SetStatusText(const std::string& text) override;
  int BeginStatusProgress(const std::string& text, long long maximum) override;
  void SetStatusProgress(long long position) override;
  void EndStatusProgress() override;
  void BeginProgressDialog(const std::string& caption, int lower, int upper) override;
  void SetProgressDialogStatus(const std::string& text) override;
  void SetProgressDialogPosition(int position) override;
  bool ProgressDialogCancelled() override;
  void EndProgressDialog() override;

 private:
  int lastDialogPosition_ = -1;
};

// A spell-check engine over a word list: a word is correct when the list holds it exactly.
class CWordListSpellEngine : public CSpellEngine {
 public:
  explicit CWordListSpellEngine(std::set<std::string> words) : words_(std::move(words)) {}

  std::map<std::string, std::vector<std::string>> suggestions;  // what Suggest answers
  std::vector<std::string> added;                                // AddWord's words, in order
  std::vector<std::string> ignored;                              // IgnoreWord's words, in order

  bool IsCorrect(const std::string& word) override { return words_.count(word) != 0; }
  std::vector<std::string> Suggest(const std::string& word) override;
  bool AddWord(const std::string& word, std::string& error) override;
  void IgnoreWord(const std::string& word) override;

 private:
  std::set<std::string> words_;
};
