// The main window's commands that act on the active area window's tree, forms and undo stack.
#include <QAction>
#include <QDialog>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/QtText.h"
#include "app/TarnwickApp.h"
#include "app/WarningsDlg.h"
#include "formats/OpenSave.h"
#include "views/FindDialogs.h"

namespace {

// The menu shows the shortcut itself: the text goes without the part after the tab.
void SetMenuText(QAction* action, const QString& text) {
  // A null action is skipped, so the Can... queries below still give their answer when there is
  // nothing to relabel.
  if (action) action->setText(text.section('\t', 0, 0));
}

}  // namespace

// Fills the same member on every call, and AddChildWindow hands its address to each new area
// window, so the windows share one set of services. The find field is left alone here, which keeps
// the last search when another area opens.
SViewServices& CMainFrame::ViewServices() {
  viewServices_.ignoreValidationErrors = &app_.ignoreValidationErrors;
  viewServices_.commandsChanged = [this] { UpdateUi(); };
  viewServices_.undoGroup = undoGroup_;
  viewServices_.areaConverted = [this](CTarnwickDoc& doc, const CItemWarnings& conversion) {
    // The document takes the conversion's warnings first, because both the test and the report
    // below are asked of the document.
    TakeConversionWarnings(doc, conversion);
    if (WantsWarningsWindow(doc)) CWarningsDlg::Show(ToQString(WarningsReport(doc, doc.title)), {}, app_.Settings(), this);
  };
  return viewServices_;
}

// The form on show commits what was typed before the active window's stack steps.
void CMainFrame::OnUndo() {
  FollowActiveStack();
  CChildFrame* child = ActiveChild();
  // The stack is tested before the form is saved, so with nothing to undo the form is not touched.
  // When SaveForm gives false the step is not taken.
  if (child && undoGroup_->canUndo() && child->View()->SaveForm()) undoGroup_->undo();
}

void CMainFrame::OnRedo() {
  FollowActiveStack();
  CChildFrame* child = ActiveChild();
  // If saving the form pushes a command, Qt drops the steps that could be redone, and redo() then
  // does nothing.
  if (child && undoGroup_->canRedo() && child->View()->SaveForm()) undoGroup_->redo();
}

void CMainFrame::OnUndoHistory() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  // One history window per area window, kept until the area window goes.
  auto* history = child->findChild<QDialog*>("undoHistory");
  if (!history) {
    history = new QDialog(child, Qt::Tool);
    // findChild above looks the window up by this name, so the two strings must stay equal or each
    // call would build another window.
    history->setObjectName("undoHistory");
    history->setWindowTitle("Undo history - " + child->windowTitle());
    auto* layout = new QVBoxLayout(history);
    // The view is tied to this window's own stack and not to the group, so it keeps showing the
    // same area's history when another window becomes active.
    auto* view = new QUndoView(&child->View()->UndoStack(), history);
    view->setEmptyLabel("<opened>");
    view->setCleanIcon(QIcon::fromTheme("document-save"));
    layout->addWidget(view);
    history->resize(320, 400);
  }
  history->show();
  history->raise();
}

void CMainFrame::OnGoToVnum() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CGoToVnumDlg dialog(this);
  if (dialog.exec() == QDialog::Accepted) dialog.Go(child->Document());
}

void CMainFrame::OnRefresh() {
  if (CChildFrame* child = ActiveChild()) child->View()->Rebuild();
}

void CMainFrame::OnAddItem() {
  if (CChildFrame* child = ActiveChild()) child->View()->OnAdd();
}

void CMainFrame::OnDuplicateItem() {
  if (CChildFrame* child = ActiveChild()) child->View()->OnDuplicate();
}

void CMainFrame::OnRemoveItem() {
  if (CChildFrame* child = ActiveChild()) child->View()->OnRemove();
}

void CMainFrame::OnFind() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CFindDlg dialog(viewServices_.find, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored before FindNext, which takes no arguments. A cancelled dialog returns earlier and
  // leaves the previous search in place for Find Next.
  dialog.StoreInto(viewServices_.find);
  child->View()->FindNext();
}

void CMainFrame::OnFindNext() {
  if (CChildFrame* child = ActiveChild()) child->View()->FindNext();
}

bool CMainFrame::CanUndo() const {
  FollowActiveStack();
  // The plain text is set when nothing can be undone, so the name of an earlier step does not
  // linger in the menu.
  SetMenuText(Action("editUndo"), undoGroup_->canUndo() ? "&Undo " + undoGroup_->undoText() : "&Undo");
  return undoGroup_->canUndo();
}

bool CMainFrame::CanRedo() const {
  FollowActiveStack();
  SetMenuText(Action("editRedo"), undoGroup_->canRedo() ? "&Redo " + undoGroup_->redoText() : "&Redo");
  return undoGroup_->canRedo();
}

void CMainFrame::FollowActiveStack() const {
  CChildFrame* child = ActiveChild();
  // Without an area window the group gets a null stack, and its canUndo and canRedo are then
  // false.
  QUndoStack* stack = child ? &child->View()->UndoStack() : nullptr;
  if (undoGroup_->activeStack() != stack) undoGroup_->setActiveStack(stack);
}

bool CMainFrame::CanAddItem() const {
  CChildFrame* child = ActiveChild();
  if (!child) return false;
  // The text is set even when CanAdd then gives false, so a disabled entry still follows the
  // selection. With no area window the entry keeps its last text.
  SetMenuText(Action("areaAdd"), child->View()->AddText());
  return child->View()->CanAdd();
}

bool CMainFrame::CanDuplicateItem() const {
  CChildFrame* child = ActiveChild();
  if (!child) return false;
  SetMenuText(Action("areaDuplicate"), child->View()->DuplicateText());
  return child->View()->CanDuplicate();
}

bool CMainFrame::CanRemoveItem() const {
  CChildFrame* child = ActiveChild();
  if (!child) return false;
  SetMenuText(Action("areaRemove"), child->View()->RemoveText());
  return child->View()->CanRemove();
}

// The search belongs to the main window, so one started in one area can be repeated in another.
bool CMainFrame::CanFindNext() const { return !viewServices_.find.history.empty(); }
