/*
 * Adds navigation to a plain report window by matching line numbers in the text with the checker's
 * list of problems. Caret moves lead to ShowPlace, which marks the line and describes its origin,
 * and double clicks lead through the event filter to GoToLine, which shows the item. Since areas
 * can change while the window is open, an item is looked up again among the open areas before it
 * is used.
 */
#include "app/CheckResultsDlg.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AreaChecker.h"
#include "app/QtText.h"
#include "model/EditSupport.h"
#include "model/TarnwickDoc.h"

namespace {

const char* const kTitle = "Area check results";
const char* const kHint = "Double-click a problem to go to its item.";

}  // namespace

// The problems are copied, so the checker may go once the window is built; the workspace is kept
// by reference and must outlive it.
CCheckResultsDlg::CCheckResultsDlg(const CAreaChecker& checker, CWorkspace& workspace, const CSettingsStore& settings,
                                   QWidget* parent)
    : CWarningsDlg(ToQString(checker.Report()), kTitle, settings, parent),
      problems_(checker.Problems()),
      workspace_(workspace),
      place_(new QLabel(kHint, this)) {
  place_->setObjectName("place");
  place_->setContentsMargins(6, 3, 6, 3);
  place_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout()->addWidget(place_);
  // A text box gets its mouse events through its viewport, so a filter on the box itself would
  // miss the double clicks.
  Edit()->viewport()->installEventFilter(this);
  connect(Edit(), &QPlainTextEdit::cursorPositionChanged, this, &CCheckResultsDlg::ShowPlace);
}

CCheckResultsDlg* CCheckResultsDlg::Show(const CAreaChecker& checker, CWorkspace& workspace,
                                         const CSettingsStore& settings, QWidget* parent) {
  auto* dialog = new CCheckResultsDlg(checker, workspace, settings, parent);
  dialog->setModal(false);
  dialog->show();
  return dialog;
}

const SCheckProblem* CCheckResultsDlg::ProblemAt(int line) const {
  // A negative line would turn into a huge number in the cast to size_t below.
  if (line < 0) return nullptr;
  auto at = std::lower_bound(problems_.begin(), problems_.end(), static_cast<size_t>(line),
                             [](const SCheckProblem& problem, size_t wanted) { return problem.reportLine < wanted; });
  return at != problems_.end() && at->reportLine == static_cast<size_t>(line) ? &*at : nullptr;
}

// The window outlives the check: the item may have been removed, or its area closed, since.
CMUDitem* CCheckResultsDlg::OpenItem(const CMUDitem* item) const {
  CMUDitem* found = nullptr;
  for (CTarnwickDoc* doc : workspace_.openAreas) {
    if (found) break;
    // Only addresses are compared; the pointer looked for is not followed, as its item may be
    // deleted already.
    ForEachItem(*doc, [&](CMUDitem& each) {
      if (&each == item) found = &each;
    });
  }
  return found;
}

bool CCheckResultsDlg::GoToLine(int line) {
  const SCheckProblem* problem = ProblemAt(line);
  if (!problem || !problem->item) return false;
  // An item once found missing stays missing: its address could later be reused by a different
  // item, which must not be taken for it.
  CMUDitem* item = gone_.count(problem->item) ? nullptr : OpenItem(problem->item);
  if (!item) {
    gone_.insert(problem->item);
    ShowPlace();
    return false;
  }
  item->Show();
  return true;
}

void CCheckResultsDlg::ShowPlace() {
  // Block numbers count the text's paragraphs from 0, as reportLine does.
  const SCheckProblem* problem = ProblemAt(Edit()->textCursor().blockNumber());
  QList<QTextEdit::ExtraSelection> marked;
  if (!problem || !problem->item) {
    Edit()->setExtraSelections(marked);
    place_->setText(kHint);
    return;
  }
  // The problem's whole line is marked, so it is clear which line the place belongs to.
  QTextEdit::ExtraSelection line;
  line.cursor = Edit()->textCursor();
  line.cursor.clearSelection();
  line.format.setBackground(palette().color(QPalette::AlternateBase));
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  marked << line;
  Edit()->setExtraSelections(marked);
  if (gone_.count(problem->item)) {
    place_->setText(ToQString(problem->itemText) + " is in no open area any more.");
    return;
  }
  QString where = ToQString(problem->file.empty() ? "(not saved yet)" : problem->file);
  if (problem->line > 0) where += QString(":%1").arg(problem->line);
  place_->setText(QString("%1 (%2) - double-click to go to the item").arg(where, problem->rule));
}

bool CCheckResultsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    int line = Edit()->cursorForPosition(mouse->position().toPoint()).blockNumber();
    // On a problem's line the click is consumed even if the item is gone, so no word gets
    // selected; elsewhere the double click works as usual.
    if (ProblemAt(line)) {
      GoToLine(line);
      return true;
    }
  }
  return CWarningsDlg::eventFilter(watched, event);
}
