/*
 * Writes each message to standard error and answers at once, declining where the buttons allow it.
 */
#include "cli/Console.h"

#include <cstdio>

EAnswer CConsolePrompter::MessageBox(const std::string& text, EIcon, EButtons buttons) {
  ++messageCount;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  switch (buttons) {
    case EButtons::Ok: return EAnswer::Ok;
    case EButtons::OkCancel: return EAnswer::Cancel;
    case EButtons::YesNo: return EAnswer::No;
    case EButtons::YesNoCancel: return EAnswer::Cancel;
  }
  // Reached only when buttons matches no case.
  return EAnswer::Ok;
}
