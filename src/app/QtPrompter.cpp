/*
 * Puts the core's questions to the user as modal Qt dialogs and turns the answers back into core
 * types. Text passes through ToQString on the way in and ToPath on the way out, and a cancelled
 * file dialog returns false with the caller's path left as it was. Messages with only an OK button
 * land in the innermost gathering while one is open; other message boxes go to ShowMessage.
 */
#include "app/QtPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QStringList>

#include "app/AreaTypeDlg.h"
#include "app/QtText.h"

namespace {

QString StartPath(const SFileDialog& dialog, const std::string& path) {
  return ToQString(path.empty() ? dialog.defaultName : path);
}

}  // namespace

// Reads label and pattern pairs up to the first empty label: "Areas (*.are;*.txt)|*.are;*.txt|All
// (*.*)|*.*||" gives "Areas (*.are *.txt);;All (*)". The label's own bracket is cut because the
// patterns are added again in the form Qt parses.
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
  // A question with more buttons needs a real answer, so it is shown even while gathering.
  if (!gathered_.empty() && buttons == EButtons::Ok) {
    gathered_.back().push_back(text);
    return EAnswer::Ok;
  }
  return ShowMessage(ToQString(text), icon, buttons);
}

bool CQtPrompter::AskOpenFileName(const SFileDialog& dialog, std::string& path) {
  QString chosen = QFileDialog::getOpenFileName(Parent(), ToQString(dialog.title), StartPath(dialog, path),
                                                QtNameFilter(dialog.filter));
  if (chosen.isEmpty()) return false;
  path = ToPath(chosen);
  return true;
}

std::unique_ptr<QFileDialog> SaveFileDialog(const SFileDialog& dialog, const std::string& path, QWidget* parent) {
  auto fileDialog =
      std::make_unique<QFileDialog>(parent, ToQString(dialog.title), StartPath(dialog, path), QtNameFilter(dialog.filter));
  fileDialog->setAcceptMode(QFileDialog::AcceptSave);
  fileDialog->setDefaultSuffix(ToQString(dialog.defaultExtension));
  if (!dialog.overwritePrompt) fileDialog->setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = fileDialog->nameFilters();
  // An index outside the list leaves the dialog on its own starting filter.
  if (dialog.filterIndex && *dialog.filterIndex >= 0 && *dialog.filterIndex < filters.size())
    fileDialog->selectNameFilter(filters[*dialog.filterIndex]);
  return fileDialog;
}

bool CQtPrompter::AskSaveFileName(const SFileDialog& dialog, std::string& path) {
  std::unique_ptr<QFileDialog> shown = SaveFileDialog(dialog, path, Parent());
  QFileDialog& fileDialog = *shown;
  const QStringList filters = fileDialog.nameFilters();
  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
  path = ToPath(fileDialog.selectedFiles().front());
  // The index counts from 0 in the same list SaveFileDialog selects from, and is written back only
  // after acceptance.
  if (dialog.filterIndex) *dialog.filterIndex = static_cast<int>(filters.indexOf(fileDialog.selectedNameFilter()));
  return true;
}

EAreaType CQtPrompter::AskAreaType() {
  CAreaTypeDlg dialog(Parent());
  if (dialog.exec() != QDialog::Accepted) return EAreaType::Unset;
  return AreaTypeOfChoice(static_cast<size_t>(dialog.Choice()));
}

// Qt stacks override cursors, so each call needs its own EndWaitCursor.
void CQtPrompter::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CQtPrompter::EndWaitCursor() { QApplication::restoreOverrideCursor(); }
