#pragma once
// "About Tarnwick": the version, links, and the Credits dialog.
#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // showHelp opens the manual at a section; the manual's links use it.
  explicit CAboutDlg(QWidget* parent, std::function<void(const QString& topic)> showHelp = nullptr);
  QList<QLabel*> Links() const { return links_; }

  // A "help:TOPIC" link opens the manual there; a file link opens with the desktop's program
  // for it, and a failure says so.
  void FollowLink(const QString& link);

 private:
  std::function<void(const QString&)> showHelp_;
  QList<QLabel*> links_;
};

// "Credits": the credits text shipped inside the program, read-only.
class CCreditsDlg : public QDialog {
  Q_OBJECT

 public:
  // resource is the Qt resource that holds the text.
  CCreditsDlg(const QString& resource, QWidget* parent);
  QPlainTextEdit* Edit() const { return edit_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* edit_;
  bool firstFocus_ = true;
};

inline constexpr const char* kCreditsResource = ":/tarnwick/credits.txt";
