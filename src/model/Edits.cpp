// The edits that move items: add, duplicate and delete, and the field set edit.
#include <unordered_set>

#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/KeptWords.h"
#include "model/References.h"
#include "model/ResetCommands.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace {

// How menus name an item: "room #3001" for mobiles, objects and rooms, else the type name.
std::string ItemLabel(const CMUDitem& item) {
  std::optional<int32_t> vnum = OwnVnum(item);
  return vnum ? Format("%s #%i", item.GetTypeName(), *vnum) : item.GetTypeName();
}

// Takes slots out (a delete) or puts them in (an add or a duplicate); the reverse in reverse
// order, so each slot finds the neighbour it remembers.
class CSlotsEdit final : public CEdit {
 public:
  CSlotsEdit(std::string text, std::vector<std::unique_ptr<CItemSlot>> slots, bool adds)
      : CEdit(std::move(text)), slots_(std::move(slots)), adds_(adds) {}

  void Apply() override { Step(adds_); }
  void Revert() override { Step(!adds_); }

 private:
  void Step(bool relink) {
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

  std::vector<std::unique_ptr<CItemSlot>> slots_;
  bool adds_;
};

// Edits applied in order and reverted in reverse, as one step named after the last.
class CEditSequence final : public CEdit {
 public:
  explicit CEditSequence(std::vector<std::unique_ptr<CEdit>> edits)
      : CEdit(edits.back()->Text()), edits_(std::move(edits)) {}

  void Apply() override {
    for (auto& edit : edits_) edit->Apply();
  }
  void Revert() override {
    for (auto it = edits_.rbegin(); it != edits_.rend(); ++it) (*it)->Revert();
  }

 private:
  std::vector<std::unique_ptr<CEdit>> edits_;
};

std::unique_ptr<CEdit> AddingEdit(std::string text, std::unique_ptr<CItemSlot> slot) {
  if (!slot) return nullptr;
  std::vector<std::unique_ptr<CItemSlot>> slots;
  slots.push_back(std::move(slot));
  return std::make_unique<CSlotsEdit>(std::move(text), std::move(slots), true);
}

class CSetFieldsEdit final : public CEdit {
 public:
  struct SChange {
    const SField* field;
    FieldValue before;
    FieldValue after;
  };
  CSetFieldsEdit(CMUDitem& item, CTreeHost* tree, std::vector<SChange> changes)
      : CEdit("Change " + ItemLabel(item)), item_(item), tree_(tree), changes_(std::move(changes)) {
    if (const CKeptWords* words = KeptWordsOf(item_)) keptBefore_ = *words;
  }

  // A field the builder sets no longer holds the word the file named its value by.
  void Apply() override {
    Set(&SChange::after);
    if (CKeptWords* words = KeptWordsOf(item_))
      for (const SChange& change : changes_) words->Forget(change.field->name);
  }
  void Revert() override {
    Set(&SChange::before);
    if (CKeptWords* words = KeptWordsOf(item_)) *words = keptBefore_;
  }

 private:
  void Set(FieldValue SChange::*which) {
    std::string summary = item_.GetSummary();
    for (const SChange& change : changes_) change.field->Set(item_, change.*which);
    item_.document.SetModifiedFlag();
    if (!tree_) return;
    item_.RefreshNodeText();
    std::optional<int32_t> vnum = OwnVnum(item_);
    if (vnum && item_.GetSummary() != summary) RefreshLabelsNaming(item_.document, item_.viewClass, *vnum);
  }

  CMUDitem& item_;
  CTreeHost* tree_;
  std::vector<SChange> changes_;
  CKeptWords keptBefore_;
};

ItemList<CMUDprogram>* ProgramsOf(CMUDitem* owner) {
  if (auto* mobile = dynamic_cast<CMobile*>(owner)) return &mobile->programs;
  if (auto* object = dynamic_cast<CMUDObject*>(owner)) return &object->programs;
  if (auto* room = dynamic_cast<CRoom*>(owner)) return &room->programs;
  return nullptr;
}

ItemList<CExtraDescription>* ExtraDescriptionsOf(CMUDitem* owner) {
  if (auto* object = dynamic_cast<CMUDObject*>(owner)) return &object->extraDescriptions;
  if (auto* room = dynamic_cast<CRoom*>(owner)) return &room->extraDescriptions;
  return nullptr;
}

// A new item of the list's kind for the owner, going before `before`; with the duplicated
// fields of `original` when given.
template <class T, class Owner>
std::unique_ptr<CItemSlot> NewIn(ItemList<T>& list, typename ItemList<T>::const_iterator before, Owner& owner,
                                 CTreeHost* tree, const CMUDitem* original) {
  auto item = std::make_unique<T>(owner);
  if constexpr (requires(T& copy, const T& from) { copy.CopyFieldsFrom(from); }) {
    if (original) item->CopyFieldsFrom(static_cast<const T&>(*original));
  }
  SetFieldsAsReadBack(*item);
  return std::make_unique<CListSlot<T>>(list, before, std::move(item), tree);
}

// A new mobile, object or room with the first free vnum, in vnum order. When `widenTo` is
// given and the range is full, the user may take the next free vnum beyond it, which goes
// into `widenTo` for the range to be widened to.
template <class T, class FreePlace>
std::unique_ptr<CItemSlot> NewListed(CTarnwickDoc& doc, ItemList<T>& list, FreePlace freePlace, CTreeHost* tree,
                                     T** made = nullptr, std::optional<int32_t>* widenTo = nullptr) {
  auto place = (doc.*freePlace)(widenTo ? CTarnwickDoc::EFullRange::AskToWiden : CTarnwickDoc::EFullRange::Refuse);
  if (!place) return nullptr;
  if (place->outsideRange) *widenTo = place->vnum;
  auto item = std::make_unique<T>(doc);
  item->vnum = place->vnum;
  SetFieldsAsReadBack(*item);
  if (made) *made = item.get();
  return std::make_unique<CListSlot<T>>(list, place->before, std::move(item), tree);
}

// A new program after `after` among the owner's programs (first when none).
std::unique_ptr<CItemSlot> NewProgram(CMUDitem* owner, CMUDitem* after, CTreeHost* tree, const CMUDitem* original) {
  ItemList<CMUDprogram>* programs = ProgramsOf(owner);
  if (!programs) return nullptr;
  auto before = programs->cbegin();
  if (after) {
    auto at = PositionIn(*programs, *after);
    if (at != programs->end()) before = std::next(at);
  }
  return NewIn(*programs, before, *owner, tree, original);
}

std::unique_ptr<CItemSlot> NewItemSlot(CTarnwickDoc& doc, CTreeHost* tree, EItemView kind, CMUDitem* parent,
                                       CMUDitem* after, const CMUDitem* original = nullptr,
                                       std::optional<int32_t>* widenTo = nullptr) {
  auto* room = dynamic_cast<CRoom*>(parent);
  auto* object = dynamic_cast<CMUDObject*>(parent);
  switch (kind) {
    case EItemView::Mobile:
      return NewListed<CMobile>(doc, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, tree, nullptr, widenTo);
    case EItemView::Object:
      return NewListed<CMUDObject>(doc, doc.objectList, &CTarnwickDoc::FreeObjectPlace, tree, nullptr, widenTo);
    case EItemView::Room:
      return NewListed<CRoom>(doc, doc.roomList, &CTarnwickDoc::FreeRoomPlace, tree, nullptr, widenTo);
    case EItemView::Reset: {
      auto before = doc.resetList.cbegin();
      if (after) {
        auto at = PositionIn(doc.resetList, *after);
        if (at != doc.resetList.end()) before = std::next(at);
      }
      return NewIn(doc.resetList, before, doc, tree, original);
    }
    case EItemView::Shop:
      return NewIn(doc.shopList, doc.shopList.end(), doc, tree, nullptr);
    case EItemView::Repair:
      return NewIn(doc.repairList, doc.repairList.end(), doc, tree, nullptr);
    case EItemView::Help:
      return NewIn(doc.helpList, doc.helpList.end(), doc, tree, nullptr);
    case EItemView::Area: {
      if (doc.areaHeader) return nullptr;
      auto header = std::make_unique<CArea>(doc);
      header->name = "area name";
      header->mobLowVnum = header->objLowVnum = header->roomLowVnum = 9900;
      header->mobHighVnum = header->objHighVnum = header->roomHighVnum = 9950;
      return NewHeaderSlot(doc, std::move(header), tree);
    }
    case EItemView::MUDProgram:
      return NewProgram(parent, after, tree, original);
    case EItemView::RoomExit:
      return room ? NewIn(room->exits, room->exits.end(), *room, tree, original) : nullptr;
    case EItemView::RoomMap:
      return room ? NewIn(room->roomMaps, room->roomMaps.begin(), *room, tree, original) : nullptr;
    case EItemView::ObjectAffect:
      return object ? NewIn(object->affects, object->affects.begin(), *object, tree, original) : nullptr;
    case EItemView::ObjectExtraDescription: {
      ItemList<CExtraDescription>* list = ExtraDescriptionsOf(parent);
      return list ? NewIn(*list, list->begin(), *parent, tree, original) : nullptr;
    }
  }
  return nullptr;
}

const char* KindName(EItemView kind) {
  static const char* const kNames[] = {"area header", "mobile", "object", "affect", "description", "room",
                                       "exit", "room map", "reset", "shop", "repair shop", "help", "program"};
  return kNames[static_cast<size_t>(kind)];
}

// The copy of a mobile, object or room: its duplicated fields and copies of its children.
template <class T, class FreePlace, class CopyChildren>
std::unique_ptr<CItemSlot> CopyListed(const T& original, ItemList<T>& list, FreePlace freePlace, CTreeHost* tree,
                                      std::optional<int32_t>* widenTo, CopyChildren copyChildren) {
  T* copy = nullptr;
  auto slot = NewListed(original.document, list, freePlace, tree, &copy, widenTo);
  if (!slot) return nullptr;
  copy->CopyFieldsFrom(original);
  SetFieldsAsReadBack(*copy);
  copyChildren(*copy);
  return slot;
}

std::unique_ptr<CItemSlot> DuplicateSlot(CMUDitem& item, CTreeHost* tree, std::optional<int32_t>* widenTo) {
  CTarnwickDoc& doc = item.document;
  if (auto* mobile = dynamic_cast<CMobile*>(&item))
    return CopyListed(*mobile, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, tree, widenTo,
                      [mobile](CMobile& copy) { copy.AppendProgramCopies(mobile->programs, copy.programs, nullptr); });
  if (auto* object = dynamic_cast<CMUDObject*>(&item))
    return CopyListed(*object, doc.objectList, &CTarnwickDoc::FreeObjectPlace, tree, widenTo, [object](CMUDObject& copy) {
      copy.AppendProgramCopies(object->programs, copy.programs, nullptr);
      CMUDitem::AppendCopies(copy, object->extraDescriptions, copy.extraDescriptions, nullptr);
      CMUDitem::AppendCopies(copy, object->affects, copy.affects, nullptr);
    });
  if (auto* room = dynamic_cast<CRoom*>(&item))
    return CopyListed(*room, doc.roomList, &CTarnwickDoc::FreeRoomPlace, tree, widenTo, [room](CRoom& copy) {
      copy.AppendProgramCopies(room->programs, copy.programs, nullptr);
      CMUDitem::AppendCopies(copy, room->extraDescriptions, copy.extraDescriptions, nullptr);
      CMUDitem::AppendCopies(copy, room->exits, copy.exits, nullptr);
      CMUDitem::AppendCopies(copy, room->roomMaps, copy.roomMaps, nullptr);
    });
  if (!item.CanDuplicate()) return nullptr;
  // The child kinds and resets: a new item of the same kind, right after the original for
  // resets and programs, where the kind's Add puts it otherwise.
  bool afterOriginal = item.viewClass == EItemView::Reset || item.viewClass == EItemView::MUDProgram;
  return NewItemSlot(doc, tree, item.viewClass, item.parentItem, afterOriginal ? &item : nullptr, &item);
}

// The edit with the range of its kind widened first, just enough to take `vnum`.
std::unique_ptr<CEdit> WithWidenedRange(CTarnwickDoc& doc, CTreeHost* tree, EItemView kind, int32_t vnum,
                                        std::unique_ptr<CEdit> edit) {
  struct SRangeFields {
    EItemView kind;
    const char* low;
    const char* high;
  };
  static const SRangeFields kRanges[] = {{EItemView::Mobile, "mobLowVnum", "mobHighVnum"},
                                         {EItemView::Object, "objLowVnum", "objHighVnum"},
                                         {EItemView::Room, "roomLowVnum", "roomHighVnum"}};
  if (!edit || !doc.areaHeader) return edit;
  for (const SRangeFields& range : kRanges) {
    if (range.kind != kind) continue;
    const CFieldTable& area = FieldTableOf(EItemView::Area);
    const SField* low = area.Find(range.low);
    const SField* end = vnum < std::get<int64_t>(low->Get(*doc.areaHeader)) ? low : area.Find(range.high);
    std::vector<std::unique_ptr<CEdit>> steps;
    steps.push_back(MakeSetFieldsEdit(*doc.areaHeader, tree, {{end, int64_t{vnum}}}));
    steps.push_back(std::move(edit));
    return std::make_unique<CEditSequence>(std::move(steps));
  }
  return edit;
}

}  // namespace

std::unique_ptr<CEdit> MakeSetFieldsEdit(CMUDitem& item, CTreeHost* tree, std::vector<SFieldChange> changes) {
  std::vector<CSetFieldsEdit::SChange> kept;
  const CKeptWords* words = KeptWordsOf(item);
  for (SFieldChange& change : changes) {
    FieldValue before = change.field->Get(item);
    FieldValue after = ReadBackValue(*change.field, item.document.areaType, std::move(change.value));
    // Choosing the value a kept word stands for, under its own name, is a change too.
    bool dropsWord = words && words->AnyWordFor(change.field->name) && change.keepsNoWord;
    if (before != after || dropsWord) kept.push_back({change.field, std::move(before), std::move(after)});
  }
  if (kept.empty()) return nullptr;
  return std::make_unique<CSetFieldsEdit>(item, tree, std::move(kept));
}

std::unique_ptr<CEdit> MakeAddEdit(CTarnwickDoc& doc, CTreeHost* tree, EItemView kind, CMUDitem* parent,
                                   CMUDitem* after) {
  // A file without "#AREA" holds helps alone: the readers refuse its other sections.
  bool needsHeader = kind == EItemView::Reset || kind == EItemView::Shop || kind == EItemView::Repair;
  if (needsHeader && !doc.areaHeader) {
    doc.workspace.prompter.MessageBox(Format("No area header - cannot add a new %s", KindName(kind)),
                                      EIcon::Exclamation);
    return nullptr;
  }
  std::optional<int32_t> widenTo;
  auto add = AddingEdit(Format("Add %s", KindName(kind)), NewItemSlot(doc, tree, kind, parent, after, nullptr, &widenTo));
  return widenTo ? WithWidenedRange(doc, tree, kind, *widenTo, std::move(add)) : std::move(add);
}

std::unique_ptr<CEdit> MakeAddResetEdit(CTarnwickDoc& doc, CTreeHost* tree, const SNewReset& fields,
                                        const CMUDitem* after) {
  auto before = doc.resetList.cend();
  if (after) {
    auto at = PositionIn(doc.resetList, *after);
    if (at == doc.resetList.end()) return nullptr;
    before = std::next(at);
  }
  CReset prototype(doc);
  prototype.command = fields.command;
  prototype.extra = fields.extra;
  prototype.argument1 = fields.argument1;
  prototype.argument2 = fields.argument2;
  prototype.argument3 = fields.argument3;
  prototype.argument4 = fields.argument4;
  std::string word = ResetCommandWord(fields.command);
  return AddingEdit(word.empty() ? "Add reset" : "Add " + word + " reset",
                    NewIn(doc.resetList, before, doc, tree, &prototype));
}

std::unique_ptr<CEdit> MakeAddExitsEdit(CTreeHost* tree, const std::vector<SNewExit>& exits) {
  std::vector<std::unique_ptr<CItemSlot>> slots;
  for (const SNewExit& wanted : exits) {
    if (!wanted.room) return nullptr;
    CExit prototype(*wanted.room);
    prototype.direction = wanted.direction;
    prototype.toVnum = wanted.toVnum;
    slots.push_back(NewIn(wanted.room->exits, wanted.room->exits.cend(), *wanted.room, tree, &prototype));
  }
  if (slots.empty()) return nullptr;
  return std::make_unique<CSlotsEdit>("Add exit", std::move(slots), true);
}

std::unique_ptr<CEdit> MakeDuplicateEdit(CMUDitem& item, CTreeHost* tree) {
  std::optional<int32_t> widenTo;
  auto copy = AddingEdit("Duplicate " + ItemLabel(item), DuplicateSlot(item, tree, &widenTo));
  return widenTo ? WithWidenedRange(item.document, tree, item.viewClass, *widenTo, std::move(copy)) : std::move(copy);
}

std::unique_ptr<CEdit> MakeDeleteEdit(CMUDitem& item, CTreeHost* tree, const std::vector<CMUDitem*>& alsoDelete) {
  if (item.viewClass == EItemView::Area) return nullptr;
  CTarnwickDoc& doc = item.document;
  std::vector<std::unique_ptr<CItemSlot>> slots;
  std::unordered_set<const CMUDitem*> resets;
  std::unordered_set<const CMUDitem*> seen = {&item};
  auto add = [&](CMUDitem& each) {
    if (!seen.insert(&each).second) return;  // each item leaves once
    if (each.viewClass == EItemView::Reset) {
      resets.insert(&each);
    } else if (auto slot = SlotOf(each, tree)) {
      slots.push_back(std::move(slot));
    }
  };
  for (CMUDitem* reference : alsoDelete) add(*reference);
  std::unique_ptr<CItemSlot> own;
  if (item.viewClass == EItemView::Reset) resets.insert(&item);
  else own = SlotOf(item, tree);
  if (!own && resets.count(&item) == 0) return nullptr;
  // Resets in one walk of the list; a mobile reset takes its equip and give resets along.
  if (!resets.empty())
    for (auto it : ResetsGoingWith(doc.resetList, [&resets](const CReset& reset) { return resets.count(&reset) != 0; }))
      slots.push_back(std::make_unique<CListSlot<CReset>>(doc.resetList, it, tree));
  if (own) slots.push_back(std::move(own));
  return std::make_unique<CSlotsEdit>("Delete " + ItemLabel(item), std::move(slots), false);
}

std::unique_ptr<CEdit> MakeDeleteEditAsking(CMUDitem& item, CTreeHost* tree) {
  if (item.viewClass == EItemView::Area) return nullptr;
  std::vector<CMUDitem*> chosen;
  if (!ChooseReferencesToDelete(item.document, item, FindReferencingItems(item), chosen)) return nullptr;
  return MakeDeleteEdit(item, tree, chosen);
}
