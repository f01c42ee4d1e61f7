#include "views/TarnwickView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>
#include <utility>

#include "model/AreaTree.h"
#include "model/Edit.h"
#include "model/References.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "views/AreaTreeModel.h"
#include "views/ChoiceDialogs.h"
#include "views/EditCommand.h"
#include "views/FormView.h"
#include "views/ViewText.h"

namespace {

// The Add menu word of each section node, in section order.
const char* const kSectionAddWords[] = {"area", "help", "mobile", "object", "reset", "room", "shop", "repair"};
// What Add on a section node adds.
const EItemView kSectionKinds[] = {EItemView::Area,  EItemView::Help,   EItemView::Mobile, EItemView::Object,
                                   EItemView::Reset, EItemView::Room,   EItemView::Shop,   EItemView::Repair};

// The kinds a room's or an object's Add offers.
struct SChildChoice {
  const char* caption;
  EItemView kind;
};
const std::vector<SChildChoice> kObjectChildren = {
    {"&Affect", EItemView::ObjectAffect}, {"&Description", EItemView::ObjectExtraDescription},
    {"&Program", EItemView::MUDProgram}};
const std::vector<SChildChoice> kRoomChildren = {{"&Description", EItemView::ObjectExtraDescription},
                                                 {"&Exit", EItemView::RoomExit},
                                                 {"&Map", EItemView::RoomMap},
                                                 {"&Program", EItemView::MUDProgram}};

bool LessByText(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    char x = lower(a[i]), y = lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() < b.size();
}

// The text Find Next looks for, prepared as its kind wants it.
std::string PreparedSearchText(const std::string& entered, const SFindOptions& options) {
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
    if (!text.empty()) text = text.substr(0, 1) + text.substr(rest);
  }
  return text;
}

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
    : QTreeView(parent), doc_(doc), formPane_(formPane), services_(services), model_(new CAreaTreeModel(this)),
      undo_(new QUndoStack(this)) {
  setObjectName("areaTree");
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
  setModel(model_);
  doc_.treeView = this;
  // The modified mark follows the undo stack: back at the last save it goes.
  connect(undo_, &QUndoStack::indexChanged, this, [this] {
    doc_.SetModifiedFlag(!undo_->isClean());
    // An item whose node was re-created (a vnum change moves it) is shown again.
    CMUDitem* moved = std::exchange(movedItem_, nullptr);
    if (moved && moved->treeView == this && moved->treeNode != HTreeNode::None) SelectNode(moved->treeNode);
    if (CFormView* form = ItemForm()) form->Load();
    CommandsChanged();
  });
  // A document changed before any step (a new or converted area) has no clean state to go back to.
  if (doc_.IsModified()) undo_->resetClean();
  SelectNode(SectionNode(ESection::Area));
  if (!form_) ShowFormFor(currentIndex());
}

void CTarnwickView::CommandsChanged() const {
  if (services_.commandsChanged) services_.commandsChanged();
}

CTarnwickView::~CTarnwickView() {
  // The undo stack's edits hold items of the document; they go before it does.
  undo_->clear();
  if (doc_.treeView == this) doc_.treeView = nullptr;
}

CFormView* CTarnwickView::ItemForm() const { return qobject_cast<CFormView*>(form_.data()); }

void CTarnwickView::Rebuild() {
  CProgress& progress = doc_.workspace.progress;
  progress.SetStatusText("Initialising view");
  if (model_->rowCount() > 0) SelectNode(SectionNode(ESection::Area));
  DropForm();
  doc_.workspace.prompter.BeginWaitCursor();
  // Nodes of items still waiting in undo steps are forgotten with the tree.
  model_->BeginFill();
  FillAreaTree(doc_, *this);
  model_->EndFill();
  SelectNode(SectionNode(ESection::Area));
  progress.SetStatusText("For Help, press F1");
  doc_.workspace.prompter.EndWaitCursor();
  ShowFormFor(currentIndex());
}

HTreeNode CTarnwickView::SelectedNode() const { return model_->NodeOf(currentIndex()); }

CMUDitem* CTarnwickView::SelectedItem() const { return model_->ItemOf(SelectedNode()); }

bool CTarnwickView::SaveForm() {
  CFormView* form = ItemForm();
  return !form || form->Save();
}

// Selection -----------------------------------------------------------------------------

void CTarnwickView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (restoring_) {
    QTreeView::currentChanged(current, previous);
    return;
  }
  QPersistentModelIndex target(current);
  if (previous.isValid() && !doc_.removingItem && !dropping_ && !SaveForm()) {
    // The form refused: the selection goes back and the focus stays in the failed control.
    QWidget* focus = QApplication::focusWidget();
    restoring_ = true;
    QPersistentModelIndex back(previous);
    QMetaObject::invokeMethod(this, [this, back, focus] {
      setCurrentIndex(back);
      restoring_ = false;
      if (focus) focus->setFocus();
    }, Qt::QueuedConnection);
    return;
  }
  QTreeView::currentChanged(target, previous);
  ShowFormFor(target);
  CommandsChanged();
}

void CTarnwickView::DropForm() {
  // The form may be the one saving right now: it goes once control is back in the event loop.
  if (form_) {
    form_->hide();
    form_->setParent(nullptr);
    form_->deleteLater();
  }
  form_ = nullptr;
  formNode_ = HTreeNode::None;
}

void CTarnwickView::ShowFormFor(const QModelIndex& index) {
  DropForm();
  HTreeNode node = model_->NodeOf(index);
  CMUDitem* item = model_->ItemOf(node);
  SFormContext context{this, undo_, services_.ignoreValidationErrors, &services_.rememberedTabs,
                       &services_.makeReverseExit};
  if (item)
    form_ = new CFormView(*item, context, formPane_);
  else
    form_ = new CBlankView(formPane_);
  formNode_ = node;
  formPane_->layout()->addWidget(form_);
  form_->show();
}

bool CTarnwickView::FormShows(HTreeNode deleted) const {
  for (HTreeNode node = formNode_; node != HTreeNode::None; node = model_->ParentOf(node))
    if (node == deleted) return true;
  return false;
}

// CTreeHost -----------------------------------------------------------------------------

HTreeNode CTarnwickView::SectionNode(ESection section) const { return model_->SectionNode(section); }

HTreeNode CTarnwickView::InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text, ENodePlace place,
                                    HTreeNode after) {
  HTreeNode node = model_->InsertNode(parent, item, text, place, after);
  if (item) {
    item->treeNode = node;
    item->treeView = this;
  }
  if (!firstInserted_) firstInserted_ = item;
  return node;
}

void CTarnwickView::SetNodeItem(HTreeNode node, CMUDitem* item) {
  model_->SetNodeItem(node, item);
  if (item && !firstInserted_) firstInserted_ = item;
  if (node == formNode_) ShowFormFor(model_->IndexOf(node));
}

void CTarnwickView::SetNodeText(HTreeNode node, const std::string& text) { model_->SetNodeText(node, text); }

void CTarnwickView::DeleteNode(HTreeNode node) {
  // The form of a node that goes goes with it, unsaved: its item is being removed or moved.
  if (FormShows(node)) {
    if (CFormView* form = ItemForm()) movedItem_ = &form->Item();
    DropForm();
  }
  dropping_ = true;
  model_->DeleteNode(node);
  dropping_ = false;
  if (!form_) ShowFormFor(currentIndex());
}

void CTarnwickView::SelectNode(HTreeNode node) {
  QModelIndex index = model_->IndexOf(node);
  if (!index.isValid()) return;
  setCurrentIndex(index);
  scrollTo(index);
}

void CTarnwickView::SortChildrenByText(HTreeNode parent) {
  model_->SortChildren(parent, [](const CMUDitem*, const std::string& a, const CMUDitem*, const std::string& b) {
    return LessByText(a, b);
  });
}

void CTarnwickView::SortChildrenByOrder(HTreeNode parent,
                                        const std::function<std::optional<int>(const CMUDitem&)>& orderOf) {
  model_->SortChildren(
      parent,
      [&orderOf](const CMUDitem* a, const std::string&, const CMUDitem* b, const std::string&) {
        return *orderOf(*a) < *orderOf(*b);
      },
      [&orderOf](const CMUDitem* item) { return item && orderOf(*item).has_value(); });
}

void CTarnwickView::ActivateFrame() {
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* window = qobject_cast<QMdiSubWindow*>(up)) {
      if (QMdiArea* area = window->mdiArea(); area && area->activeSubWindow() != window)
        area->setActiveSubWindow(window);
      return;
    }
}

// Item commands ---------------------------------------------------------------------------

QString CTarnwickView::AddText() const {
  HTreeNode node = SelectedNode();
  std::string word;
  CMUDitem* item = model_->ItemOf(node);
  if (item && node != SectionNode(ESection::Area)) {
    word = item->GetAddCaption();
  } else {
    for (size_t i = 0; i < std::size(kSectionAddWords); ++i)
      if (node == SectionNode(static_cast<ESection>(i))) word = kSectionAddWords[i];
  }
  return word.empty() ? QString("Cannot &Add\tCtrl+A") : QString("&Add %1\tCtrl+A").arg(FromBytes(word));
}

bool CTarnwickView::CanAdd() const {
  HTreeNode node = SelectedNode();
  if (node == HTreeNode::None) return false;
  bool header = doc_.areaHeader != nullptr;
  if (node == SectionNode(ESection::Area)) return !header;
  if (!header && node != SectionNode(ESection::Helps)) return false;
  CMUDitem* item = model_->ItemOf(node);
  return item ? item->CanAddChild() : true;
}

QString CTarnwickView::DuplicateText() const {
  CMUDitem* item = SelectedItem();
  if (!item || SelectedNode() == SectionNode(ESection::Area)) return "Cannot &Duplicate\tCtrl+D";
  return QString("&Duplicate %1\tCtrl+D").arg(item->GetTypeName());
}

bool CTarnwickView::CanDuplicate() const {
  CMUDitem* item = SelectedItem();
  return item && item->CanDuplicate();
}

QString CTarnwickView::RemoveText() const {
  CMUDitem* item = SelectedItem();
  return item ? QString("&Remove %1\tDel").arg(item->GetTypeName()) : QString("&Remove item...\tDel");
}

bool CTarnwickView::CanRemove() const {
  return SelectedItem() != nullptr && SelectedNode() != SectionNode(ESection::Area);
}

void CTarnwickView::PushAndSelect(std::unique_ptr<CEdit> edit, CMUDitem* select) {
  if (!edit) return;
  firstInserted_ = nullptr;
  PushEdit(*undo_, std::move(edit));
  CMUDitem* shown = select ? select : firstInserted_;
  firstInserted_ = nullptr;
  if (shown && shown->treeNode != HTreeNode::None) SelectNode(shown->treeNode);
}

void CTarnwickView::OnAdd() {
  if (!CanAdd() || !SaveForm()) return;
  HTreeNode node = SelectedNode();
  CMUDitem* item = model_->ItemOf(node);
  if (!item || node == SectionNode(ESection::Area)) {
    for (size_t i = 0; i < std::size(kSectionKinds); ++i)
      if (node == SectionNode(static_cast<ESection>(i))) {
        PushAndSelect(MakeAddEdit(doc_, this, kSectionKinds[i]), nullptr);
        if (kSectionKinds[i] == EItemView::Area) {
          SelectNode(SectionNode(ESection::Helps));
          SelectNode(SectionNode(ESection::Area));
        }
      }
    return;
  }
  switch (item->viewClass) {
    case EItemView::Mobile:
      PushAndSelect(MakeAddEdit(doc_, this, EItemView::MUDProgram, item), nullptr);
      return;
    case EItemView::Reset:
      PushAndSelect(MakeAddEdit(doc_, this, EItemView::Reset, nullptr, item), nullptr);
      return;
    case EItemView::MUDProgram:
      PushAndSelect(MakeAddEdit(doc_, this, EItemView::MUDProgram, item->parentItem, item), nullptr);
      return;
    case EItemView::Object:
    case EItemView::Room: {
      const auto& choices = item->viewClass == EItemView::Room ? kRoomChildren : kObjectChildren;
      std::vector<const char*> captions;
      for (const SChildChoice& choice : choices) captions.push_back(choice.caption);
      CAddWhatDlg dialog(captions, this);
      if (dialog.exec() != QDialog::Accepted || dialog.Choice() < 0) return;
      PushAndSelect(MakeAddEdit(doc_, this, choices[static_cast<size_t>(dialog.Choice())].kind, item), nullptr);
      return;
    }
    default:
      return;
  }
}

void CTarnwickView::OnDuplicate() {
  CMUDitem* item = SelectedItem();
  if (!item || !item->CanDuplicate() || !SaveForm()) return;
  PushAndSelect(MakeDuplicateEdit(*item, this), nullptr);
}

void CTarnwickView::OnRemove() {
  CMUDitem* item = SelectedItem();
  if (!CanRemove() || !SaveForm()) return;
  QMessageBox ask(QMessageBox::Question, "Tarnwick",
                  FromBytes(Format("OK to delete %s %s?", item->GetTypeName(), item->GetSummary().c_str())),
                  QMessageBox::Yes | QMessageBox::No, this);
  if (ask.exec() != QMessageBox::Yes) return;
  std::vector<SReferencingItem> references = FindReferencingItems(*item);
  std::vector<CMUDitem*> chosen;
  if (!references.empty()) {
    std::vector<SReferenceLine> lines = ReferenceDialogLines(references);
    CDeleteReferencesDlg dialog(item->GetSummary(), lines, this);
    if (dialog.exec() != QDialog::Accepted) return;
    for (size_t i = 0; i < references.size(); ++i)
      if (lines[i].selected) chosen.push_back(references[i].item);
  }
  PushEdit(*undo_, MakeDeleteEdit(*item, this, chosen));
}

void CTarnwickView::OnUndo() {
  if (undo_->canUndo() && SaveForm()) undo_->undo();
}

void CTarnwickView::OnRedo() {
  if (undo_->canRedo() && SaveForm()) undo_->redo();
}

// Find Next ---------------------------------------------------------------------------------

HTreeNode CTarnwickView::NextNode(HTreeNode node) const {
  QModelIndex index = model_->IndexOf(node);
  if (model_->rowCount(index) > 0) return model_->NodeOf(model_->index(0, 0, index));
  for (; index.isValid(); index = index.parent()) {
    QModelIndex sibling = index.sibling(index.row() + 1, 0);
    if (sibling.isValid()) return model_->NodeOf(sibling);
  }
  return HTreeNode::None;
}

CTarnwickView* CTarnwickView::NextView(bool allAreas) const {
  if (!allAreas) return const_cast<CTarnwickView*>(this);
  const std::vector<CTarnwickDoc*>& areas = doc_.workspace.openAreas;
  auto at = std::find(areas.begin(), areas.end(), &doc_);
  for (size_t step = 1; at != areas.end() && step <= areas.size(); ++step) {
    CTarnwickDoc* next = areas[(static_cast<size_t>(at - areas.begin()) + step) % areas.size()];
    if (auto* view = dynamic_cast<CTarnwickView*>(next->treeView)) return view;
  }
  return const_cast<CTarnwickView*>(this);
}

void CTarnwickView::FindNext() {
  const SFindOptions& options = services_.find;
  if (options.history.empty()) return;
  HTreeNode start = SelectedNode();
  if (start == HTreeNode::None) start = SectionNode(ESection::Area);
  if (start == HTreeNode::None) return;
  std::string text = PreparedSearchText(options.history.back(), options);
  CTarnwickView* view = this;
  HTreeNode node = start;
  for (;;) {
    node = view->NextNode(node);
    if (node == HTreeNode::None) {
      view = view->NextView(options.allAreas);
      node = view->SectionNode(ESection::Area);
    }
    if (node == start) break;
    CMUDitem* item = view->model_->ItemOf(node);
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
    setCurrentIndex(index);
    if (currentIndex() != index) return;
  }
  QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : viewport()->mapToGlobal(QPoint(5, 5));
  // The main window's own actions, so that their texts and states are those of the Area menu.
  QMenu menu(this);
  const char* const names[] = {"areaAdd", "areaDuplicate", "areaRemove", "", "areaFind", "areaFindNext"};
  for (const char* name : names) {
    if (!*name) {
      menu.addSeparator();
    } else if (auto* action = window()->findChild<QAction*>(name)) {
      menu.addAction(action);
    }
  }
  CommandsChanged();
  if (!menu.isEmpty()) menu.exec(at);
}
