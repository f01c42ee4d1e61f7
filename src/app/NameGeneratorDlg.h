#pragma once
// "Name generator": a generated name, read-only so it can be copied, and "Try again" for
// another from the same names file.
#include <QDialog>

class CNameGenerator;
class QLineEdit;

class CNameGeneratorDlg : public QDialog {
  Q_OBJECT

 public:
  CNameGeneratorDlg(CNameGenerator& generator, const QString& name, QWidget* parent);
  QLineEdit* Name() const { return name_; }
  // A new name into the box, all of it selected.
  void TryAgain();

 private:
  CNameGenerator& generator_;
  QLineEdit* name_;
};
