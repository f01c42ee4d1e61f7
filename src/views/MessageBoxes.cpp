/*
 * Shows modal boxes over the parent window; exec() blocks until the user answers, and message
 * bytes become Qt text through FromBytes.
 */
#include "views/MessageBoxes.h"

#include "views/ViewText.h"

QMessageBox::Icon QtMessageIcon(EIcon icon) {
  switch (icon) {
    case EIcon::Information: return QMessageBox::Information;
    case EIcon::Question: return QMessageBox::Question;
    case EIcon::Stop: return QMessageBox::Critical;
    case EIcon::Exclamation: break;
  }
  // Exclamation breaks out to here, as would a value outside the cases above.
  return QMessageBox::Warning;
}

void WarnBox(QWidget* parent, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, "Tarnwick", FromBytes(text), QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNo(QWidget* parent, const std::string& question, QMessageBox::StandardButton preset) {
  QMessageBox box(QMessageBox::Question, "Tarnwick", FromBytes(question), QMessageBox::Yes | QMessageBox::No, parent);
  if (preset != QMessageBox::NoButton) box.setDefaultButton(preset);
  // Escape counts as No, because No is the one button with a rejecting role.
  return box.exec() == QMessageBox::Yes;
}
