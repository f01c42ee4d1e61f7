/*
 * Puts a text window and a command line around a CWalkthrough, which holds the walk itself. Typed
 * commands and changes of the check boxes each yield an SWalkStep, and Apply is the one place that
 * turns a step into output. A room replaces the text, while messages are added below it. The check
 * boxes write straight into the caller's options, which must therefore outlive the dialog.
 */
#include "app/WalkthroughDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "views/ScreenFont.h"
#include "views/ViewText.h"

namespace {

// Turns CR LF into the single "\n" that Apply also puts before each message, so the output has one
// kind of line end.
QString Shown(const std::string& text) {
  QString shown = FromBytes(text);
  shown.replace("\r\n", "\n");
  return shown;
}

}  // namespace

CWalkthroughDlg::CWalkthroughDlg(const CTarnwickDoc& area, CRoom& start, SWalkthroughOptions& options,
                                 const CSettingsStore& settings, QWidget* parent)
    : QDialog(parent), options_(options), walk_(std::make_unique<CWalkthrough>(area, start, options)),
      output_(new QPlainTextEdit(this)), command_(new QLineEdit(this)),
      vnums_(new QCheckBox("Show &Vnums", this)), equipment_(new QCheckBox("Show &Equipment", this)) {
  setObjectName("walkthrough");
  setSizeGripEnabled(true);
  output_->setObjectName("output");
  output_->setReadOnly(true);
  output_->setFont(ScreenFont(settings));
  output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  output_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // 78 characters of the font beside the frame, a margin and the scroll bar.
  int width = QFontMetrics(output_->font()).horizontalAdvance(QString(78, 'n')) + 2 * output_->frameWidth() + 4 +
              2 * static_cast<int>(output_->document()->documentMargin()) +
              style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  output_->setMinimumSize(width, 320);
  command_->setObjectName("command");
  // Set before the toggled signals are connected, so restoring the boxes does not redraw a room
  // while the dialog is still being built.
  vnums_->setChecked(options.showVnums);
  equipment_->setChecked(options.showEquipment);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(output_, 1);
  auto* form = new QFormLayout;
  form->addRow("&Command:", command_);
  layout->addLayout(form);
  auto* row = new QHBoxLayout;
  row->addWidget(vnums_);
  row->addWidget(equipment_);
  row->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Enter belongs to the command line: no button is the default.
  for (QPushButton* button : buttons->findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  row->addWidget(buttons);
  layout->addLayout(row);

  connect(command_, &QLineEdit::returnPressed, this, &CWalkthroughDlg::RunCommand);
  // Both boxes share one handler that copies both states, then asks the walk for the current room
  // again. The options must be written before Display is called, so that the room is drawn with
  // the new choice.
  for (QCheckBox* box : {vnums_, equipment_})
    connect(box, &QCheckBox::toggled, this, [this] {
      options_.showVnums = vnums_->isChecked();
      options_.showEquipment = equipment_->isChecked();
      Apply(walk_->Display());
    });
  // Shows the starting room and sets the window title, which only Apply does.
  Apply(walk_->Display());
  command_->setFocus();
}

CWalkthroughDlg::~CWalkthroughDlg() = default;

void CWalkthroughDlg::RunCommand() { Apply(walk_->Run(ToBytes(command_->text()))); }

// Three outcomes: Nothing leaves the output and the command line as they are, Room replaces the
// text and the title, and other kinds append their messages.
void CWalkthroughDlg::Apply(const SWalkStep& step) {
  if (step.kind == SWalkStep::EKind::Nothing) return;
  if (step.kind == SWalkStep::EKind::Room) {
    setWindowTitle(FromBytes(walk_->Caption()));
    output_->setPlainText(Shown(step.roomText));
  } else {
    QString added;
    // Each message begins with a line break, so it starts below the text already there: "A" and
    // "B" are added as "\nA\nB".
    for (const std::string& message : step.messages) added += "\n" + Shown(message);
    // textCursor() returns a copy. Inserting through it at the end leaves the text the user may
    // have selected alone; setting it afterwards drops that selection and lets the view scroll to
    // the new lines.
    QTextCursor end = output_->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(added);
    output_->setTextCursor(end);
    output_->ensureCursorVisible();
  }
  // The command stays but is selected, so typing replaces it and Enter alone repeats it.
  command_->selectAll();
}

// However the dialog closes, the editor shows the room the walk ended in.
void CWalkthroughDlg::done(int result) {
  // The dialog is closed first, and only then is the editor asked to show the room. walk_ is still
  // needed at that point, so it must not be released here.
  QDialog::done(result);
  walk_->ShowCurrentRoom();
}
