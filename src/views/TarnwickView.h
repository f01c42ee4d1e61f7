#pragma once
// The left pane of an area window: the area tree over the document, and the item commands
// (Add, Duplicate, Remove, Find Next, Undo, Redo). The selected row's form fills the right-hand
// pane; every change is a core edit on this window's undo stack, and the tree and the form
// follow the document's notices, whichever window made the change.
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DocumentObserver.h"
#include "model/Item.h"
#include "model/ItemWarnings.h"

class CAreaTreeModel;
class CEdit;
class CFormView;
class CTarnwickDoc;
class CTarnwickView;
class QUndoGroup;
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
  // The undo stacks of the area windows, for the menus' Undo and Redo (none in tests).
  QUndoGroup* undoGroup = nullptr;
  // The area windows in the order they were made; each lists itself while it lives.
  std::vector<CTarnwickView*> views;
  // Shows the warnings of a change of an area's form (SFormContext::areaConverted).
  std::function<void(CTarnwickDoc&, const CItemWarnings&)> areaConverted;
};

class CTarnwickView : public QTreeView, private CDocumentObserver {
  Q_OBJECT

 public:
  // formPane is the right-hand pane that shows the selected row's form.
  CTarnwickView(CTarnwickDoc& doc, QWidget* formPane, SViewServices& services, QWidget* parent = nullptr);
  ~CTarnwickView() override;

  CTarnwickDoc& Document() const { return doc_; }
  QUndoStack& UndoStack() const { return *undo_; }
  CAreaTreeModel& Model() const { return *model_; }
  QWidget* Form() const { return form_; }
  CFormView* ItemForm() const;
  // The window that shows the document among those of the services; none when it has none.
  static CTarnwickView* Of(const CTarnwickDoc& doc, const SViewServices& services);

  // Rebuilds the tree from the document (Refresh).
  void Rebuild();
  // The selected row's item; none for a section row or without a selection.
  CMUDitem* SelectedItem() const;
  void SelectItem(const CMUDitem& item);
  void SelectSection(ESection section);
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
  // Find Next from the selected row with the kept options; across the open areas when
  // the options say so.
  void FindNext();
  // Brings the window that shows this tree to the front, unless it is the active one already.
  void ActivateFrame();

 signals:
  // The selected row changed and its form is shown; the item is none for a section row.
  void currentItemChanged(CMUDitem* item);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // CDocumentObserver: a change to the document moves rows and the current row with them,
  // which is no choice of the user's: the form is not saved then.
  void ItemInserted(CMUDitem& item, const CMUDitem* previous) override;
  void ItemAboutToBeRemoved(CMUDitem& item) override;
  void ItemMoved(CMUDitem& item, const CMUDitem* previous) override;
  void AreaReplaced() override;
  void ChangesDone() override;
  void ShowItemRequested(CMUDitem& item) override;
  void ShowSectionRequested(ESection section) override;

  void ShowFormFor(const QModelIndex& index);
  void DropForm();
  // Pushes the edit and selects the first item it put in (when it has a row).
  void PushAndSelect(std::unique_ptr<CEdit> edit);
  QModelIndex NextIndex(const QModelIndex& index) const;
  void CommandsChanged() const;
  CTarnwickView* NextView(bool allAreas) const;
  std::optional<ESection> SelectedSection() const;

  CTarnwickDoc& doc_;
  QWidget* formPane_;
  SViewServices& services_;
  CAreaTreeModel* model_ = nullptr;
  QUndoStack* undo_;
  QPointer<QWidget> form_;
  const CMUDitem* formItem_ = nullptr;
  bool restoring_ = false;  // putting the selection back after a refused save
  bool following_ = false;  // the document is changing: rows move without the user
  bool pushing_ = false;
  CMUDitem* firstInserted_ = nullptr;  // the first item the edit being pushed put in
  const CMUDitem* shownBeforeReset_ = nullptr;
  std::optional<ESection> sectionBeforeReset_;
};
