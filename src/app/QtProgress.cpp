#include "app/QtProgress.h"

#include <algorithm>
#include <chrono>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "app/LoadProgressDlg.h"
#include "app/QtText.h"

CQtProgress::~CQtProgress() { delete dialog_; }

// The message pane is a label of the status bar's own (a temporary message would hide the
// progress bar beside it).
void CQtProgress::SetStatusText(const std::string& text) {
  if (!window_) return;
  if (QLabel* pane = window_->findChild<QLabel*>(kMessagePaneName)) {
    pane->setText(ToQString(text));
    pane->repaint();
  }
}

int CQtProgress::BeginStatusProgress(const std::string& text, long long maximum) {
  if (maximum <= 0 || !window_) return 1;
  EndStatusProgress();
  // Positions can exceed an int (byte offsets of huge files): the bar counts in thousandths.
  maximum_ = maximum;
  shownPermille_ = -1;
  QStatusBar* status = window_->statusBar();
  SetStatusText(text);
  // Beside the text, a quarter of what is left of the bar wide.
  int textWidth = status->fontMetrics().horizontalAdvance(ToQString(text)) + 10;
  bar_ = new QProgressBar(status);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setFixedWidth(std::max(40, (status->width() - textWidth) / 4));
  status->insertWidget(1, bar_);
  bar_->show();
  return 0;
}

// The bar moves, and events other than input run, only when its thousandth changes and at
// most 25 times a second: smooth to the eye, and cheap for callers that report every few
// lines (a large load would otherwise repaint the bar a thousand times).
void CQtProgress::SetStatusProgress(long long position) {
  if (!bar_) return;
  int permille = static_cast<int>(position * 1000 / maximum_);
  if (permille == shownPermille_) return;
  auto now = std::chrono::steady_clock::now();
  if (shownPermille_ >= 0 && now - shownAt_ < std::chrono::milliseconds(40)) return;
  shownPermille_ = permille;
  shownAt_ = now;
  bar_->setValue(permille);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CQtProgress::EndStatusProgress() {
  delete bar_;
  SetStatusText(kIdleStatus);
}

void CQtProgress::BeginProgressDialog(const std::string& caption, int lower, int upper) {
  delete dialog_;
  dialog_ = new CLoadProgressDlg(ToQString(caption), lower, upper, window_);
}

void CQtProgress::SetProgressDialogStatus(const std::string& text) {
  if (dialog_) dialog_->SetStatus(ToQString(text));
}

void CQtProgress::SetProgressDialogPosition(int position) {
  if (dialog_) dialog_->SetPos(position);
}

bool CQtProgress::ProgressDialogCancelled() { return dialog_ && dialog_->CheckCancelButton(); }

void CQtProgress::EndProgressDialog() { delete dialog_; }
