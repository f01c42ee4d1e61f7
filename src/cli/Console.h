#pragma once
// Platform services of the command-line driver: every message box goes to standard error,
// questions take their safe answer, file dialogs cancel, progress is silent.
#include <string>

#include "platform/Progress.h"
#include "platform/Prompter.h"

class CConsolePrompter : public CPrompter {
 public:
  // The answer AskAreaType gives; set it beforehand if the areas are not Smaug.
  EAreaType areaType = EAreaType::Smaug;
  // Goes up by one with each MessageBox call, so comparing it before and after a step tells
  // whether that step showed a message.
  int messageCount = 0;

  EAnswer MessageBox(const std::string& text, EIcon icon, EButtons buttons) override;
  bool AskOpenFileName(const SFileDialog&, std::string&) override { return false; }
  bool AskSaveFileName(const SFileDialog&, std::string&) override { return false; }
  int AskAddWhat(const std::vector<std::string>&) override { return -1; }
  bool AskDeleteReferences(const std::string&, std::vector<SReferenceLine>&) override { return false; }
  EAreaType AskAreaType() override { return areaType; }
};

