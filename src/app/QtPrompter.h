#pragma once
// The core's questions as Qt dialogs: message boxes, file dialogs, the area-type dialog,
// "Add what?" and "Delete referencing items?".
#include <QPointer>
#include <QWidget>

#include "platform/Prompter.h"

class CQtPrompter : public CPrompter {
 public:
  // Dialogs are centred on the parent once it is set (the main window).
  void SetParent(QWidget* parent) { parent_ = parent; }

  EAnswer MessageBox(const std::string& text, EIcon icon, EButtons buttons) override;
  bool AskOpenFileName(const SFileDialog& dialog, std::string& path) override;
  bool AskSaveFileName(const SFileDialog& dialog, std::string& path) override;
  int AskAddWhat(const std::vector<std::string>& choices) override;
  bool AskDeleteReferences(const std::string& itemSummary, std::vector<SReferenceLine>& lines) override;
  EAreaType AskAreaType() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

 private:
  QPointer<QWidget> parent_;
};

// A filter of the "Label (*.ext)|*.ext||" form as a Qt name filter ("Label (*.ext);;...").
QString QtNameFilter(const std::string& filter);
