/*
 * Shows the manual in a text browser and jumps to a section by its anchor. The constructor reads
 * the HTML once to collect its anchors; ShowTopic looks the wanted topic up in that set, loads the
 * page at the anchor found and brings the window forward. Since a modal dialog blocks input to
 * other windows, ShowTopic first moves the window under such a dialog.
 */
#include "app/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

QSet<QString> HtmlAnchors(const QString& html) {
  QSet<QString> anchors;
  // The pattern is case-sensitive and wants name as the tag's first attribute, with its value in
  // double quotes; anchors written otherwise stay out of the set.
  static const QRegularExpression kAnchor(R"re(<a\s+name\s*=\s*"([^"]+)")re");
  for (const QRegularExpressionMatch& match : kAnchor.globalMatch(html)) anchors.insert(match.captured(1));
  return anchors;
}

CHelpWindow::CHelpWindow(const QString& manual, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), manual_(manual), mainWindow_(mainWindow), browser_(new QTextBrowser(this)) {
  setObjectName("helpWindow");
  setWindowTitle("Tarnwick Help");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QToolBar(this);
  QAction* back = bar->addAction(QIcon::fromTheme("go-previous"), "&Back", browser_, &QTextBrowser::backward);
  QAction* forward = bar->addAction(QIcon::fromTheme("go-next"), "&Forward", browser_, &QTextBrowser::forward);
  bar->addAction(QIcon::fromTheme("go-home"), "&Contents", this, [this] { ShowTopic({}); });
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  layout->addWidget(bar);
  layout->addWidget(browser_, 1);
  browser_->setOpenExternalLinks(false);
  QFile file(manual);
  if (!manual.isEmpty() && file.open(QIODevice::ReadOnly)) {
    anchors_ = HtmlAnchors(QString::fromUtf8(file.readAll()));
    browser_->setSource(QUrl::fromLocalFile(manual));
  } else {
    browser_->setPlainText("The manual (manual/index.html) was not found beside the program.");
  }
  resize(760, 640);
}

QString CHelpWindow::Resolve(QString topic) const {
  // Each round cuts at the last dash: with form-mobile in the set, form-mobile-stats is shortened
  // once and stops there. A text without a dash becomes empty, which ends the loop.
  while (!topic.isEmpty() && !anchors_.contains(topic)) {
    qsizetype dash = topic.lastIndexOf('-');
    topic = dash > 0 ? topic.left(dash) : QString();
  }
  return topic;
}

void CHelpWindow::ShowTopic(const QString& topic) {
  topic_ = Resolve(topic);
  if (!manual_.isEmpty() && !anchors_.isEmpty()) {
    QUrl url = QUrl::fromLocalFile(manual_);
    if (!topic_.isEmpty()) url.setFragment(topic_);
    browser_->setSource(url);
    // Without a fragment the address names no place to scroll to, so the contents are brought to
    // the top here.
    if (topic_.isEmpty()) browser_->verticalScrollBar()->setValue(0);
  }
  // Must come before show(), because setParent hides the widget it moves.
  FollowModalDialog();
  show();
  raise();
  activateWindow();
}

void CHelpWindow::FollowModalDialog() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == this || modal->isAncestorOf(this) || modal == parentWidget()) return;
  setParent(modal, Qt::Window);
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    connect(dialog, &QDialog::finished, this, [this] {
      if (!mainWindow_) return;
      // Read before setParent hides the window, so that one the user had already closed stays
      // closed.
      bool shown = isVisible();
      setParent(mainWindow_, Qt::Window);
      if (shown) show();
    }, Qt::SingleShotConnection);
}
