/*
 * Builds two dialogs from fixed texts. The About constructor turns a list of rich-text lines into
 * labels, and every label with a link in it reports its clicks to FollowLink, which sends manual
 * links to the callback given at construction and leaves other links to the desktop. The credits
 * button runs the second dialog, which fills a read-only text box from a resource and filters that
 * box's events to drop a selection when it first gets the focus.
 */
#include "app/AboutDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "app/AppSettings.h"
#include "app/NoteDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent, std::function<void(const QString& topic)> showHelp)
    : QDialog(parent), showHelp_(std::move(showHelp)) {
  setWindowTitle("About Tarnwick");
  setMinimumWidth(420);
  auto* layout = new QHBoxLayout(this);
  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(":/tarnwick/tarnwick.svg").pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  layout->addWidget(icon);
  auto* text = new QVBoxLayout;
  const QString lines[] = {
      "<b>Tarnwick</b> - an editor for the area files of SMAUG and ROM MUD servers",
      QString("Version %1").arg(kVersionText),
      "<a href=\"help:\">The Tarnwick user manual</a>",
      "<a href=\"help:support\">Getting help and reporting a problem</a>",
      ChangeHistoryLink(),
      "Spell checking by the Hunspell library and its dictionaries.",
  };
  for (const QString& line : lines) {
    // An empty text gets no label, so it leaves no blank row in the dialog.
    if (line.isEmpty()) continue;
    auto* label = new QLabel(line, this);
    label->setWordWrap(true);
    // Just the lines with an anchor become clickable and reachable by keyboard; links_ therefore
    // holds them in display order, without plain lines such as the version.
    if (line.contains("<a ")) {
      label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
      connect(label, &QLabel::linkActivated, this, &CAboutDlg::FollowLink);
      links_ << label;
    }
    text->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  QPushButton* credits = buttons->addButton("&Credits", QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // The dialog is a temporary: exec() blocks until it is closed, and it is destroyed at the end of
  // the statement, before its parent could delete it.
  connect(credits, &QPushButton::clicked, this, [this] { CCreditsDlg(kCreditsResource, this).exec(); });
  text->addStretch(1);
  text->addWidget(buttons);
  layout->addLayout(text, 1);
}

void CAboutDlg::FollowLink(const QString& link) {
  // The five characters of "help:" are cut off: "help:support" passes "support", and a bare
  // "help:" passes an empty topic. Without a callback the click does nothing.
  if (link.startsWith("help:")) {
    if (showHelp_) showHelp_(link.mid(5));
    return;
  }
  if (!QDesktopServices::openUrl(QUrl(link)))
    QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), "Unable to execute: " + link,
                QMessageBox::Ok, this)
        .exec();
}

CCreditsDlg::CCreditsDlg(const QString& resource, QWidget* parent)
    : QDialog(parent), edit_(new QPlainTextEdit(this)) {
  setWindowTitle("Credits");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  QFile file(resource);
  // A resource that can't be opened is reported in the text box itself, so the dialog still opens.
  edit_->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                     : QString("Could not load credits text"));
  edit_->setReadOnly(true);
  edit_->installEventFilter(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(420, 300);
}

bool CCreditsDlg::eventFilter(QObject* watched, QEvent* event) {
  // firstFocus_ limits this to one time; a selection the user makes later survives leaving the box
  // and coming back. The event still goes on to the box.
  if (watched == edit_ && event->type() == QEvent::FocusIn && firstFocus_) {
    firstFocus_ = false;
    QTextCursor cursor = edit_->textCursor();
    cursor.clearSelection();
    edit_->setTextCursor(cursor);
  }
  return QDialog::eventFilter(watched, event);
}
