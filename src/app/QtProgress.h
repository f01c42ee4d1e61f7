#pragma once
// Progress of long work in the main window: the status bar's message pane and progress bar,
// and the progress dialog with its Cancel. Waiting events run while the work goes on.
#include <chrono>

#include <QPointer>
#include <QMainWindow>

#include "platform/Progress.h"

#include "app/LoadProgressDlg.h"
class QProgressBar;

class CQtProgress : public CProgress {
 public:
  ~CQtProgress() override;
  void SetWindow(QMainWindow* window) { window_ = window; }

  void SetStatusText(const std::string& text) override;
  int BeginStatusProgress(const std::string& text, long long maximum) override;
  void SetStatusProgress(long long position) override;
  void EndStatusProgress() override;

  void BeginProgressDialog(const std::string& caption, int lower, int upper) override;
  void SetProgressDialogStatus(const std::string& text) override;
  void SetProgressDialogPosition(int position) override;
  bool ProgressDialogCancelled() override;
  void EndProgressDialog() override;

  CLoadProgressDlg* Dialog() const { return dialog_; }

 private:
  QPointer<QMainWindow> window_;
  QPointer<QProgressBar> bar_;
  long long maximum_ = 0;
  int shownPermille_ = -1;
  std::chrono::steady_clock::time_point shownAt_;
  QPointer<CLoadProgressDlg> dialog_;
};

inline constexpr const char* kIdleStatus = "For Help, press F1";
// The object name of the main window's message pane (a QLabel in its status bar).
inline constexpr const char* kMessagePaneName = "messagePane";
