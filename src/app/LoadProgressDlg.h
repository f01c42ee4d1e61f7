#pragma once
// The modeless progress dialog of bulk operations, with its Cancel. While it lives its
// parent is disabled; Cancel (or Esc) only raises a flag the work polls.
#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;

class CLoadProgressDlg : public QDialog {
  Q_OBJECT

 public:
  CLoadProgressDlg(const QString& caption, int lower, int upper, QWidget* parent);
  ~CLoadProgressDlg() override;

  void SetRange(int lower, int upper);
  void SetStatus(const QString& text);
  // Lets waiting events run, then moves the bar and the percent text.
  void SetPos(int position);
  // True once after Cancel was pressed.
  bool CheckCancelButton();

  QLabel* PercentLabel() const { return percent_; }
  QLabel* StatusLabel() const { return status_; }

  void reject() override { cancelled_ = true; }

 private:
  QProgressBar* bar_;
  QLabel* percent_;
  QLabel* status_;
  int lower_;
  int upper_;
  bool cancelled_ = false;
  QPointer<QWidget> disabledParent_;
};
