#pragma once
// The left pane of an area window: the area tree over the document, the host of the item
// nodes the core inserts and removes, and the item commands (Add, Duplicate, Remove, Find
// Next, Undo, Redo). The selected node's form fills the right-hand pane; every change is a
// core edit on this window's undo stack.
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Item.h"
#include "platform/TreeHost.h"

class CAreaTreeModel;
class CEdit;
class CFormView;
class CTarnwickDoc;
class QStackedWidget;
class QUndoStack;

// Find's choices and history; they last until the program ends.
struct SFindOptions {
  std::vector<std::string> history;
  bool matchCase = false;
  bool allAreas = false;
  ESearchKind kind = ESearchKind::Summary;
};

// What the views of every area window share, owned by the main window.
struct SViewServices {
  const bool* ignoreValidationErrors = nullptr;
  SFindOptions find;
  std::map<EItemView, int> rememberedTabs;
  // The Add exit dialog's "Make a reverse exit too" choice; off at the start of every run.
  bool makeReverseExit = false;
  // Called when the selection or the undo stack changed what the menus show.
  std::function<void()> commandsChanged;
};

class CTarnwickView : public QTreeView, public CTreeHost {
  Q_OBJECT

 public:
  // formPane is the right-hand pane that shows the selected node's form. The tree starts
  // with the section nodes only: Rebuild fills it.
  CTarnwickView(CTarnwickDoc& doc, QWidget* formPane, SViewServices& services, QWidget* parent = nullptr);
  ~CTarnwickView() override;

  CTarnwickDoc& Document() const { return doc_; }
  QUndoStack& UndoStack() const { return *undo_; }
  CAreaTreeModel& Model() const { return *model_; }
  QWidget* Form() const { return form_; }
  CFormView* ItemForm() const;

  // Rebuilds the tree from the document (Refresh).
  void Rebuild();
  // The selected node's item; none for a section node or without a selection.
  CMUDitem* SelectedItem() const;
  HTreeNode SelectedNode() const;
  // Asks the form on show to save; false when it refuses.
  bool SaveForm();

  // Menu texts and enabled states of the item commands for the selection.
  QString AddText() const;
  bool CanAdd() const;
  QString DuplicateText() const;
  bool CanDuplicate() const;
  QString RemoveText() const;
  bool CanRemove() const;

  void OnAdd();
  void OnDuplicate();
  void OnRemove();
  void OnUndo();
  void OnRedo();
  // Find Next from the selected node with the kept options; across the open areas when
  // the options say so.
  void FindNext();

  // CTreeHost
  HTreeNode SectionNode(ESection section) const override;
  HTreeNode InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text, ENodePlace place,
                       HTreeNode after = HTreeNode::None) override;
  void SetNodeItem(HTreeNode node, CMUDitem* item) override;
  void SetNodeText(HTreeNode node, const std::string& text) override;
  void DeleteNode(HTreeNode node) override;
  void SelectNode(HTreeNode node) override;
  void SortChildrenByText(HTreeNode parent) override;
  void SortChildrenByOrder(HTreeNode parent,
                           const std::function<std::optional<int>(const CMUDitem&)>& orderOf) override;
  void ActivateFrame() override;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowFormFor(const QModelIndex& index);
  void DropForm();
  bool FormShows(HTreeNode deleted) const;
  // Pushes the edit and selects the node of `select` (when it has one).
  void PushAndSelect(std::unique_ptr<CEdit> edit, CMUDitem* select);
  HTreeNode NextNode(HTreeNode node) const;
  void CommandsChanged() const;
  CTarnwickView* NextView(bool allAreas) const;

  CTarnwickDoc& doc_;
  QWidget* formPane_;
  SViewServices& services_;
  CAreaTreeModel* model_;
  QUndoStack* undo_;
  QPointer<QWidget> form_;
  HTreeNode formNode_ = HTreeNode::None;
  bool restoring_ = false;  // putting the selection back after a refused save
  bool dropping_ = false;   // the form's node is going: no save
  CMUDitem* firstInserted_ = nullptr;
  CMUDitem* movedItem_ = nullptr;  // the item of the form its node's removal dropped  // the first item given a node by the edit being pushed
};
