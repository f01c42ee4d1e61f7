// The edits that move items: add, duplicate and delete, and the field set edit.
#include <unordered_set>

#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/References.h"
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
      : CEdit("Change " + ItemLabel(item)), item_(item), tree_(tree), changes_(std::move(changes)) {}

  void Apply() override { Set(&SChange::after); }
  void Revert() override { Set(&SChange::before); }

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

// A new mobile, object or room with the first free vnum, in vnum order.
template <class T, class FreePlace>
std::unique_ptr<CItemSlot> NewListed(CTarnwickDoc& doc, ItemList<T>& list, FreePlace freePlace, CTreeHost* tree,
                                     T** made = nullptr) {
  auto place = (doc.*freePlace)();
  if (!place) return nullptr;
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
                                       CMUDitem* after, const CMUDitem* original = nullptr) {
  auto* room = dynamic_cast<CRoom*>(parent);
  auto* object = dynamic_cast<CMUDObject*>(parent);
  switch (kind) {
    case EItemView::Mobile:
      return NewListed(doc, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, tree);
    case EItemView::Object:
      return NewListed(doc, doc.objectList, &CTarnwickDoc::FreeObjectPlace, tree);
    case EItemView::Room:
      return NewListed(doc, doc.roomList, &CTarnwickDoc::FreeRoomPlace, tree);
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
                                      CopyChildren copyChildren) {
  T* copy = nullptr;
  auto slot = NewListed(original.document, list, freePlace, tree, &copy);
  if (!slot) return nullptr;
  copy->CopyFieldsFrom(original);
  SetFieldsAsReadBack(*copy);
  copyChildren(*copy);
  return slot;
}

std::unique_ptr<CItemSlot> DuplicateSlot(CMUDitem& item, CTreeHost* tree) {
  CTarnwickDoc& doc = item.document;
  if (auto* mobile = dynamic_cast<CMobile*>(&item))
    return CopyListed(*mobile, doc.mobileList, &CTarnwickDoc::FreeMobilePlace, tree,
                      [mobile](CMobile& copy) { copy.AppendProgramCopies(mobile->programs, copy.programs, nullptr); });
  if (auto* object = dynamic_cast<CMUDObject*>(&item))
    return CopyListed(*object, doc.objectList, &CTarnwickDoc::FreeObjectPlace, tree, [object](CMUDObject& copy) {
      copy.AppendProgramCopies(object->programs, copy.programs, nullptr);
      CMUDitem::AppendCopies(copy, object->extraDescriptions, copy.extraDescriptions, nullptr);
      CMUDitem::AppendCopies(copy, object->affects, copy.affects, nullptr);
    });
  if (auto* room = dynamic_cast<CRoom*>(&item))
    return CopyListed(*room, doc.roomList, &CTarnwickDoc::FreeRoomPlace, tree, [room](CRoom& copy) {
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

}  // namespace

std::unique_ptr<CEdit> MakeSetFieldsEdit(CMUDitem& item, CTreeHost* tree, std::vector<SFieldChange> changes) {
  std::vector<CSetFieldsEdit::SChange> kept;
  for (SFieldChange& change : changes) {
    FieldValue before = change.field->Get(item);
    FieldValue after = ReadBackValue(*change.field, item.document.areaType, std::move(change.value));
    if (before != after) kept.push_back({change.field, std::move(before), std::move(after)});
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
  return AddingEdit(Format("Add %s", KindName(kind)), NewItemSlot(doc, tree, kind, parent, after));
}

std::unique_ptr<CEdit> MakeDuplicateEdit(CMUDitem& item, CTreeHost* tree) {
  return AddingEdit("Duplicate " + ItemLabel(item), DuplicateSlot(item, tree));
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
  // Resets in one walk of the list; an "M" reset takes the "E" and "G" resets after it.
  bool takingEquipment = false;
  for (auto it = doc.resetList.begin(); it != doc.resetList.end() && !resets.empty(); ++it) {
    const CReset& reset = **it;
    bool take = resets.count(&reset) != 0;
    if (reset.command == 'M') takingEquipment = take;
    else if (takingEquipment && (reset.command == 'E' || reset.command == 'G')) take = true;
    if (take) slots.push_back(std::make_unique<CListSlot<CReset>>(doc.resetList, it, tree));
  }
  if (own) slots.push_back(std::move(own));
  return std::make_unique<CSlotsEdit>("Delete " + ItemLabel(item), std::move(slots), false);
}

std::unique_ptr<CEdit> MakeDeleteEditAsking(CMUDitem& item, CTreeHost* tree) {
  if (item.viewClass == EItemView::Area) return nullptr;
  std::vector<CMUDitem*> chosen;
  if (!ChooseReferencesToDelete(item.document, item, FindReferencingItems(item), chosen)) return nullptr;
  return MakeDeleteEdit(item, tree, chosen);
}
