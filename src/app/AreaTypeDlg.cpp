/*
 * Asks for one of two area types and won't close with OK until one is picked. The button group
 * makes the choice exclusive and supplies the number that Choice returns, which accept checks
 * first.
 */
#include "app/AreaTypeDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

CAreaTypeDlg::CAreaTypeDlg(QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)), smaug_(new QRadioButton("&SMAUG", this)),
      rom_(new QRadioButton("&ROM", this)) {
  setWindowTitle("Area type to open...");
  // These ids are the values callers get from Choice, so they must stay as they are.
  group_->addButton(smaug_, 0);
  group_->addButton(rom_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Open area file of type ...", this));
  layout->addWidget(smaug_);
  layout->addWidget(rom_);
  auto* advice = new QLabel(
      "You can avoid seeing this question if you set your \"default area type\" in the Preferences dialog box.",
      this);
  advice->setWordWrap(true);
  layout->addWidget(advice);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CAreaTypeDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CAreaTypeDlg::reject);
  layout->addWidget(buttons);
}

int CAreaTypeDlg::Choice() const { return group_->checkedId(); }

void CAreaTypeDlg::accept() {
  // With no button checked the group's id is -1; the dialog then complains and stays open. Cancel
  // skips this test.
  if (Choice() < 0) {
    QMessageBox::critical(this, windowTitle(), "Please choose an area type before proceeding");
    smaug_->setFocus();
    return;
  }
  QDialog::accept();
}
