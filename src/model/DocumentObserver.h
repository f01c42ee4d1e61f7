#pragma once
// What a document tells the views that show it. Edits change the items and the document sends
// these notices as the changes happen, so any number of views of one area (the tree, the forms,
// the map) follow every change, undo and redo included, without the edits knowing any view.
// Register with CTarnwickDoc::AddObserver; an observer may unregister itself (or another one)
// while a notice is being sent.
#include "model/AreaTree.h"

class CMUDitem;

class CDocumentObserver {
 public:
  virtual ~CDocumentObserver() = default;

  // The item, with its children, has just gone into its list (the document's, its owner's, or
  // the header's place); `previous` is the item before it in that list, none when it is first.
  virtual void ItemInserted(CMUDitem& /*item*/, const CMUDitem* /*previous*/) {}
  // The item, with its children, is about to leave its list; it is still there. A removed item
  // lives on in the edit that removed it and may come back as the same object.
  virtual void ItemAboutToBeRemoved(CMUDitem& /*item*/) {}
  // Fields of the item have changed.
  virtual void ItemChanged(CMUDitem& /*item*/) {}
  // The item now stands right after `previous` in its list (first when none).
  virtual void ItemMoved(CMUDitem& /*item*/, const CMUDitem* /*previous*/) {}
  // Anything but the set of items may have changed: every field, the area type, the order of
  // the mobile, object and room lists (a renumbering of the whole area).
  virtual void AreaReplaced() {}
  // One change (an edit applied or reverted) is complete: the document is consistent again.
  virtual void ChangesDone() {}

  // Requests to the windows that show the document: bring the item (or a section) to the front.
  virtual void ShowItemRequested(CMUDitem& /*item*/) {}
  virtual void ShowSectionRequested(ESection /*section*/) {}
};
