/*
 * Shows the progress of work that runs in the same thread and lets the user ask for it to stop.
 * The constructor shows the dialog at once; the work then calls SetPos to move the bar and
 * CheckCancelButton to learn of a cancel. Both run waiting events, so other handlers can run
 * inside these calls.
 */
#include "app/LoadProgressDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CLoadProgressDlg::CLoadProgressDlg(const QString& caption, int lower, int upper, QWidget* parent)
    : QDialog(parent), bar_(new QProgressBar(this)), percent_(new QLabel(this)), status_(new QLabel(this)),
      lower_(lower), upper_(upper) {
  setWindowTitle(caption);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  layout->addWidget(percent_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &CLoadProgressDlg::reject);
  layout->addWidget(buttons);
  bar_->setTextVisible(false);
  SetRange(lower, upper);
  bar_->setValue(lower);
  resize(360, sizeHint().height());
  // The parent is disabled so that nothing else starts while the work goes on; the dialog
  // is a separate window and stays usable.
  if (parent && parent->isEnabled()) {
    disabledParent_ = parent;
    parent->setEnabled(false);
    // Disabling the parent also disables its children; a window may be enabled again on its own,
    // but only after that step.
    setEnabled(true);
  }
  show();
}

CLoadProgressDlg::~CLoadProgressDlg() {
  // The QPointer is null when no parent was disabled here or when it has been deleted since.
  if (disabledParent_) disabledParent_->setEnabled(true);
}

void CLoadProgressDlg::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  bar_->setRange(lower, upper);
}

void CLoadProgressDlg::SetStatus(const QString& text) { status_->setText(text); }

void CLoadProgressDlg::SetPos(int position) {
  QCoreApplication::processEvents();
  bar_->setValue(position);
  int span = upper_ - lower_;
  // With a range of 10 to 60, position 35 gives 25 * 100 / 50 = 50. An empty range counts as done,
  // which also avoids dividing by zero.
  int percent = span == 0 ? 100 : (position - lower_) * 100 / span;
  QString text = QString("%1%").arg(percent == 100 ? 100 : percent % 100);
  if (percent_->text() != text) percent_->setText(text);
}

bool CLoadProgressDlg::CheckCancelButton() {
  QCoreApplication::processEvents();
  bool cancelled = cancelled_;
  // Reading clears the flag, so the caller has to act on the answer: the next call returns false
  // unless Cancel was pressed again.
  cancelled_ = false;
  return cancelled;
}
