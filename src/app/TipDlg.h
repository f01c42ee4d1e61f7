#pragma once
// "Tip of the Day": shows one tip line of the tips file after another, remembering where it
// stopped (by file offset, restarted when the file's time stamp changes).
#include <QDialog>
#include <QFile>

class QCheckBox;
class QLabel;
class QPushButton;
class CSettingsStore;

class CTipDlg : public QDialog {
  Q_OBJECT

 public:
  CTipDlg(CSettingsStore& settings, const QString& tipsPath, QWidget* parent);

  QLabel* TipLabel() const { return tip_; }
  QPushButton* NextButton() const { return next_; }
  QCheckBox* StartupBox() const { return startup_; }

  void done(int result) override;

 private:
  void ShowNextTip();

  CSettingsStore& settings_;
  QFile file_;
  QLabel* tip_;
  QPushButton* next_;
  QCheckBox* startup_;
};

// The classic 24-character date text of a time (weekday, month, day, time, year).
QString ClassicTimeText(qint64 secondsSinceEpoch);
