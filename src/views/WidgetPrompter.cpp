/*
 * Puts the core's questions to the user as modal Qt dialogs and hands back plain answers.
 * MessageBox turns the byte text into a QString and joins ShowMessage, which picks the buttons,
 * runs the box and maps the pressed button to an EAnswer. Questions with no dialog here go to
 * others_, a pointer that is not owned and may be null, so it is tested before use.
 */
#include "views/WidgetPrompter.h"

#include <QApplication>
#include <QMessageBox>

#include "views/ChoiceDialogs.h"
#include "views/MessageBoxes.h"
#include "views/ViewText.h"

namespace {

struct SButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
};

// Questions with No default to No, the careful answer.
SButtonSet ToQtButtons(EButtons buttons) {
  // Enter alone answers No to YesNo but Yes to YesNoCancel.
  switch (buttons) {
    case EButtons::OkCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case EButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case EButtons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    // The return below serves Ok and also a value outside the enumeration.
    case EButtons::Ok: break;
  }
  return {QMessageBox::Ok, QMessageBox::Ok};
}

EAnswer ToAnswer(int button) {
  switch (button) {
    case QMessageBox::Yes: return EAnswer::Yes;
    case QMessageBox::No: return EAnswer::No;
    case QMessageBox::Cancel: return EAnswer::Cancel;
    default: return EAnswer::Ok;
  }
}

}  // namespace

EAnswer CWidgetPrompter::MessageBox(const std::string& text, EIcon icon, EButtons buttons) {
  return ShowMessage(FromBytes(text), icon, buttons);
}

EAnswer CWidgetPrompter::ShowMessage(const QString& text, EIcon icon, EButtons buttons) {
  SButtonSet set = ToQtButtons(buttons);
  // parent_ is a QPointer: a parent destroyed in the meantime reads as null, and the box opens
  // without one.
  QMessageBox box(QtMessageIcon(icon), QApplication::applicationDisplayName(), text, set.buttons, parent_);
  box.setDefaultButton(set.defaultButton);
  return ToAnswer(box.exec());
}

bool CWidgetPrompter::AskOpenFileName(const SFileDialog& dialog, std::string& path) {
  // Without others_, path stays as the caller passed it.
  return others_ && others_->AskOpenFileName(dialog, path);
}

bool CWidgetPrompter::AskSaveFileName(const SFileDialog& dialog, std::string& path) {
  return others_ && others_->AskSaveFileName(dialog, path);
}

int CWidgetPrompter::AskAddWhat(const std::vector<std::string>& choices) {
  CAddWhatDlg dialog(choices, parent_);
  return dialog.exec() == QDialog::Accepted ? dialog.Choice() : -1;
}

bool CWidgetPrompter::AskDeleteReferences(const std::string& itemSummary, std::vector<SReferenceLine>& lines) {
  CDeleteReferencesDlg dialog(itemSummary, lines, parent_);
  return dialog.exec() == QDialog::Accepted;
}

EAreaType CWidgetPrompter::AskAreaType() { return others_ ? others_->AskAreaType() : EAreaType::Unset; }
