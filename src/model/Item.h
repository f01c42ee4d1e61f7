#pragma once
// The base of every area item: its document, its owner, and the operations that the tree, the
// forms and Find ask of any item. Items are data: only the edits (Edit.h) change them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CTables;
class CTarnwickDoc;

// An item's neighbours in the list that holds it (ItemList.h); none while it is in no list.
struct SItemLinks {
  SItemLinks* prev = nullptr;
  SItemLinks* next = nullptr;
};

template <class T>
class ItemList;

// The kind of an item, which also chooses the form that edits it.
enum class EItemView {
  Area, Mobile, Object, ObjectAffect, ObjectExtraDescription, Room, RoomExit, RoomMap, Reset,
  Shop, Repair, Help, MUDProgram, Count
};
inline constexpr size_t kItemViewCount = static_cast<size_t>(EItemView::Count);

// Where an item's text stands in the file its document was read from: [begin, end) in the
// bytes of the document's original text (OriginalText.h), whole lines. Empty (end 0) for an
// item made in the editor or read without the file's text.
struct SFileSpan {
  uint32_t begin = 0;
  uint32_t end = 0;
  bool Empty() const { return end == 0; }
};

// What Find compares: the summary, the item's details, program texts, or the vnum.
enum class ESearchKind { Summary = 0, Detail = 1, Program = 2, Vnum = 3 };

class CMUDitem : private SItemLinks {
 public:
  // parentItem is the item whose child list will hold this one; none for the area header and
  // the items of the document's own lists.
  CMUDitem(EItemView viewClass, CTarnwickDoc& document, CMUDitem* parentItem = nullptr);
  virtual ~CMUDitem() = default;
  CMUDitem(const CMUDitem&) = delete;
  CMUDitem& operator=(const CMUDitem&) = delete;

  EItemView viewClass;
  // The line of its file where the item starts, as read (a program's: its header line); 0 for
  // an item made in the editor. Never written: it points checks and their readers at the file.
  int32_t sourceLine = 0;
  // Kept with the item rather than in a map beside the text: a large world holds hundreds of
  // thousands of items. Set by the reader; only the original text reads it.
  SFileSpan fileSpan;
  CTarnwickDoc& document;
  CMUDitem* parentItem;

  // The one-line summary: the tree label, the item part of warnings, what Find searches.
  virtual std::string GetSummary() const = 0;
  // The word menus and messages use for the item.
  virtual const char* GetTypeName() const = 0;
  // Whether the tree's Add can add something on this item's node (MakeAddEditAsking in Edit.h).
  virtual bool CanAddChild() const { return false; }
  // The word the Add menu item shows for this item; empty when nothing can be added.
  virtual const char* GetAddCaption() const { return ""; }
  // Whether MakeDuplicateEdit makes a copy of this item.
  virtual bool CanDuplicate() const { return false; }
  // Whether Find finds text in the item for that kind of search: the summary, the
  // searched fields of the item's field table, a program's text, or the vnum. The text is
  // already upper-cased when matchCase is off.
  virtual bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const;

  // Asks the windows that show the document to bring the item to the front.
  void Show();

  // The type name with its first letter in capitals, as warnings and the reference dialog
  // show it.
  std::string CapitalisedTypeName() const;

 protected:
  const CTables& Tables() const;
  bool IsRomArea() const;

  // The default match: kinds 0 and 1 search the summary.
  bool DefaultMatch(const std::string& text, bool matchCase, ESearchKind kind) const;
 private:
  template <class>
  friend class ItemList;
};

// The lists come with the item: every kind that holds children holds them in one.
#include "model/ItemList.h"
