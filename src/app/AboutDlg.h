#pragma once
// "About Tarnwick": the version, links, and the Credits dialog.
#include <QDialog>

class QPlainTextEdit;

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent);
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
