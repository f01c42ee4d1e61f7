// The edits that move items: add, duplicate and delete, and the field set edit.
#include <iterator>
#include <span>
#include <unordered_set>

#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/KeptWords.h"
#include "model/References.h"
#include "model/ResetCommands.h"
#include "model/VnumRange.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

// DoApply carries out the whole change first, so ChangesDone runs with the document already in its
// new state.
void CEdit::Apply() {
  DoApply();
  document_.ChangesDone();
}

// The same order for the way back: the old state stands before ChangesDone is called.
void CEdit::Revert() {
  DoRevert();
  document_.ChangesDone();
}

namespace {

// How menus name an item: "room #3001" for mobiles, objects and rooms, else the type name.
std::string ItemLabel(const CMUDitem& item) {
  // Read when the label is made, so an edit's text keeps the vnum the item had then, even after a
  // later renumbering.
  std::optional<int32_t> vnum = OwnVnum(item);
  return vnum ? Format("%s #%i", item.GetTypeName(), *vnum) : item.GetTypeName();
}

// Takes slots out (a delete) or puts them in (an add or a duplicate); the reverse in reverse
// order, so each slot finds the neighbour it remembers.
class CSlotsEdit final : public CEdit {
 public:
  // The slots come in the order they are to move when the edit is applied. For an add they already
  // hold their new items; for a delete their items still stand in the lists.
  CSlotsEdit(std::string text, CTarnwickDoc& doc, std::vector<std::unique_ptr<CItemSlot>> slots, bool adds)
      : CEdit(std::move(text), doc), slots_(std::move(slots)), adds_(adds) {}

 protected:
  // Applying passes adds_ itself and reverting its opposite, so Step can tell the two apart by
  // comparing its argument with adds_.
  void DoApply() override { Step(adds_); }
  void DoRevert() override { Step(!adds_); }

 private:
  void Step(bool relink) {
    // Take resets A, B, C and a delete of A and B. Unlinking A remembers B as its neighbour, then
    // unlinking B remembers C. The undo must put B back before C first and then A before B; the
    // other way round, A would be spliced in before a B that is not in the list.
    if (relink == adds_) {
      for (auto& slot : slots_) Move(*slot, relink);
    } else {
      for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) Move(**it, relink);
    }
  }
  static void Move(CItemSlot& slot, bool relink) {
    if (relink) slot.Relink();
    else slot.Unlink();
  }

  // Each slot owns its item while the item is out of its list, so the edit keeps a deleted item,
  // or an added one that was undone, for the next step.
  std::vector<std::unique_ptr<CItemSlot>> slots_;
  bool adds_;
};

// Edits applied in order and reverted in reverse, as one step named after the last (or as given).
class CEditSequence final : public CEdit {
 public:
  // The list must not be empty, since its last edit gives the text and the document. The base
  // class is initialised before edits_, so back() is read before the vector is moved away.
  explicit CEditSequence(std::vector<std::unique_ptr<CEdit>> edits)
      : CEdit(edits.back()->Text(), edits.back()->Document()), edits_(std::move(edits)) {}
  // For steps whose last edit has a text that does not describe the whole, as in a dig, which ends
  // with "Add exit". The list must not be empty here either.
  CEditSequence(std::string text, std::vector<std::unique_ptr<CEdit>> edits)
      : CEdit(std::move(text), edits.back()->Document()), edits_(std::move(edits)) {}

 protected:
  void DoApply() override {
    for (auto& edit : edits_) ApplyPart(*edit);
  }
  // A later edit may rest on an earlier one, as the exits of a dig rest on its new room, so the
  // last is taken back first.
  void DoRevert() override {
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it) RevertPart(*it->get());
  }

 private:
  std::vector<std::unique_ptr<CEdit>> edits_;
};

// A null slot gives a null edit, so callers can hand over the result of a slot maker unchecked and
// pass the refusal on.
std::unique_ptr<CEdit> AddingEdit(std::string text, CTarnwickDoc& doc, std::unique_ptr<CItemSlot> slot) {
  if (!slot) return nullptr;
  std::vector<std::unique_ptr<CItemSlot>> slots;
  slots.push_back(std::move(slot));
  return std::make_unique<CSlotsEdit>(std::move(text), doc, std::move(slots), true);
}

// Sets fields of one item in place and moves nothing. It holds the item by reference, so the item
// has to outlive the edit; the edits that take items out keep them in their slots.
class CSetFieldsEdit final : public CEdit {
 public:
  struct SChange {
    // Points to the field's description and is not owned here. The two values beside it are full
    // copies, so either direction can be replayed without looking at the item.
    const SField* field;
    FieldValue before;
    FieldValue after;
  };
  CSetFieldsEdit(CMUDitem& item, std::vector<SChange> changes)
      : CEdit("Change " + ItemLabel(item), item.document), item_(item), changes_(std::move(changes)) {
    // All the item's kept words are copied while the edit is made, before the first apply can
    // forget some of them. Items without kept words leave the copy empty and unused.
    if (const CKeptWords* words = KeptWordsOf(item_)) keptBefore_ = *words;
  }

 protected:
  // A field the builder sets no longer holds the word the file named its value by.
  void DoApply() override {
    Set(&SChange::after);
    // Only the words of the changed fields go; those of the item's other fields stay.
    if (CKeptWords* words = KeptWordsOf(item_))
      for (const SChange& change : changes_) words->Forget(change.field->name);
  }
  void DoRevert() override {
    Set(&SChange::before);
    // The whole set is put back at once, which restores each word DoApply forgot. Forgetting has
    // no inverse of its own.
    if (CKeptWords* words = KeptWordsOf(item_)) *words = keptBefore_;
  }

 private:
  // The member pointer picks the `before` or the `after` value of each change. The observers are
  // told once, after the last field is set, so they do not see an item with half of its changes.
  void Set(FieldValue SChange::*which) {
    for (const SChange& change : changes_) change.field->Set(item_, change.*which);
    item_.document.SetModifiedFlag();
    item_.document.ItemChanged(item_);
  }

  CMUDitem& item_;
  std::vector<SChange> changes_;
  CKeptWords keptBefore_;
};

// Null for an owner that cannot have programs, and for a null owner too, since a dynamic_cast of a
// null pointer gives null.
ItemList<CMUDprogram>* ProgramsOf(CMUDitem* owner) {
  if (auto* mobile = dynamic_cast<CMobile*>(owner)) return &mobile->programs;
  if (auto* object = dynamic_cast<CMUDObject*>(owner)) return &object->programs;
  if (auto* room = dynamic_cast<CRoom*>(owner)) return &room->programs;
  return nullptr;
}

// Objects and rooms have these, mobiles do not; a null owner gives null here as well.
ItemList<CExtraDescription>* ExtraDescriptionsOf(CMUDitem* owner) {
  if (auto* object = dynamic_cast<CMUDObject*>(owner)) return &object->extraDescriptions;
  if (auto* room = dynamic_cast<CRoom*>(owner)) return &room->extraDescriptions;
  return nullptr;
}

// A new item of the list's kind for the owner, going before `before`; with the duplicated
// fields of `original` when given.
template <class T, class Owner>
std::unique_ptr<CItemSlot> NewIn(ItemList<T>& list, typename ItemList<T>::const_iterator before, Owner& owner,
                                 const CMUDitem* original) {
  // The item belongs to its owner from the start but is in no list yet: it goes in when the slot
  // is relinked, that is when the edit is applied.
  auto item = std::make_unique<T>(owner);
  // Kinds without a CopyFieldsFrom still compile here and simply ignore `original`.
  if constexpr (requires(T& copy, const T& from) { copy.CopyFieldsFrom(from); }) {
    // The cast is not checked at run time, so `original` must be a T. Callers see to this by
    // passing an item of the very kind they ask for.
    if (original) item->CopyFieldsFrom(static_cast<const T&>(*original));
  }
  // This comes after the copy so that copied fields go through it as well as the defaults.
  SetFieldsAsReadBack(*item);
  return std::make_unique<CListSlot<T>>(list, before, std::move(item));
}

// A new mobile, object or room with the first free vnum, in vnum order. When `widenTo` is
// given and the range is full, the user may take the next free vnum beyond it, which goes
// into `widenTo` for the range to be widened to.
template <class T, class FreePlace>
std::unique_ptr<CItemSlot> NewListed(CTarnwickDoc& doc, ItemList<T>& list, FreePlace freePlace, T** made = nullptr,
                                     std::optional<int32_t>* widenTo = nullptr) {
  // `freePlace` is the document's member function that looks for a place among one kind. Only a
  // caller that passes `widenTo` lets the user be asked; the others get a refusal when the range
  // is full.
  auto place = (doc.*freePlace)(widenTo ? CTarnwickDoc::EFullRange::AskToWiden : CTarnwickDoc::EFullRange::Refuse);
  if (!place) return nullptr;
  // `widenTo` stays empty when the vnum lies within the range, which is how callers know that no
  // widening step is needed.
  if (place->outsideRange) *widenTo = place->vnum;
  auto item = std::make_unique<T>(doc);
  item->vnum = place->vnum;
  SetFieldsAsReadBack(*item);
  // The pointer stays good after the item is moved into the slot, because only the ownership moves
  // and not the object.
  if (made) *made = item.get();
  return std::make_unique<CListSlot<T>>(list, place->before, std::move(item));
}

// The place right after `after` in the list (first when none or not there).
template <class T>
typename ItemList<T>::const_iterator After(const ItemList<T>& list, const CMUDitem* after) {
  if (!after) return list.begin();
  auto at = PositionIn(list, *after);
  return at == list.end() ? list.begin() : std::next(at);
}

// A new program after `after` among the owner's programs (first when none).
std::unique_ptr<CItemSlot> NewProgram(CMUDitem* owner, CMUDitem* after, const CMUDitem* original) {
  ItemList<CMUDprogram>* programs = ProgramsOf(owner);
  if (!programs) return nullptr;
  return NewIn(*programs, After(*programs, after), *owner, original);
}

// A document has one header at most, so a second is refused. The new one starts with a placeholder
// name and the default vnum range.
std::unique_ptr<CItemSlot> NewHeader(CTarnwickDoc& doc) {
  if (doc.areaHeader) return nullptr;
  auto header = std::make_unique<CArea>(doc);
  header->name = "area name";
  header->SetVnumRanges(kNewAreaLowVnum, kNewAreaHighVnum);
  return NewHeaderSlot(doc, std::move(header));
}

// Null means that nothing can be added: no free vnum, a header already there, or a parent of the
// wrong kind or none. `after` counts for resets and programs alone, and `widenTo` for mobiles,
// objects and rooms alone.
std::unique_ptr<CItemSlot> NewItemSlot(CTarnwickDoc& doc, EItemView kind, CMUDitem* parent, CMUDitem* after,
                                       const CMUDitem* original = nullptr, std::optional<int32_t>* widenTo = nullptr) {
  auto* room = dynamic_cast<CRoom*>(parent);
  auto* object = dynamic_cast<CMUDObject*>(parent);
  switch (kind) {
    case EItemView::Mobile:
      // `original` is not used for the three kinds with a vnum; DuplicateSlot copies those through
      // CopyListed, which brings their children along.
      return NewListed<CMobile>(doc, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, nullptr, widenTo);
    case EItemView::Object:
      return NewListed<CMUDObject>(doc, doc.objectList, &CTarnwickDoc::FreeObjectPlace, nullptr, widenTo);
    case EItemView::Room:
      return NewListed<CRoom>(doc, doc.roomList, &CTarnwickDoc::FreeRoomPlace, nullptr, widenTo);
    case EItemView::Reset:
      return NewIn(doc.resetList, After(doc.resetList, after), doc, original);
    case EItemView::Shop:
      return NewIn(doc.shopList, doc.shopList.end(), doc, nullptr);
    case EItemView::Repair:
      return NewIn(doc.repairList, doc.repairList.end(), doc, nullptr);
    case EItemView::Help:
      return NewIn(doc.helpList, doc.helpList.end(), doc, nullptr);
    case EItemView::Area:
      return NewHeader(doc);
    case EItemView::MUDProgram:
      return NewProgram(parent, after, original);
    case EItemView::RoomExit:
      return room ? NewIn(room->exits, room->exits.end(), *room, original) : nullptr;
    case EItemView::RoomMap:
      // Room maps, affects and descriptions go in at the front of their lists, while exits go in
      // at the end.
      return room ? NewIn(room->roomMaps, room->roomMaps.begin(), *room, original) : nullptr;
    case EItemView::ObjectAffect:
      return object ? NewIn(object->affects, object->affects.begin(), *object, original) : nullptr;
    case EItemView::ObjectExtraDescription: {
      ItemList<CExtraDescription>* list = ExtraDescriptionsOf(parent);
      return list ? NewIn(*list, list->begin(), *parent, original) : nullptr;
    }
    case EItemView::Count:
      break;
  }
  return nullptr;
}

// The kind's number is the index, so the names must stand in the order of EItemView. The assertion
// catches a missing name but not two that are swapped.
const char* KindName(EItemView kind) {
  static constexpr const char* kNames[] = {"area header", "mobile", "object", "affect", "description",
                                           "room",        "exit",   "room map", "reset", "shop",
                                           "repair shop", "help",   "program"};
  static_assert(std::size(kNames) == kItemViewCount, "a name for every item kind");
  return kNames[static_cast<size_t>(kind)];
}

// The "Add what?" choices on the item kinds that hold children of several kinds.
struct SAddChoice {
  const char* caption;
  EItemView kind;
};
// The place of a row in these tables is the number the prompt answers with, so caption and kind
// belong together in one row.
constexpr SAddChoice kObjectChildren[] = {{"&Affect", EItemView::ObjectAffect},
                                          {"&Description", EItemView::ObjectExtraDescription},
                                          {"&Program", EItemView::MUDProgram}};
constexpr SAddChoice kRoomChildren[] = {{"&Description", EItemView::ObjectExtraDescription},
                                        {"&Exit", EItemView::RoomExit},
                                        {"&Map", EItemView::RoomMap},
                                        {"&Program", EItemView::MUDProgram}};

// An empty span for the other kinds, which ends MakeAddEditAsking without a question.
std::span<const SAddChoice> ChildChoices(EItemView owner) {
  if (owner == EItemView::Object) return kObjectChildren;
  if (owner == EItemView::Room) return kRoomChildren;
  return {};
}

// Appends a copy of each item of `from` (what the item's CopyFieldsFrom copies) to `to`, a
// list of `owner`; programs are analysed again.
template <class T, class Owner>
void AppendCopies(Owner& owner, const ItemList<T>& from, ItemList<T>& to) {
  // The owner is a copy that is not in the document yet, so its children are appended directly,
  // without slots or notices to observers.
  for (const auto& original : from) {
    auto copy = std::make_unique<T>(owner);
    copy->CopyFieldsFrom(*original);
    if constexpr (std::is_same_v<T, CMUDprogram>) {
      // The error text is dropped: a program is copied whether or not its analysis finds something
      // to report.
      std::string error;
      copy->Analyse(error);
    }
    to.push_back(std::move(copy));
  }
}

// The copy of a mobile, object or room: its duplicated fields and copies of its children.
template <class T, class FreePlace, class CopyChildren>
std::unique_ptr<CItemSlot> CopyListed(const T& original, ItemList<T>& list, FreePlace freePlace,
                                      std::optional<int32_t>* widenTo, CopyChildren copyChildren) {
  // The slot owns the new item from here on; `copy` is a way to go on filling it before the slot
  // is ever linked.
  T* copy = nullptr;
  auto slot = NewListed(original.document, list, freePlace, &copy, widenTo);
  if (!slot) return nullptr;
  copy->CopyFieldsFrom(original);
  // NewListed did this for the default values, and the copied fields have replaced them since, so
  // it is done again.
  SetFieldsAsReadBack(*copy);
  copyChildren(*copy);
  return slot;
}

// Mobiles, objects and rooms are handled first, with their children, and are not asked
// CanDuplicate; that question is for the remaining kinds.
std::unique_ptr<CItemSlot> DuplicateSlot(CMUDitem& item, std::optional<int32_t>* widenTo) {
  CTarnwickDoc& doc = item.document;
  if (auto* mobile = dynamic_cast<CMobile*>(&item))
    return CopyListed(*mobile, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, widenTo,
                      [mobile](CMobile& copy) { AppendCopies(copy, mobile->programs, copy.programs); });
  if (auto* object = dynamic_cast<CMUDObject*>(&item))
    return CopyListed(*object, doc.objectList, &CTarnwickDoc::FreeObjectPlace, widenTo, [object](CMUDObject& copy) {
      AppendCopies(copy, object->programs, copy.programs);
      AppendCopies(copy, object->extraDescriptions, copy.extraDescriptions);
      AppendCopies(copy, object->affects, copy.affects);
    });
  if (auto* room = dynamic_cast<CRoom*>(&item))
    return CopyListed(*room, doc.roomList, &CTarnwickDoc::FreeRoomPlace, widenTo, [room](CRoom& copy) {
      AppendCopies(copy, room->programs, copy.programs);
      AppendCopies(copy, room->extraDescriptions, copy.extraDescriptions);
      AppendCopies(copy, room->exits, copy.exits);
      AppendCopies(copy, room->roomMaps, copy.roomMaps);
    });
  if (!item.CanDuplicate()) return nullptr;
  // The child kinds and resets: a new item of the same kind, right after the original for
  // resets and programs, where the kind's Add puts it otherwise.
  bool afterOriginal = item.viewClass == EItemView::Reset || item.viewClass == EItemView::MUDProgram;
  // The item's own kind goes in together with the item as original, which is what makes the cast
  // in NewIn right.
  return NewItemSlot(doc, item.viewClass, item.parentItem, afterOriginal ? &item : nullptr, &item);
}

// The edit with the range of its kind widened first, just enough to take `vnum`.
std::unique_ptr<CEdit> WithWidenedRange(CTarnwickDoc& doc, EItemView kind, int32_t vnum, std::unique_ptr<CEdit> edit) {
  std::optional<EVnumKind> vnumKind = VnumKindOf(kind);
  // With no edit, or a kind that has no vnum range, the edit goes back as it came, null included.
  if (!edit || !vnumKind) return edit;
  std::vector<std::unique_ptr<CEdit>> steps;
  // Null when the range already holds the vnum; the sequence then has the edit as its only step.
  if (auto widen = MakeWidenRangeEdit(doc, *vnumKind, vnum)) steps.push_back(std::move(widen));
  // The edit goes last, both to have the range ready before the item arrives and because the
  // sequence takes its text from the last step: "Add room" and not the change of the header.
  steps.push_back(std::move(edit));
  return std::make_unique<CEditSequence>(std::move(steps));
}

}  // namespace

// Works out what would really change and leaves the item as it is until the edit is applied. Null
// when no change is left, so an empty step does not reach the caller.
std::unique_ptr<CEdit> MakeSetFieldsEdit(CMUDitem& item, std::vector<SFieldChange> changes) {
  std::vector<CSetFieldsEdit::SChange> kept;
  const CKeptWords* words = KeptWordsOf(item);
  for (SFieldChange& change : changes) {
    FieldValue before = change.field->Get(item);
    // The comparison uses the value as a file of this area type would give it back. A new value
    // that reads back as the present one is thus no change, and what is stored is what a reload
    // would show.
    FieldValue after = ReadBackValue(*change.field, item.document.areaType, std::move(change.value));
    // Choosing the value a kept word stands for, under its own name, is a change too.
    bool dropsWord = words && words->AnyWordFor(change.field->name) && change.keepsNoWord;
    if (before != after || dropsWord) kept.push_back({change.field, std::move(before), std::move(after)});
  }
  if (kept.empty()) return nullptr;
  return std::make_unique<CSetFieldsEdit>(item, std::move(kept));
}

// Moves one end of the range just far enough. With a range of 3000 to 3099, vnum 3105 sets the
// high end to 3105 and vnum 2990 sets the low end to 2990. Null when there is no range or it
// already holds the vnum.
std::unique_ptr<CEdit> MakeWidenRangeEdit(CTarnwickDoc& doc, EVnumKind kind, int32_t vnum) {
  std::optional<SHeaderRange> range = HeaderRange(doc, kind);
  if (!range || range->Holds(vnum)) return nullptr;
  SVnumRangeFields fields = VnumRangeFields(kind);
  return MakeSetFieldsEdit(*doc.areaHeader, {{vnum < range->low ? fields.low : fields.high, int64_t{vnum}}});
}

std::unique_ptr<CEdit> MakeAddEdit(CTarnwickDoc& doc, EItemView kind, CMUDitem* parent, CMUDitem* after) {
  // A file without "#AREA" holds helps alone: the readers refuse its other sections.
  bool needsHeader = kind == EItemView::Reset || kind == EItemView::Shop || kind == EItemView::Repair;
  if (needsHeader && !doc.areaHeader) {
    doc.workspace.prompter.MessageBox(Format("No area header - cannot add a new %s", KindName(kind)),
                                      EIcon::Exclamation);
    return nullptr;
  }
  std::optional<int32_t> widenTo;
  // NewItemSlot may fill `widenTo` during this call, so it must be finished before the next line
  // looks at it.
  auto add = AddingEdit(Format("Add %s", KindName(kind)), doc, NewItemSlot(doc, kind, parent, after, nullptr, &widenTo));
  return widenTo ? WithWidenedRange(doc, kind, *widenTo, std::move(add)) : std::move(add);
}

// What is added follows from the item it is asked on: a program for a mobile, a sibling right
// after a reset or a program, and a choice of child kinds for an object or a room.
std::unique_ptr<CEdit> MakeAddEditAsking(CMUDitem& on, CPrompter& prompter) {
  CTarnwickDoc& doc = on.document;
  switch (on.viewClass) {
    case EItemView::Mobile:
      return MakeAddEdit(doc, EItemView::MUDProgram, &on);
    case EItemView::Reset:
      return MakeAddEdit(doc, EItemView::Reset, nullptr, &on);
    case EItemView::MUDProgram:
      return MakeAddEdit(doc, EItemView::MUDProgram, on.parentItem, &on);
    default:
      break;
  }
  std::span<const SAddChoice> choices = ChildChoices(on.viewClass);
  if (choices.empty()) return nullptr;
  std::vector<std::string> captions;
  for (const SAddChoice& choice : choices) captions.emplace_back(choice.caption);
  int chosen = prompter.AskAddWhat(captions);
  // A negative answer, or one past the last choice, ends without an edit; the check comes before
  // the number is used as an index.
  if (chosen < 0 || static_cast<size_t>(chosen) >= choices.size()) return nullptr;
  return MakeAddEdit(doc, choices[static_cast<size_t>(chosen)].kind, &on);
}

std::unique_ptr<CEdit> MakeAddResetEdit(CTarnwickDoc& doc, const SNewReset& fields, const CMUDitem* after) {
  // With no `after` the reset goes to the end of the list, unlike in After, where none means the
  // front.
  auto before = doc.resetList.cend();
  if (after) {
    auto at = PositionIn(doc.resetList, *after);
    // An `after` that is not in the list gives no edit, rather than a reset at a place the caller
    // did not mean.
    if (at == doc.resetList.end()) return nullptr;
    before = std::next(at);
  }
  // Only a carrier for the fields: it is never put in the list, and NewIn makes the real reset by
  // copying from it.
  CReset prototype(doc);
  prototype.command = fields.command;
  prototype.extra = fields.extra;
  prototype.argument1 = fields.argument1;
  prototype.argument2 = fields.argument2;
  prototype.argument3 = fields.argument3;
  prototype.argument4 = fields.argument4;
  std::string word = ResetCommandWord(fields.command);
  return AddingEdit(word.empty() ? "Add reset" : "Add " + word + " reset", doc,
                    NewIn(doc.resetList, before, doc, &prototype));
}

// All the exits go in as one step, or none do: a single missing room gives up the whole edit.
std::unique_ptr<CEdit> MakeAddExitsEdit(const std::vector<SNewExit>& exits) {
  std::vector<std::unique_ptr<CItemSlot>> slots;
  for (const SNewExit& wanted : exits) {
    if (!wanted.room) return nullptr;
    CExit prototype(*wanted.room);
    prototype.direction = wanted.direction;
    prototype.toVnum = wanted.toVnum;
    // Each slot aims at the end of its room's list, so exits for the same room end up in the order
    // in which they were asked for.
    slots.push_back(NewIn(wanted.room->exits, wanted.room->exits.cend(), *wanted.room, &prototype));
  }
  // Also keeps front() below from being called on an empty list, since each exit has given one
  // slot.
  if (slots.empty()) return nullptr;
  return std::make_unique<CSlotsEdit>("Add exit", exits.front().room->document, std::move(slots), true);
}

// Makes a new room and the two exits that join it to `from`, as one undoable step. Nothing enters
// the document until the edit is applied.
std::unique_ptr<CEdit> MakeDigEdit(CRoom& from, int32_t direction) {
  const int32_t back = ReverseDirection(direction);
  // A direction without a reverse cannot be dug, as there would be no way to set the exit back.
  if (back < 0) return nullptr;
  CTarnwickDoc& doc = from.document;
  std::optional<int32_t> widenTo;
  CRoom* room = nullptr;
  auto slot = NewListed<CRoom>(doc, doc.roomList, &CTarnwickDoc::FreeRoomPlace, &room, &widenTo);
  if (!slot) return nullptr;
  std::vector<std::unique_ptr<CEdit>> steps;
  // The widening, if the user agreed to one, is the first step, so the range holds the vnum by the
  // time the room goes in.
  if (widenTo)
    if (auto widen = MakeWidenRangeEdit(doc, EVnumKind::Room, *widenTo)) steps.push_back(std::move(widen));
  const std::string text = "Dig " + ItemLabel(*room);
  // The room goes in before its exit does.
  steps.push_back(AddingEdit(text, doc, std::move(slot)));
  // Digging from room 3001 to a new room 3005 gives 3001 an exit to 3005 and 3005 the reverse exit
  // to 3001. `room` is still valid: the step before this one owns it.
  steps.push_back(MakeAddExitsEdit({{&from, direction, room->vnum}, {room, back, from.vnum}}));
  return std::make_unique<CEditSequence>(text, std::move(steps));
}

// The text names the original, not the copy with its new vnum.
std::unique_ptr<CEdit> MakeDuplicateEdit(CMUDitem& item) {
  std::optional<int32_t> widenTo;
  auto copy = AddingEdit("Duplicate " + ItemLabel(item), item.document, DuplicateSlot(item, &widenTo));
  return widenTo ? WithWidenedRange(item.document, item.viewClass, *widenTo, std::move(copy)) : std::move(copy);
}

// Takes out the item and the chosen references together. Resets are only gathered at first and
// turned into slots later, because others may have to go with them; the remaining items get their
// slots at once.
std::unique_ptr<CEdit> MakeDeleteEdit(CMUDitem& item, const std::vector<CMUDitem*>& alsoDelete) {
  if (item.viewClass == EItemView::Area) return nullptr;
  CTarnwickDoc& doc = item.document;
  std::vector<std::unique_ptr<CItemSlot>> slots;
  std::unordered_set<const CMUDitem*> resets;
  // The item itself counts as seen, so it is not taken out twice when it is also among its own
  // references.
  std::unordered_set<const CMUDitem*> seen = {&item};
  auto add = [&](CMUDitem& each) {
    if (!seen.insert(&each).second) return;  // each item leaves once
    if (each.viewClass == EItemView::Reset) {
      resets.insert(&each);
    } else if (auto slot = SlotOf(each)) {
      slots.push_back(std::move(slot));
    }
  };
  for (CMUDitem* reference : alsoDelete) add(*reference);
  std::unique_ptr<CItemSlot> own;
  if (item.viewClass == EItemView::Reset) resets.insert(&item);
  else own = SlotOf(item);
  // The item is in no list and is not a reset, so there is nothing to delete, whatever else was
  // chosen.
  if (!own && resets.count(&item) == 0) return nullptr;
  // Resets in one walk of the list; a mobile reset takes its equip and give resets along.
  if (!resets.empty())
    for (auto it : ResetsGoingWith(doc.resetList, [&resets](const CReset& reset) { return resets.count(&reset) != 0; }))
      slots.push_back(std::make_unique<CListSlot<CReset>>(doc.resetList, it));
  // The item leaves after what refers to it. On undo the order is reversed, so it is back in its
  // list before the references return.
  if (own) slots.push_back(std::move(own));
  if (slots.empty()) return nullptr;  // a reset that is not in the list
  return std::make_unique<CSlotsEdit>("Delete " + ItemLabel(item), doc, std::move(slots), false);
}

// Asks which of the items that refer to this one should go too. The header is turned away first,
// so the user is not questioned about a delete that cannot happen.
std::unique_ptr<CEdit> MakeDeleteEditAsking(CMUDitem& item, CPrompter& prompter) {
  if (item.viewClass == EItemView::Area) return nullptr;
  std::vector<CMUDitem*> chosen;
  // When the choice is not completed the whole delete is dropped, not just the part about the
  // references.
  if (!ChooseReferencesToDelete(prompter, item, FindReferencingItems(item), chosen)) return nullptr;
  return MakeDeleteEdit(item, chosen);
}
