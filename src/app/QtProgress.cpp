#include "app/QtProgress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>

#include "app/LoadProgressDlg.h"
#include "app/QtText.h"

CQtProgress::~CQtProgress() { delete dialog_; }

void CQtProgress::SetStatusText(const std::string& text) {
  if (!window_) return;
  window_->statusBar()->showMessage(ToQString(text));
  window_->statusBar()->repaint();
}

int CQtProgress::BeginStatusProgress(const std::string& text, long long maximum) {
  if (maximum <= 0 || !window_) return 1;
  EndStatusProgress();
  // Positions can exceed an int (byte offsets of huge files): the bar counts in thousandths.
  maximum_ = maximum;
  shownPermille_ = -1;
  bar_ = new QProgressBar(window_->statusBar());
  bar_->setRange(0, 1000);
  bar_->setMaximumWidth(window_->statusBar()->width() / 4);
  window_->statusBar()->addWidget(bar_);
  SetStatusText(text);
  bar_->show();
  return 0;
}

// The bar moves, and events other than input run, only when its thousandth changes: cheap
// for callers that report every line.
void CQtProgress::SetStatusProgress(long long position) {
  if (!bar_) return;
  int permille = static_cast<int>(position * 1000 / maximum_);
  if (permille == shownPermille_) return;
  shownPermille_ = permille;
  bar_->setValue(permille);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CQtProgress::EndStatusProgress() {
  delete bar_;
  if (window_) window_->statusBar()->showMessage(kIdleStatus);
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
