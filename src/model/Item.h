#pragma once
// The base of every area item: its document, its owner, its node in the area tree, and the
// sixteen operations that the tree, the forms, Find and the readers call on any item.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/TreeHost.h"

class CAffect;
class CExit;
class CExtraDescription;
class CItemFormView;
class CMUDprogram;
class CRoomMap;
class CTables;
class CTarnwickDoc;

// Every list of items owns its items.
template <class T>
using ItemList = std::list<std::unique_ptr<T>>;

// The form that edits an item (the tree view creates it from this).
enum class EItemView {
  Area, Mobile, Object, ObjectAffect, ObjectExtraDescription, Room, RoomExit, RoomMap, Reset,
  Shop, Repair, Help, MUDProgram
};

// What Find compares: the summary, the item's details, program texts, or the vnum.
enum class ESearchKind { Summary = 0, Detail = 1, Program = 2, Vnum = 3 };

class CMUDitem {
 public:
  // parentItem is the item whose child list will hold this one; none for the area header and
  // the items of the document's own lists.
  CMUDitem(EItemView viewClass, CTarnwickDoc& document, CMUDitem* parentItem = nullptr);
  virtual ~CMUDitem() = default;
  CMUDitem(const CMUDitem&) = delete;
  CMUDitem& operator=(const CMUDitem&) = delete;

  EItemView viewClass;
  HTreeNode treeNode = HTreeNode::None;
  CTreeHost* treeView = nullptr;
  CTarnwickDoc& document;
  CMUDitem* parentItem;
  // The line of its file where the item starts, as read (a program's: its header line); 0 for
  // an item made in the editor. Never written: it points checks and their readers at the file.
  long sourceLine = 0;

  // Hands the item to the form just created for its node.
  virtual void AttachToView(CTreeHost& tree, CItemFormView& form) = 0;
  // The one-line summary: the tree label, the item part of warnings, what Find searches.
  virtual std::string GetSummary() const = 0;
  // The word menus and messages use for the item.
  virtual const char* GetTypeName() const = 0;
  // Deletes the item with its children and its node, and destroys it. Callers must not
  // touch the item afterwards. (An undoable delete is MakeDeleteEdit in Edit.h.)
  virtual void Delete();
  // The tree's Add on this item's node; the new item or none.
  virtual CMUDitem* AddChild(CTreeHost* tree, bool select);
  // Whether the tree's Add can add something on this item's node (AddChild does it).
  virtual bool CanAddChild() const { return false; }
  // Adds a new extra description to an object or a room (first in its list, node last
  // under the item's node) and marks the document modified; none for the other kinds.
  virtual CExtraDescription* AddExtraDescription(CTreeHost* tree);
  // The word the Add menu item shows for this item; empty when nothing can be added.
  virtual const char* GetAddCaption() const { return ""; }
  // Adds a copy of the item where its kind's Add would put a new one (mobiles, objects
  // and rooms with the first free vnum, with copies of their children), selects it and marks
  // the document modified; nothing for kinds that cannot be duplicated.
  virtual void Duplicate(CTreeHost* tree);
  // Whether Duplicate makes a copy of this item.
  virtual bool CanDuplicate() const { return false; }
  // A new program right after `after` (first when none).
  virtual CMUDprogram* AddProgram(CTreeHost* tree, CMUDprogram* after, bool select);
  // Adds a new exit last among a room's exits and marks the document modified; none for
  // the other kinds.
  virtual CExit* AddExit(CTreeHost* tree);
  // Adds a new map entry first among a room's map entries and marks the document
  // modified; none for the other kinds.
  virtual CRoomMap* AddRoomMap(CTreeHost* tree);
  // Adds a new affect first among an object's affects and marks the document modified;
  // none for the other kinds.
  virtual CAffect* AddAffect(CTreeHost* tree);
  // Unlinks the child from this item's lists and hands it over; none when not held here.
  virtual std::unique_ptr<CMUDitem> RemoveChild(const CMUDitem& child);
  // Whether Find finds text in the item for that kind of search: the summary, the
  // searched fields of the item's field table, a program's text, or the vnum. The text is
  // already upper-cased when matchCase is off.
  virtual bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const;

  // Brings the document's window to the front and selects the item's node.
  void Show();

  // Inserts the item's node under parent and records it in the item.
  void InsertNode(CTreeHost& tree, HTreeNode parent, ENodePlace place,
                  HTreeNode after = HTreeNode::None);
  // Sets the node's text to the summary.
  void RefreshNodeText();
  // Deletes the node (the document's removingItem set meanwhile) and forgets it.
  void DetachNode();

  // The type name with its first letter in capitals, as warnings and the reference dialog
  // show it.
  std::string CapitalisedTypeName() const;

  // Copies for duplicates (the edits use them too, without a tree).
  // Appends to `to` a copy of each program of `from` (type, arguments and text), analysed
  // again, with its node last under this item's node.
  void AppendProgramCopies(const ItemList<CMUDprogram>& from, ItemList<CMUDprogram>& to,
                           CTreeHost* tree);
  // Appends to one of owner's lists a copy of each item of `from` (what the item's
  // CopyFieldsFrom copies), with its node last under owner's node.
  template <class T, class Owner>
  static void AppendCopies(Owner& owner, const ItemList<T>& from, ItemList<T>& to, CTreeHost* tree) {
    for (const auto& original : from) {
      auto copy = std::make_unique<T>(owner);
      copy->CopyFieldsFrom(*original);
      owner.AppendChild(to, std::move(copy), tree);
    }
  }

 protected:
  const CTables& Tables() const;
  bool IsRomArea() const;

  // The default delete: unlinks the item from its parent item (unless the caller already took
  // it out of its list and passes it as self), deletes the node, marks the document modified
  // and destroys the item.
  void DefaultDelete(std::unique_ptr<CMUDitem> self = nullptr);
  // The default match: kinds 0 and 1 search the summary.
  bool DefaultMatch(const std::string& text, bool matchCase, ESearchKind kind) const;

  // Inserts a child into one of this item's lists at `position`, with its node last under this
  // item's node.
  template <class T>
  T& InsertChild(ItemList<T>& list, typename ItemList<T>::const_iterator position,
                 std::unique_ptr<T> child, CTreeHost* tree) {
    T& added = **list.insert(position, std::move(child));
    InsertChildNode(tree, added);
    return added;
  }
  // Same, last in the list.
  template <class T>
  T& AppendChild(ItemList<T>& list, std::unique_ptr<T> child, CTreeHost* tree) {
    return InsertChild(list, list.end(), std::move(child), tree);
  }
  // Same, first in the list (the node still goes last).
  template <class T>
  T& PrependChild(ItemList<T>& list, std::unique_ptr<T> child, CTreeHost* tree) {
    return InsertChild(list, list.begin(), std::move(child), tree);
  }
  // The Add of a child kind: a new child of owner (this item as its own class, which the
  // child's constructor takes) at `position` in one of its lists; marks the document modified.
  template <class T, class Owner>
  static T* AddNewChild(Owner& owner, ItemList<T>& list, typename ItemList<T>::const_iterator position,
                        CTreeHost* tree) {
    T& added = owner.InsertChild(list, position, std::make_unique<T>(owner), tree);
    owner.document.SetModifiedFlag();
    return &added;
  }
  // The tree's Add on an item with several child kinds: asks which (captions with their "&"),
  // adds one through the matching function and selects it when asked. None on Cancel.
  struct SChildKind {
    const char* caption;
    std::function<CMUDitem*()> add;
  };
  CMUDitem* AddChosenChild(const std::vector<SChildKind>& kinds, bool select);
  // Inserts the child's node last under this item's node, when this item has a node there.
  void InsertChildNode(CTreeHost* tree, CMUDitem& child);
  // The shared program insertion of mobiles, objects and rooms.
  CMUDprogram* InsertProgram(ItemList<CMUDprogram>& programs, CTreeHost* tree, CMUDprogram* after,
                             bool select);
  // The end of a Duplicate: `copy` is the item just added for the original (none when none
  // could be added); it takes the original's fields (its CopyFieldsFrom), then copies of the
  // original's children through `copyChildren`, and is selected.
  template <class T, class CopyChildren>
  static void FillDuplicate(T* copy, const T& original, CopyChildren copyChildren) {
    if (!copy) return;
    copy->CopyFieldsFrom(original);
    copy->RefreshNodeText();
    copyChildren(*copy);
    copy->Show();
  }
  // Same for an item without children.
  template <class T>
  static void FillDuplicate(T* copy, const T& original) {
    FillDuplicate(copy, original, [](T&) {});
  }
  // Deletes every item of a list, each by its own Delete.
  template <class T>
  static void DeleteAll(ItemList<T>& list) {
    while (!list.empty()) {
      size_t before = list.size();
      list.front()->Delete();
      if (list.size() == before) list.pop_front();  // held here without knowing it
    }
  }
};

// Takes the item out of the list; none when the list does not hold it.
template <class T>
std::unique_ptr<T> TakeFromList(ItemList<T>& list, const CMUDitem& item) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != &item) continue;
    std::unique_ptr<T> taken = std::move(*it);
    list.erase(it);
    return taken;
  }
  return nullptr;
}
