/*
 * Builds the two one-time notes as self-deleting dialogs: a factory picks caption and lines, and
 * the constructor adds a link to the readme when there is one.
 */
#include "app/NoteDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "app/TarnwickApp.h"

QString ChangeHistoryLink() {
  QString readme = CTarnwickApp::DataFile("README.md");
  if (readme.isEmpty()) return {};
  return QString("<a href=\"%1\">About Tarnwick and what is new</a>").arg(QUrl::fromLocalFile(readme).toString());
}

// Both factories create the dialog with new and return a reference. Closing it deletes it, so a
// caller must not use the reference after that.
CNoteDlg::CNoteDlg(const QString& caption, const QStringList& lines, QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  QStringList shown = lines;
  QString link = ChangeHistoryLink();
  // Without a readme the note simply has one line fewer. QLabel detects the anchor tag as rich
  // text, so the link needs no label of its own kind.
  if (!link.isEmpty()) shown << link;
  for (const QString& line : shown) {
    auto* label = new QLabel(line, this);
    label->setWordWrap(true);
    label->setOpenExternalLinks(true);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

CNoteDlg& CNoteDlg::Welcome(QWidget* parent) {
  return *new CNoteDlg(
      "Welcome to Tarnwick!",
      {QString("I notice that this is the first time you have used Tarnwick Version %1 on this PC.").arg(kVersionText)},
      parent);
}

CNoteDlg& CNoteDlg::Upgrade(QWidget* parent) {
  return *new CNoteDlg("Thanks for upgrading Tarnwick!",
                       {QString("Welcome to Tarnwick, version %1").arg(kVersionText),
                        QString("Thank you for upgrading Tarnwick to version %1").arg(kVersionText)},
                       parent);
}
