/*
 * Shows a generated name in a read-only box and swaps it for the next one from the shared
 * generator each time the button is pressed.
 */
#include "app/NameGeneratorDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/NameGenerator.h"
#include "views/ViewText.h"

CNameGeneratorDlg::CNameGeneratorDlg(CNameGenerator& generator, const QString& name, QWidget* parent)
    : QDialog(parent), generator_(generator), name_(new QLineEdit(name, this)) {
  setObjectName("nameGenerator");
  setWindowTitle("Name generator");
  name_->setObjectName("generatedName");
  name_->setReadOnly(true);
  name_->setMinimumWidth(260);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Generated name:", name_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* again = buttons->addButton("&Try again", QDialogButtonBox::ActionRole);
  again->setObjectName("tryAgain");
  again->setDefault(true);
  // The button has the action role, so the box's accepted and rejected signals don't cover it and
  // it needs its own connection.
  connect(again, &QPushButton::clicked, this, &CNameGeneratorDlg::TryAgain);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  name_->selectAll();
}

void CNameGeneratorDlg::TryAgain() {
  // The generator is held by reference, so each press moves on the caller's own generator.
  name_->setText(FromBytes(generator_.NextName()));
  name_->selectAll();
}
