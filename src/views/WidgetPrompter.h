#pragma once
// The core's questions as Qt dialogs in front of a widget: message boxes, "Add what?" and
// "Delete referencing items?". The file dialogs and the area-type question go on to another
// prompter when one is given (the area windows hand them to the application's); without one
// they are cancelled.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Prompter.h"

class CWidgetPrompter : public CPrompter {
 public:
  explicit CWidgetPrompter(QWidget* parent = nullptr, CPrompter* others = nullptr) : parent_(parent), others_(others) {}

  // Dialogs are centred on the parent once it is set.
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }

  EAnswer MessageBox(const std::string& text, EIcon icon, EButtons buttons) override;
  bool AskOpenFileName(const SFileDialog& dialog, std::string& path) override;
  bool AskSaveFileName(const SFileDialog& dialog, std::string& path) override;
  int AskAddWhat(const std::vector<std::string>& choices) override;
  bool AskDeleteReferences(const std::string& itemSummary, std::vector<SReferenceLine>& lines) override;
  EAreaType AskAreaType() override;

 protected:
  // A message box with the text as it stands.
  EAnswer ShowMessage(const QString& text, EIcon icon, EButtons buttons);

 private:
  QPointer<QWidget> parent_;
  CPrompter* others_;
};
