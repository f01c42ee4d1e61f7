#include "app/QtPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include "app/AreaTypeDlg.h"
#include "app/QtText.h"
#include "views/ChoiceDialogs.h"

namespace {

QMessageBox::Icon ToQtIcon(EIcon icon) {
  switch (icon) {
    case EIcon::Information: return QMessageBox::Information;
    case EIcon::Question: return QMessageBox::Question;
    case EIcon::Stop: return QMessageBox::Critical;
    case EIcon::Exclamation: break;
  }
  return QMessageBox::Warning;
}

struct SButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
};

// Questions with No default to No, the careful answer.
SButtonSet ToQtButtons(EButtons buttons) {
  switch (buttons) {
    case EButtons::OkCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case EButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case EButtons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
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

QString StartPath(const SFileDialog& dialog, const std::string& path) {
  return ToQString(path.empty() ? dialog.defaultName : path);
}

}  // namespace

QString QtNameFilter(const std::string& filter) {
  QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString label = parts[i];
    qsizetype open = label.indexOf('(');
    if (open >= 0) label = label.left(open).trimmed();
    QString patterns = parts[i + 1].replace(';', ' ');
    patterns.replace("*.*", "*");
    filters << label + " (" + patterns + ")";
  }
  return filters.join(";;");
}

std::vector<std::string> CQtPrompter::EndGathering() {
  if (gathered_.empty()) return {};
  std::vector<std::string> messages = std::move(gathered_.back());
  gathered_.pop_back();
  return messages;
}

EAnswer CQtPrompter::MessageBox(const std::string& text, EIcon icon, EButtons buttons) {
  if (!gathered_.empty() && buttons == EButtons::Ok) {
    gathered_.back().push_back(text);
    return EAnswer::Ok;
  }
  SButtonSet set = ToQtButtons(buttons);
  QMessageBox box(ToQtIcon(icon), QApplication::applicationDisplayName(), ToQString(text), set.buttons,
                  parent_);
  box.setDefaultButton(set.defaultButton);
  return ToAnswer(box.exec());
}

bool CQtPrompter::AskOpenFileName(const SFileDialog& dialog, std::string& path) {
  QString chosen = QFileDialog::getOpenFileName(parent_, ToQString(dialog.title), StartPath(dialog, path),
                                                QtNameFilter(dialog.filter));
  if (chosen.isEmpty()) return false;
  path = ToPath(chosen);
  return true;
}

bool CQtPrompter::AskSaveFileName(const SFileDialog& dialog, std::string& path) {
  QFileDialog fileDialog(parent_, ToQString(dialog.title), StartPath(dialog, path), QtNameFilter(dialog.filter));
  fileDialog.setAcceptMode(QFileDialog::AcceptSave);
  fileDialog.setDefaultSuffix(ToQString(dialog.defaultExtension));
  if (!dialog.overwritePrompt) fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
  path = ToPath(fileDialog.selectedFiles().front());
  return true;
}

int CQtPrompter::AskAddWhat(const std::vector<std::string>& choices) {
  QStringList items;
  for (const std::string& choice : choices) items << ToQString(choice);
  bool ok = false;
  QString chosen = QInputDialog::getItem(parent_, "Add what?", "Add what?", items, 0, false, &ok);
  return ok ? static_cast<int>(items.indexOf(chosen)) : -1;
}

bool CQtPrompter::AskDeleteReferences(const std::string& itemSummary, std::vector<SReferenceLine>& lines) {
  CDeleteReferencesDlg dialog(itemSummary, lines, parent_);
  return dialog.exec() == QDialog::Accepted;
}

EAreaType CQtPrompter::AskAreaType() {
  CAreaTypeDlg dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return EAreaType::Unset;
  return dialog.Choice() == 1 ? EAreaType::Rom : EAreaType::Smaug;
}

void CQtPrompter::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CQtPrompter::EndWaitCursor() { QApplication::restoreOverrideCursor(); }
