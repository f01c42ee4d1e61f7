#pragma once
// Undoable edits of a document: the one way to change an area once it is shown. An edit is
// made by one of the Make... functions below, not yet applied; Apply() does it and Revert()
// takes it back exactly, and the two alternate (Apply, Revert, Apply, ...) as an undo stack
// drives them. Every change a later edit makes must also go through edits, so that the items
// and places an edit remembers are there when it is reverted.
//
// Items are never destroyed by an edit: a removed item waits in the edit (with its children
// and its place in its list) and comes back as the same object, so later edits that name it
// stay valid. The document's lookups follow every step, and the document tells its observers
// what each step changed (DocumentObserver.h), ending each Apply and Revert with ChangesDone.
// Each Apply or Revert costs time in proportion to what it changes, except the edits that
// record a whole-area rewrite.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/VnumKind.h"

#include "model/FieldTable.h"
#include "platform/AreaType.h"

class CItemWarnings;
class CMUDitem;
class CPrompter;
class CRoom;
class CTarnwickDoc;

class CEdit {
 public:
  CEdit(std::string text, CTarnwickDoc& document) : text_(std::move(text)), document_(document) {}
  virtual ~CEdit() = default;
  CEdit(const CEdit&) = delete;
  CEdit& operator=(const CEdit&) = delete;

  // Each ends with the document's ChangesDone notice.
  void Apply();
  void Revert();
  // What the Undo and Redo menu items name: "Delete room #3001", "Add mobile", ...
  const std::string& Text() const { return text_; }
  CTarnwickDoc& Document() const { return document_; }

 protected:
  virtual void DoApply() = 0;
  virtual void DoRevert() = 0;
  // An edit made of other edits runs them as parts of its one change (a single ChangesDone).
  static void ApplyPart(CEdit& part) { part.DoApply(); }
  static void RevertPart(CEdit& part) { part.DoRevert(); }

 private:
  std::string text_;
  CTarnwickDoc& document_;
};

// One field of a field set edit with its new value.
struct SFieldChange {
  const SField* field = nullptr;
  FieldValue value;
  // The builder chose the value under its table name: a word the file named the field's value
  // by (model/KeptWords.h) goes even when the value stays the same.
  bool keepsNoWord = false;
};

// Sets several fields of one item at once (what one save of a form commits). Each value is
// taken as the area file gives it back (ReadBackValue in the document's area type), so the item
// holds what a save of it loads. Only the fields whose value then differs are kept; none when
// nothing differs. The own vnum of a mobile,
// object or room changes through MakeVnumChangeEdit instead, which keeps the list order and
// the references.
std::unique_ptr<CEdit> MakeSetFieldsEdit(CMUDitem& item, std::vector<SFieldChange> changes);

// Adds a new item where the tree's Add puts it:
// - Mobile, Object, Room: with the first free vnum of the area's range, in vnum order. When the
//   range is full the prompter asks whether to widen it to the next free vnum; Yes widens the
//   header's range in the same step. None, after the Add's message, without a header, on No,
//   or when no vnum up to maxvnum is free;
// - Reset: right after `after` (a reset) or at the head of the reset list;
// - Shop, Repair, Help: at the end of their lists;
// - (resets, shops and repair shops need an area header: none, after a message, without);
// - Area: the header "area name" with every range kNewAreaLowVnum-kNewAreaHighVnum (none when
//   there is a header);
// - MUDProgram: into `parent` (a mobile, object or room), right after `after` or first;
// - RoomExit: last in the room `parent`; RoomMap first in the room `parent`;
// - ObjectAffect: first in the object `parent`;
// - ObjectExtraDescription: first in the object or room `parent`.
// None when parent is not of a kind that holds the item.
std::unique_ptr<CEdit> MakeAddEdit(CTarnwickDoc& doc, EItemView kind, CMUDitem* parent = nullptr,
                                   CMUDitem* after = nullptr);

// The tree's Add on an item's node: a program first in a mobile; a reset right after a reset;
// a program right after a program; for an object or a room, the kind the prompter's "Add what?"
// chooses ("&Affect", "&Description", "&Program" for objects; "&Description", "&Exit", "&Map",
// "&Program" for rooms), first or last as MakeAddEdit puts it. None on Cancel, and for the kinds
// whose Add adds nothing.
std::unique_ptr<CEdit> MakeAddEditAsking(CMUDitem& on, CPrompter& prompter);

// Widens the header's range of the kind just enough to take `vnum` (a field set edit of the
// header); none when the range holds it already or there is no header.
std::unique_ptr<CEdit> MakeWidenRangeEdit(CTarnwickDoc& doc, EVnumKind kind, int32_t vnum);

// A new reset's command, "if" flag and arguments.
struct SNewReset {
  char command = 'M';
  int32_t extra = 0;
  int32_t argument1 = 0;
  int32_t argument2 = 1;
  int32_t argument3 = 0;
  int32_t argument4 = 1;
};

// Adds a reset with those fields right after `after`, or last in the reset list when `after`
// is none ("Add mobile reset", ...). None when `after` is not in the document's reset list.
std::unique_ptr<CEdit> MakeAddResetEdit(CTarnwickDoc& doc, const SNewReset& fields, const CMUDitem* after);

// A new exit of a room: its direction and destination; the other fields are a new exit's.
struct SNewExit {
  CRoom* room = nullptr;
  int32_t direction = 0;
  int32_t toVnum = -1;
};

// Adds each exit last among its room's exits, in order, as one step ("Add exit"): an exit and
// the reverse exit that leads back come and go together. The rooms must be of one document;
// none without exits.
std::unique_ptr<CEdit> MakeAddExitsEdit(const std::vector<SNewExit>& exits);

// Digs a room from `from` in the direction (one with a way back): a new room with the area's
// first free vnum, as Add puts it (a full range widened on the user's word), and the exits both
// ways, as one step ("Dig room #3002"). None when the direction has no way back or there is no
// free vnum.
std::unique_ptr<CEdit> MakeDigEdit(CRoom& from, int32_t direction);

// Adds a copy of the item where its Duplicate puts it (mobiles, objects and rooms with the
// first free vnum and copies of their children, analysed again where programs are; a full
// range is widened on the user's word as for Add). None for the kinds that cannot be
// duplicated or when there is no free vnum.
std::unique_ptr<CEdit> MakeDuplicateEdit(CMUDitem& item);

// Deletes the item with its children, and the referencing items chosen in the
// delete-references dialog (FindReferencingItems and ChooseReferencesToDelete in
// References.h). A deleted "M" reset takes along the "E" and "G" resets after it, up to the
// next "M" reset. None for the area header.
std::unique_ptr<CEdit> MakeDeleteEdit(CMUDitem& item, const std::vector<CMUDitem*>& alsoDelete);

// The same after asking the prompter which referencing items to delete along (the
// delete-references dialog, when there are any). None on Cancel.
std::unique_ptr<CEdit> MakeDeleteEditAsking(CMUDitem& item, CPrompter& prompter);

// Carries a change of one mobile, object or room vnum into the references to it; false when
// it refused (nothing changed then). The app passes the analysis layer's renumbering.
using FRenumberReferences = std::function<bool(EVnumKind kind, int32_t oldVnum, int32_t newVnum)>;

// Changes the vnum of a mobile, object or room as its form's vnum field does: the item takes
// the new vnum, `renumber` (when given) carries it into the references, and the item moves in
// its list right after the last item with a lower vnum (first when there is none). Runs
// `renumber` once while it is made and records what it changed: the references to the old
// vnum (resets, exits, teleports, keepers, program texts that contain the number); `renumber`
// must change nothing else. None when the vnum is the same, the item is of another kind, or
// `renumber` refused.
std::unique_ptr<CEdit> MakeVnumChangeEdit(CMUDitem& item, int32_t newVnum, const FRenumberReferences& renumber);

// Records a rewrite of the whole area (renumbering, for one): runs `rewrite` once while it is
// made, and keeps the fields of every item it changed, before and after, and the order of the
// mobile, object and room lists. `rewrite` may change fields and the order of those lists; it
// may not add or remove items. None when it gives false or changes nothing.
std::unique_ptr<CEdit> MakeAreaRewriteEdit(CTarnwickDoc& doc, std::string text, const std::function<bool()>& rewrite);

// Changes the document's area type: converts every coded value by meaning into the new type
// (model/FormConversion.h; warnings, when given, list what had no counterpart), then sets
// every field of every item to what a file of the new type gives back (ReadBackValue). None
// when the type is the same.
std::unique_ptr<CEdit> MakeAreaTypeEdit(CTarnwickDoc& doc, EAreaType areaType, CItemWarnings* warnings = nullptr);
