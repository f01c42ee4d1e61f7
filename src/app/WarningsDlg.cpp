/*
 * Shows a list of problems in a read-only window that stays open beside the editor. Show creates
 * the dialog and returns at once, and the dialog deletes itself when closed. An event filter on
 * the text field handles the first focus and the Enter key, since the field receives these events
 * before the dialog does.
 */
#include "app/WarningsDlg.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "app/QtText.h"
#include "platform/SettingsStore.h"

CWarningsDlg::CWarningsDlg(const QString& text, const QString& title, const CSettingsStore& settings,
                           QWidget* parent)
    : QDialog(parent), edit_(new QPlainTextEdit(this)) {
  // Because of this the dialog must be created with new, and a pointer to it is good only until
  // the window closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title.isEmpty() ? "Problems in area" : title);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit_);
  QString shown = text;
  shown.replace("\r\n", "\n");
  edit_->setPlainText(shown);
  edit_->setReadOnly(true);
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setFont(ScreenFont(settings));
  edit_->installEventFilter(this);
  resize(660, 380);
}

CWarningsDlg* CWarningsDlg::Show(const QString& text, const QString& title, const CSettingsStore& settings,
                                 QWidget* parent) {
  auto* dialog = new CWarningsDlg(text, title, settings, parent);
  dialog->setModal(false);
  dialog->show();
  return dialog;
}

// Enter ends the window as Esc does. The first focus puts the caret at the start instead of showing the whole text selected.
bool CWarningsDlg::eventFilter(QObject* watched, QEvent* event) {
  // Done once only, so that returning to the window later keeps the user's place and selection.
  // The event still goes on to the field.
  if (watched == edit_ && event->type() == QEvent::FocusIn && firstFocus_) {
    firstFocus_ = false;
    QTextCursor cursor = edit_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
  }
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key and Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      // The key is used up here and does not reach the field of a window that is closing.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
