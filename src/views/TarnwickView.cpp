/*
 * Shows an area document as a tree, keeps the form of the current row in a pane beside it, and
 * runs the item commands, undo and search. A change of row first saves the old form, which may
 * refuse, and then swaps the form. Commands save the form too, then push an edit on the view's own
 * undo stack; the document's notices come back to the view and its model, and move rows and
 * selection. The flags following_, restoring_ and pushing_ tell those causes of a change apart.
 * Views find one another through the shared services, for search and undo across areas.
 */
#include "views/TarnwickView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "model/Edit.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "views/AreaTreeModel.h"
#include "views/EditCommand.h"
#include "views/FormView.h"
#include "views/ViewText.h"
#include "views/WidgetPrompter.h"

namespace {

// The text Find Next looks for, prepared as its kind wants it.
std::string PreparedSearchText(const std::string& entered, const SFindOptions& options) {
  // Upper-cases ASCII letters unless case matters, and in a vnum search regardless. A vnum also
  // loses the blanks around it and after its first character: " m 3001 " becomes "M 3001" after
  // trimming and then "M3001".
  std::string text = entered;
  bool upper = !options.matchCase || options.kind == ESearchKind::Vnum;
  if (upper)
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (options.kind == ESearchKind::Vnum) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.erase(text.begin());
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t rest = 1;
    while (rest < text.size() && blank(text[rest])) ++rest;
    // The test for empty text is needed because substr(1) on an empty string throws.
    if (!text.empty()) text = text.substr(0, 1) + text.substr(rest);
  }
  return text;
}

// Takes the prepared text, so the letter of a vnum search is already upper case and comes first.
// Text that starts with another character, or is empty, gets the general wording.
std::string NotFoundWhere(const SFindOptions& options, const std::string& prepared) {
  switch (options.kind) {
    case ESearchKind::Summary: return " in item summaries";
    case ESearchKind::Detail: return " in item detail";
    case ESearchKind::Program: return " in MUD programs";
    case ESearchKind::Vnum: break;
  }
  char first = prepared.empty() ? ' ' : prepared.front();
  if (first == 'M') return " (mob vnum)";
  if (first == 'O') return " (object vnum)";
  if (first == 'R') return " (room vnum)";
  return " in item vnums";
}

}  // namespace

CTarnwickView::CTarnwickView(CTarnwickDoc& doc, QWidget* formPane, SViewServices& services, QWidget* parent)
    : QTreeView(parent), doc_(doc), formPane_(formPane), services_(services), undo_(new QUndoStack(this)) {
  setObjectName("areaTree");
  // ShowFormFor adds forms to this layout, so the pane must have one before the first row is
  // selected.
  if (!formPane_->layout()) {
    auto* layout = new QVBoxLayout(formPane_);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setRootIsDecorated(true);
  setEditTriggers(NoEditTriggers);
  setDragEnabled(false);
  setSelectionMode(SingleSelection);
  // The view hears each notice before its model does, so it knows the rows are about to move.
  doc_.AddObserver(*this);
  model_ = new CAreaTreeModel(doc_, this);
  setModel(model_);
  services_.views.push_back(this);
  if (services_.undoGroup) services_.undoGroup->addStack(undo_);
  // A rebuilt tree (a renumbering, a new area type, Refresh) shows what it showed before.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    // Noted before the reset, since the current index does not survive it. Afterwards the item is
    // selected if the model still finds it, otherwise its section, and the Area row when there was
    // neither.
    shownBeforeReset_ = SelectedItem();
    sectionBeforeReset_ = SelectedSection();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    if (shownBeforeReset_ && model_->IndexOf(shownBeforeReset_).isValid()) SelectItem(*shownBeforeReset_);
    else SelectSection(sectionBeforeReset_.value_or(ESection::Area));
  });
  // The modified mark follows the undo stack: back at the last save it goes.
  connect(undo_, &QUndoStack::indexChanged, this, [this] {
    doc_.SetModifiedFlag(!undo_->isClean());
    CommandsChanged();
  });
  // A document changed before any step (a new or converted area) has no clean state to go back to.
  if (doc_.IsModified()) undo_->resetClean();
  SelectSection(ESection::Area);
  // Selecting the row normally brings up its form through currentChanged; this covers the case
  // where that did not happen.
  if (!form_) ShowFormFor(currentIndex());
}

CTarnwickView::~CTarnwickView() {
  // The undo stack's edits hold items of the document; they go before it does. The form stops
  // following the document now and goes with its pane.
  undo_->clear();
  if (CFormView* form = ItemForm()) form->Detach();
  // From here on Of and NextView no longer find this view.
  std::erase(services_.views, this);
  doc_.RemoveObserver(*this);
}

void CTarnwickView::CommandsChanged() const {
  if (services_.commandsChanged) services_.commandsChanged();
}

CFormView* CTarnwickView::ItemForm() const { return qobject_cast<CFormView*>(form_.data()); }

CTarnwickView* CTarnwickView::Of(const CTarnwickDoc& doc, const SViewServices& services) {
  // Null when no registered view shows the document.
  for (CTarnwickView* view : services.views)
    if (&view->doc_ == &doc) return view;
  return nullptr;
}

void CTarnwickView::Rebuild() {
  CProgress& progress = doc_.workspace.progress;
  progress.SetStatusText("Initialising view");
  // Leaving the current row lets currentChanged save its form before the form is dropped and the
  // rows are rebuilt.
  SelectSection(ESection::Area);
  DropForm();
  {
    CWaitCursor wait(doc_.workspace.prompter);
    model_->Rebuild();
    SelectSection(ESection::Area);
    progress.SetStatusText("For Help, press F1");
  }
  // Does nothing if selecting the Area row has already brought up the form of its item.
  ShowFormFor(currentIndex());
}

CMUDitem* CTarnwickView::SelectedItem() const { return model_->ItemAt(currentIndex()); }

std::optional<ESection> CTarnwickView::SelectedSection() const { return model_->SectionAt(currentIndex()); }

void CTarnwickView::SelectItem(const CMUDitem& item) {
  QModelIndex index = model_->IndexOf(&item);
  // An item without a row in the tree leaves the selection as it is.
  if (!index.isValid()) return;
  setCurrentIndex(index);
  scrollTo(index);
}

void CTarnwickView::SelectSection(ESection section) {
  QModelIndex index = model_->SectionIndex(section);
  setCurrentIndex(index);
  scrollTo(index);
}

bool CTarnwickView::SaveForm() {
  CFormView* form = ItemForm();
  // A blank view has nothing to save and counts as success. On false the form has refused, and the
  // caller must give up its command.
  return !form || form->Save();
}

// Selection and the form -------------------------------------------------------------------

void CTarnwickView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The step back after a refusal must neither save again nor swap the form, as the refused form
  // is still the one shown.
  if (restoring_) {
    QTreeView::currentChanged(current, previous);
    return;
  }
  // Saving can change the document and move rows, so the target is held by an index that moves
  // along with them.
  QPersistentModelIndex target(current);
  // While following_ is set the row changes because the document did, not because the user left
  // the form, so the form is not asked to save.
  if (previous.isValid() && !following_ && !SaveForm()) {
    // The form refused: the selection goes back and the focus stays in the failed control.
    QWidget* focus = QApplication::focusWidget();
    // Set before the call is queued and cleared once the old row is current again. The call waits
    // for the event loop because the selection is still in the middle of changing here.
    restoring_ = true;
    QPersistentModelIndex back(previous);
    QMetaObject::invokeMethod(this, [this, back, focus] {
      setCurrentIndex(back);
      restoring_ = false;
      if (focus) focus->setFocus();
    }, Qt::QueuedConnection);
    return;
  }
  // Qt may have passed an index that the save made stale, so the persistent one is used from here
  // on.
  QTreeView::currentChanged(target, previous);
  ShowFormFor(target);
  CommandsChanged();
  emit currentItemChanged(SelectedItem());
}

void CTarnwickView::DropForm() {
  // The form may be the one saving right now: it goes once control is back in the event loop,
  // and stops following the document at once.
  if (CFormView* form = ItemForm()) form->Detach();
  // Hidden and taken out of the pane at once, so the next form can have its place, while the
  // object lives on until the event loop deletes it.
  if (form_) {
    form_->hide();
    form_->setParent(nullptr);
    form_->deleteLater();
  }
  form_ = nullptr;
  formItem_ = nullptr;
  // Takes back the label that the form was previewing in the tree.
  model_->SetLabelPreview(nullptr, std::nullopt);
}

void CTarnwickView::ShowFormFor(const QModelIndex& index) {
  // Null for a row that stands for no item, such as a section heading; such a row gets a blank
  // view.
  CMUDitem* item = model_->ItemAt(index);
  // The same item shown again (the tree was rebuilt) keeps its form, which follows the document.
  if (form_ && item && item == formItem_) return;
  DropForm();
  SFormContext context;
  context.undo = undo_;
  // Lets a form reach the undo stack of another open area by its document; null when that area has
  // no view.
  context.undoOf = [this](const CTarnwickDoc& doc) -> QUndoStack* {
    CTarnwickView* view = Of(doc, services_);
    return view ? view->undo_ : nullptr;
  };
  context.previewLabel = [this](const CMUDitem& shown, std::optional<std::string> label) {
    model_->SetLabelPreview(&shown, std::move(label));
  };
  context.ignoreValidationErrors = services_.ignoreValidationErrors;
  // These point into the shared services, which must outlive the form; what is remembered there
  // carries over to the next form.
  context.rememberedTabs = &services_.rememberedTabs;
  context.makeReverseExit = &services_.makeReverseExit;
  context.areaConverted = services_.areaConverted;
  if (item)
    form_ = new CFormView(*item, context, formPane_);
  else
    form_ = new CBlankView(formPane_);
  formItem_ = item;
  formPane_->layout()->addWidget(form_);
  form_->show();
}

void CTarnwickView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // The form of a row that goes goes with it, unsaved: its item is leaving the document.
  for (int row = start; row <= end && formItem_; ++row) {
    // Climbs from the form's row towards the root, so the form also goes when a parent of its item
    // is removed. DropForm clears formItem_, which ends the outer loop.
    QModelIndex removed = model_->index(row, 0, parent);
    for (QModelIndex shown = model_->IndexOf(formItem_); shown.isValid(); shown = shown.parent())
      if (shown == removed) {
        DropForm();
        break;
      }
  }
  // The base call comes last because it may move the current row, which would otherwise save the
  // form of an item that is leaving.
  QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void CTarnwickView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  QTreeView::dataChanged(topLeft, bottomRight, roles);
  // The Area row takes or loses the header: its form follows.
  if (model_->ItemAt(currentIndex()) != formItem_) ShowFormFor(currentIndex());
}

// Notices ----------------------------------------------------------------------------------

void CTarnwickView::ItemInserted(CMUDitem& item, const CMUDitem*) {
  // The view hears this before its model does, so the flag is up when the rows move and stays up
  // until ChangesDone.
  following_ = true;
  // One edit can insert several items; the first is the one to select afterwards. Inserts outside
  // PushAndSelect, by undo for instance, are not recorded.
  if (pushing_ && !firstInserted_) firstInserted_ = &item;
}

void CTarnwickView::ItemAboutToBeRemoved(CMUDitem&) { following_ = true; }
void CTarnwickView::ItemMoved(CMUDitem&, const CMUDitem*) { following_ = true; }
void CTarnwickView::AreaReplaced() { following_ = true; }

void CTarnwickView::ChangesDone() {
  following_ = false;
  // Removing rows can drop the form without a new one coming up, so the current row gets its form
  // here.
  if (!form_) ShowFormFor(currentIndex());
}

void CTarnwickView::ShowItemRequested(CMUDitem& item) {
  // The window comes to the front before the row is selected, since the request can come from
  // another area.
  ActivateFrame();
  SelectItem(item);
}

void CTarnwickView::ShowSectionRequested(ESection section) { SelectSection(section); }

void CTarnwickView::ActivateFrame() {
  // Climbs to the nearest MDI window and stops there. A window that is already active is left
  // alone.
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* window = qobject_cast<QMdiSubWindow*>(up)) {
      if (QMdiArea* area = window->mdiArea(); area && area->activeSubWindow() != window)
        area->setActiveSubWindow(window);
      return;
    }
}

// Item commands ---------------------------------------------------------------------------

QString CTarnwickView::AddText() const {
  std::string word;
  CMUDitem* item = SelectedItem();
  std::optional<ESection> section = SelectedSection();
  // Below a section the item words its own caption, while a section row without an item takes the
  // section's word. The Area row goes by the section even when it has an item. The tab in the text
  // sets off the shortcut in the menu.
  if (item && section != ESection::Area) word = item->GetAddCaption();
  else if (section) word = SectionAddWord(*section);
  return word.empty() ? QString("Cannot &Add\tCtrl+A") : QString("&Add %1\tCtrl+A").arg(FromBytes(word));
}

bool CTarnwickView::CanAdd() const {
  if (!currentIndex().isValid()) return false;
  std::optional<ESection> section = SelectedSection();
  bool header = doc_.areaHeader != nullptr;
  // The Area row can add just the header, and so only while there is none. Until there is a
  // header, Helps is the one section that can take items; after that an item decides for itself
  // and a plain section row accepts.
  if (section == ESection::Area) return !header;
  if (!header && section != ESection::Helps) return false;
  CMUDitem* item = SelectedItem();
  return item ? item->CanAddChild() : true;
}

QString CTarnwickView::DuplicateText() const {
  CMUDitem* item = SelectedItem();
  if (!item || SelectedSection() == ESection::Area) return "Cannot &Duplicate\tCtrl+D";
  return QString("&Duplicate %1\tCtrl+D").arg(item->GetTypeName());
}

bool CTarnwickView::CanDuplicate() const {
  CMUDitem* item = SelectedItem();
  // Unlike DuplicateText this does not look at the section; the item alone decides.
  return item && item->CanDuplicate();
}

QString CTarnwickView::RemoveText() const {
  CMUDitem* item = SelectedItem();
  return item ? QString("&Remove %1\tDel").arg(item->GetTypeName()) : QString("&Remove item...\tDel");
}

bool CTarnwickView::CanRemove() const { return SelectedItem() != nullptr && SelectedSection() != ESection::Area; }

void CTarnwickView::PushAndSelect(std::unique_ptr<CEdit> edit) {
  // No edit means there is nothing to do, and the selection stays.
  if (!edit) return;
  firstInserted_ = nullptr;
  // The push carries the edit out at once, so ItemInserted runs inside these lines and fills
  // firstInserted_. The exchange then clears it, so that no pointer to the item is kept past this
  // call.
  pushing_ = true;
  PushEdit(*undo_, std::move(edit));
  pushing_ = false;
  CMUDitem* shown = std::exchange(firstInserted_, nullptr);
  if (shown) SelectItem(*shown);
}

void CTarnwickView::OnAdd() {
  // A form that refuses to save stops the command. The selection is read after the save, which may
  // have changed the document.
  if (!CanAdd() || !SaveForm()) return;
  CMUDitem* item = SelectedItem();
  std::optional<ESection> section = SelectedSection();
  if (section) {
    // A section row adds an item of the section's kind; on an item's row the item itself settles
    // what is added, and may ask the user.
    PushAndSelect(MakeAddEdit(doc_, SectionKind(*section)));
    if (section == ESection::Area) {
      // Through the Helps row, so that the area's form comes up fresh.
      SelectSection(ESection::Helps);
      SelectSection(ESection::Area);
    }
    return;
  }
  if (!item) return;
  CWidgetPrompter prompter(this, &doc_.workspace.prompter);
  PushAndSelect(MakeAddEditAsking(*item, prompter));
}

void CTarnwickView::OnDuplicate() {
  CMUDitem* item = SelectedItem();
  // Saved first, so that the copy includes what was just typed into the form.
  if (!item || !item->CanDuplicate() || !SaveForm()) return;
  PushAndSelect(MakeDuplicateEdit(*item));
}

void CTarnwickView::OnRemove() {
  CMUDitem* item = SelectedItem();
  // Saving comes before the question, so that the summary shown in it is up to date.
  if (!CanRemove() || !SaveForm()) return;
  QMessageBox ask(QMessageBox::Question, "Tarnwick",
                  FromBytes(Format("OK to delete %s %s?", item->GetTypeName(), item->GetSummary().c_str())),
                  QMessageBox::Yes | QMessageBox::No, this);
  if (ask.exec() != QMessageBox::Yes) return;
  CWidgetPrompter prompter(this, &doc_.workspace.prompter);
  // Nothing is inserted that would need selecting, so the edit is pushed directly;
  // rowsAboutToBeRemoved takes the form away.
  PushEdit(*undo_, MakeDeleteEditAsking(*item, prompter));
}

void CTarnwickView::OnUndo() {
  // If saving pushes the form's pending change as a step, that step is the one taken back.
  if (undo_->canUndo() && SaveForm()) undo_->undo();
}

void CTarnwickView::OnRedo() {
  // If saving pushes a new step, Qt discards the undone ones and redo() then does nothing.
  if (undo_->canRedo() && SaveForm()) undo_->redo();
}

// Find Next ---------------------------------------------------------------------------------

QModelIndex CTarnwickView::NextIndex(const QModelIndex& from) const {
  // Walks the tree from top to bottom: first child, else next sibling, else the next sibling of
  // the closest ancestor that has one. After the last child of a section comes the next section,
  // and after the last row an invalid index.
  QModelIndex index = from;
  if (model_->rowCount(index) > 0) return model_->index(0, 0, index);
  for (; index.isValid(); index = index.parent()) {
    QModelIndex sibling = index.sibling(index.row() + 1, 0);
    if (sibling.isValid()) return sibling;
  }
  return {};
}

CTarnwickView* CTarnwickView::NextView(bool allAreas) const {
  if (!allAreas) return const_cast<CTarnwickView*>(this);
  const std::vector<CTarnwickDoc*>& areas = doc_.workspace.openAreas;
  auto at = std::find(areas.begin(), areas.end(), &doc_);
  // Goes round the open areas from the one after this, skipping those without a view: of three
  // areas, the last one looks at 0, then 1, then itself at 2. A document not in the list gets its
  // own view back.
  for (size_t step = 1; at != areas.end() && step <= areas.size(); ++step) {
    CTarnwickDoc* next = areas[(static_cast<size_t>(at - areas.begin()) + step) % areas.size()];
    if (CTarnwickView* view = Of(*next, services_)) return view;
  }
  return const_cast<CTarnwickView*>(this);
}

void CTarnwickView::FindNext() {
  const SFindOptions& options = services_.find;
  // The newest search is at the end of the history; without one there is nothing to look for.
  if (options.history.empty()) return;
  QModelIndex start = currentIndex().isValid() ? currentIndex() : model_->SectionIndex(ESection::Area);
  std::string text = PreparedSearchText(options.history.back(), options);
  CTarnwickView* view = this;
  QPersistentModelIndex startRow(start);
  QModelIndex index = start;
  for (;;) {
    index = view->NextIndex(index);
    if (!index.isValid()) {
      view = view->NextView(options.allAreas);
      // Past the last row the search goes on at the Area row of the next view, which is this same
      // view when one area is searched. That row is tested like the others.
      index = view->model_->SectionIndex(ESection::Area);
    }
    // Ends the round when it is back where it began, so the starting row itself is not tested. An
    // index also compares its model, so the same row in another area does not end the search.
    if (index == startRow) break;
    CMUDitem* item = view->model_->ItemAt(index);
    if (item && item->Matches(text, options.matchCase, options.kind)) {
      item->Show();
      return;
    }
  }
  QMessageBox box(QMessageBox::Information, "Tarnwick",
                  FromBytes(Format("Could not find \"%s\"%s.", options.history.back().c_str(),
                                   NotFoundWhere(options, text).c_str())),
                  QMessageBox::Ok, this);
  box.exec();
}

void CTarnwickView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) return;
    // A right click selects the row under it first, since the menu's commands act on the current
    // row. A click beside the rows opens no menu.
    setCurrentIndex(index);
    if (currentIndex() != index) return;
  }
  // From the keyboard there is no mouse position to use, so the menu opens near the top left
  // corner of the tree.
  QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : viewport()->mapToGlobal(QPoint(5, 5));
  // The main window's own actions, so that their texts and states are those of the Area menu.
  QMenu menu(this);
  // These are object names looked up in the window; an empty one stands for a separator, and a
  // name without an action is skipped.
  const char* const names[] = {"areaAdd", "areaDuplicate", "areaRemove", "", "areaFind", "areaFindNext"};
  for (const char* name : names) {
    if (!*name) {
      menu.addSeparator();
    } else if (auto* action = window()->findChild<QAction*>(name)) {
      menu.addAction(action);
    }
  }
  // Brings the texts and states of the shared actions up to date with the row just selected,
  // before the menu shows them.
  CommandsChanged();
  if (!menu.isEmpty()) menu.exec(at);
}
