#pragma once
// "Problems in area": a modeless window showing a copy of a warnings text in the screen
// font. It owns itself and is deleted when closed; any number may be open at once.
#include <QDialog>

#include "views/ScreenFont.h"

class QPlainTextEdit;
class CSettingsStore;

class CWarningsDlg : public QDialog {
  Q_OBJECT

 public:
  // An empty title keeps the caption "Problems in area".
  CWarningsDlg(const QString& text, const QString& title, const CSettingsStore& settings, QWidget* parent);
  QPlainTextEdit* Edit() const { return edit_; }

  // Opens a new window and shows it.
  static CWarningsDlg* Show(const QString& text, const QString& title, const CSettingsStore& settings,
                            QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* edit_;
  bool firstFocus_ = true;
};
