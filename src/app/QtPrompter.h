#pragma once
// The core's questions as Qt dialogs: message boxes, file dialogs, the area-type dialog,
// "Add what?" and "Delete referencing items?" (CWidgetPrompter's), in front of the main window.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "views/WidgetPrompter.h"

class QFileDialog;

class CQtPrompter : public CWidgetPrompter {
 public:
  EAnswer MessageBox(const std::string& text, EIcon icon, EButtons buttons) override;
  bool AskOpenFileName(const SFileDialog& dialog, std::string& path) override;
  bool AskSaveFileName(const SFileDialog& dialog, std::string& path) override;
  EAreaType AskAreaType() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

  // Opening many files gathers the OK-only messages instead of showing a box for each; the
  // caller shows them together. Gatherings nest: each keeps what came while it was innermost.
  void BeginGathering() { gathered_.emplace_back(); }
  std::vector<std::string> EndGathering();

 private:
  std::vector<std::vector<std::string>> gathered_;
};

// Gathers the prompter's OK-only messages for as long as it lives.
class CGatheredMessages {
 public:
  explicit CGatheredMessages(CQtPrompter& prompter) : prompter_(prompter) { prompter_.BeginGathering(); }
  ~CGatheredMessages() {
    if (!taken_) prompter_.EndGathering();
  }
  CGatheredMessages(const CGatheredMessages&) = delete;
  CGatheredMessages& operator=(const CGatheredMessages&) = delete;
  std::vector<std::string> Take() {
    taken_ = true;
    return prompter_.EndGathering();
  }

 private:
  CQtPrompter& prompter_;
  bool taken_ = false;
};

// A filter of the "Label (*.ext)|*.ext||" form as a Qt name filter ("Label (*.ext);;...").
QString QtNameFilter(const std::string& filter);
// The file dialog a save asks with, on the dialog's filter (when it names one), not shown yet.
std::unique_ptr<QFileDialog> SaveFileDialog(const SFileDialog& dialog, const std::string& path, QWidget* parent);
