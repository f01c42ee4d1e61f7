#pragma once
// The help window: the editor's manual (HTML shipped with the program) in a text browser with
// Back, Forward and Contents. A topic is a section of the manual, named by its anchor.
#include <QSet>
#include <QWidget>

class QTextBrowser;

class CHelpWindow : public QWidget {
  Q_OBJECT

 public:
  // manual: the manual's index.html; empty when it was not found.
  CHelpWindow(const QString& manual, QWidget* mainWindow);

  // Shows the section; a topic the manual lacks falls back to its shorter forms ("form-mobile"
  // for "form-mobile-stats"), then to the contents. Over a modal dialog the window goes with
  // that dialog, so it takes input, and comes back to the main window when the dialog ends.
  void ShowTopic(const QString& topic);
  bool HasTopic(const QString& topic) const { return anchors_.contains(topic); }
  // The topic shown last, as found in the manual ("" for the contents).
  QString Topic() const { return topic_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QString Resolve(QString topic) const;
  void FollowModalDialog();

  QString manual_;
  QWidget* mainWindow_;
  QTextBrowser* browser_;
  QSet<QString> anchors_;
  QString topic_;
};

// The anchors (<a name="...">) of an HTML text.
QSet<QString> HtmlAnchors(const QString& html);
