#pragma once
// The one-time notes: "Welcome to Tarnwick!" on the first run and "Thanks for upgrading
// Tarnwick!" after a version change, each with a link to the change history.
#include <QDialog>

class CNoteDlg : public QDialog {
  Q_OBJECT

 public:
  static CNoteDlg& Welcome(QWidget* parent);
  static CNoteDlg& Upgrade(QWidget* parent);

 private:
  CNoteDlg(const QString& caption, const QStringList& lines, QWidget* parent);
};

// A link to the change history shipped with the editor, or an empty text when it is missing.
QString ChangeHistoryLink();
