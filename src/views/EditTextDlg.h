#pragma once
// The "Edit" dialog of a long text: a ruler over a box 78 characters wide, "Wrap to edge",
// and on OK the line-width rule (ordinary text) or the program check (program text).
#include <QDialog>
#include <string>

class CWorkspace;
class QPlainTextEdit;
class QPushButton;

class CEditTextDlg : public QDialog {
  Q_OBJECT
 public:
  // text holds CR LF between lines, as the items keep it.
  CEditTextDlg(CWorkspace& workspace, const std::string& text, bool endsWithLineBreak, bool programText,
               QWidget* parent = nullptr);
  // After OK: the text with CR LF between lines.
  const std::string& Text() const { return text_; }
  QPlainTextEdit* Box() const { return box_; }
  // The field's own spell-check preference: with it, and "Check when closing edit window"
  // on, OK checks the spelling of ordinary text first.
  void SetSpellCheckOnOk(bool on) { spellCheckOnOk_ = on; }

  void accept() override;
  // Replaces the line breaks of the selection (the whole text without one) by blanks.
  void WrapToEdge();

 private:
  CWorkspace& workspace_;
  std::string text_;
  bool endsWithLineBreak_;
  bool programText_;
  bool spellCheckOnOk_ = false;
  QPlainTextEdit* box_;
};

// Where each displayed line of the box starts, counted in the text with CR LF line breaks.
std::vector<size_t> DisplayedLineStarts(QPlainTextEdit& box);
// Texts with CR LF between lines and the same texts as an edit box holds them.
QString ToBoxText(const std::string& text);
std::string FromBoxText(const QString& text);
