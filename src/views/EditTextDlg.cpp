/*
 * Edits one text in a fixed-width box and stores it only after its checks pass. The text comes in
 * with CR LF breaks, is shown with single line feeds and is converted back on OK. A program is
 * trimmed and given to the analyser; other text may be spell-checked and then has its displayed
 * lines measured. A failed check shows a message and leaves the dialog open with the stored text
 * untouched.
 */
#include "views/EditTextDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include "analysis/SpellingCheck.h"
#include "model/Workspace.h"
#include "serverdata/ServerTables.h"
#include "model/ProgramVnums.h"
#include "text/TextRules.h"
#include "views/ScreenFont.h"
#include "views/SpellCheckDlg.h"
#include "views/ViewText.h"

namespace {

// Each tens digit stands right above the 0 of its column, so the 2 marks column 20.
const char kRuler[] =
    "         1         2         3         4         5         6         7\n"
    "1234567890123456789012345678901234567890123456789012345678901234567890123456789";

}  // namespace

// Each break shrinks from two characters to one, so positions in the box differ from those in the
// stored text.
QString ToBoxText(const std::string& text) {
  QString shown = FromBytes(text);
  shown.replace("\r\n", "\n");
  return shown;
}

// Expects text from the box, with bare line feeds. A CR LF passed in would come out with two
// carriage returns.
std::string FromBoxText(const QString& text) {
  QString stored = text;
  stored.replace("\n", "\r\n");
  return ToBytes(stored);
}

// Gives the offset of each line as wrapped on screen, counted as if the breaks were already CR LF.
// This lets the starts be used with the result of FromBoxText.
std::vector<size_t> DisplayedLineStarts(QPlainTextEdit& box) {
  std::vector<size_t> starts;
  size_t blockStart = 0;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    int lines = layout ? layout->lineCount() : 0;
    // A block that has not been laid out counts as one line.
    if (lines == 0) starts.push_back(blockStart);
    for (int i = 0; i < lines; ++i) starts.push_back(blockStart + static_cast<size_t>(layout->lineAt(i).textStart()));
    // A block's length includes its separator, which is taken off and replaced by 2 for CR LF. For
    // "abc" then "de" the length is 4, so the second block starts at 3 + 2 = 5.
    blockStart += static_cast<size_t>(block.length() - 1) + 2;
  }
  return starts;
}

CEditTextDlg::CEditTextDlg(CWorkspace& workspace, const std::string& text, bool endsWithLineBreak, bool programText,
                           QWidget* parent)
    : QDialog(parent), workspace_(workspace), text_(text), endsWithLineBreak_(endsWithLineBreak),
      programText_(programText), box_(new QPlainTextEdit(this)) {
  setWindowTitle("Edit");
  QFont font = ScreenFont(workspace.settings);
  // Using the same kind of widget with the same font and width gives the ruler the box's frame and
  // margin, so its columns line up with the text. For a program it stays empty.
  auto* ruler = new QPlainTextEdit(programText ? QString() : QString(kRuler), this);
  ruler->setObjectName("ruler");
  ruler->setReadOnly(true);
  ruler->setFont(font);
  ruler->setLineWrapMode(QPlainTextEdit::NoWrap);
  ruler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ruler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ruler->setFixedHeight(QFontMetrics(font).lineSpacing() * 2 + 2 * ruler->frameWidth() + 8);
  box_->setFont(font);
  box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Lines break between words only, so a word wider than the box stays one (too wide) line.
  box_->setWordWrapMode(QTextOption::WordWrap);
  // Always shown, so the text width does not change once the text grows past the box.
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the buttons, as in the forms: a text keeps no tab characters.
  box_->setTabChangesFocus(true);
  box_->setPlainText(ToBoxText(text));
  // Wide enough for 78 characters, the frame, a margin and the scroll bar.
  int width = QFontMetrics(font).horizontalAdvance(QString(78, 'n')) + 2 * box_->frameWidth() + 4 +
              2 * static_cast<int>(box_->document()->documentMargin()) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The width is fixed because wrapping decides the lines that accept() measures; a resized window
  // must not move the breaks.
  box_->setFixedWidth(width);
  ruler->setFixedWidth(width);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ruler);
  layout->addWidget(box_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* spell = buttons->addButton("&Spell check", QDialogButtonBox::ActionRole);
  QPushButton* wrap = buttons->addButton("&Wrap to edge", QDialogButtonBox::ActionRole);
  wrap->setObjectName("wrapToEdge");
  spell->setObjectName("spellCheck");
  spell->setEnabled(workspace.spellEngine != nullptr);
  connect(spell, &QPushButton::clicked, this, [this] {
    // The engine is looked up again at the click instead of relying on the button's state from
    // construction.
    if (workspace_.spellEngine) CheckEditSpelling(*workspace_.spellEngine, box_, this);
  });
  spell->setVisible(!programText);
  wrap->setVisible(!programText);
  connect(wrap, &QPushButton::clicked, this, &CEditTextDlg::WrapToEdge);
  connect(buttons, &QDialogButtonBox::accepted, this, &CEditTextDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CEditTextDlg::reject);
  layout->addWidget(buttons);
  resize(width + 40, 420);
  QTextCursor start = box_->textCursor();
  start.movePosition(QTextCursor::Start);
  box_->setTextCursor(start);
}

// Joins the selected lines, or the whole text without a selection, into one paragraph and leaves
// the new breaks to the box's word wrap.
void CEditTextDlg::WrapToEdge() {
  QTextCursor cursor = box_->textCursor();
  if (!cursor.hasSelection()) cursor.select(QTextCursor::Document);
  // Taken before insertText, which replaces the selection and leaves the cursor behind the new
  // text.
  int from = cursor.selectionStart();
  QString joined = cursor.selectedText();
  // selectedText() marks line ends with the paragraph separator, not a line feed. One character
  // replaces one, so an empty line between "a" and "b" leaves two spaces.
  joined.replace(QChar::ParagraphSeparator, ' ');
  cursor.insertText(joined);
  cursor.setPosition(from);
  cursor.setPosition(from + static_cast<int>(joined.size()), QTextCursor::KeepAnchor);
  box_->setTextCursor(cursor);
}

// Works on a local copy and assigns text_ at the very end, so each early return keeps the old text
// and the open dialog.
void CEditTextDlg::accept() {
  std::string text = FromBoxText(box_->toPlainText());
  if (programText_) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
      text.pop_back();
    // Ends a program with exactly one break: "x \r\n\r\n" becomes "x\r\n". A text of nothing but
    // blanks becomes empty and gets none.
    if (!text.empty()) text += "\r\n";
    const CServerTables& tables = workspace_.serverData;
    // Without these tables the analysis is skipped; the message informs the user, and OK still
    // goes through.
    if (tables.commands.empty() || tables.socials.empty()) {
      QMessageBox(QMessageBox::Information, "Tarnwick", "You must load COMMANDS.DAT and SOCIALS.DAT in order to validate programs",
                  QMessageBox::Ok, this)
          .exec();
    } else if (workspace_.programAnalyser) {
      // The analyser works on a copy, so whatever it does to it, the trimmed text is what gets
      // stored.
      std::string checked = text;
      std::string error;
      SProgramVnums vnums;
      if (workspace_.programAnalyser->Analyse(checked, error, vnums)) {
        QMessageBox(QMessageBox::Warning, "Tarnwick", FromBytes(error), QMessageBox::Ok, this).exec();
        return;
      }
    }
  } else {
    if (spellCheckOnOk_ && workspace_.spellEngine &&
        (SpellOptionsFromSettings(workspace_.settings) & kSpellWhenClosingEdit)) {
      CheckEditSpelling(*workspace_.spellEngine, box_, this, ESpellCheckRun::Automatic);
      // The spelling check can change the box, so the text is read again; otherwise its
      // corrections would be lost and the line starts below would not fit.
      text = FromBoxText(box_->toPlainText());
    }
    SLineWidthCheck width = CheckLineWidth(text, DisplayedLineStarts(*box_), endsWithLineBreak_);
    if (!width.passed) {
      QMessageBox(QMessageBox::Warning, "Tarnwick", FromBytes(width.message), QMessageBox::Ok, this).exec();
      box_->setFocus();
      return;
    }
    // What is stored is the text returned by the width check, not the box's own.
    text = width.text;
  }
  text_ = text;
  QDialog::accept();
}
