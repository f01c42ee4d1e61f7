// The edits that record what a change did instead of doing it themselves: a vnum change with
// the renumbering of its references, a whole-area rewrite, and the area type.
#include <unordered_map>

#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "model/ResetCommands.h"
#include "platform/Text.h"

namespace {

// The states of the items a change touched, before and after it; unchanged items dropped.
struct SRecording {
  std::vector<SItemState> before;
  std::vector<SItemState> after;

  // Captures the candidates again after the change and keeps those that differ.
  void Finish() {
    std::vector<SItemState> keptBefore;
    for (SItemState& state : before) {
      SItemState now = CaptureState(*state.item);
      if (SameState(state, now)) continue;
      keptBefore.push_back(std::move(state));
      after.push_back(std::move(now));
    }
    before = std::move(keptBefore);
  }
  static void Restore(const std::vector<SItemState>& states) {
    for (const SItemState& state : states) RestoreState(state);
  }
  // Restores the states and tells the document's observers of each changed item.
  static void Put(const std::vector<SItemState>& states) {
    Restore(states);
    for (const SItemState& state : states) state.item->document.ItemChanged(*state.item);
  }
};

// Everything a renumbering of one vnum may change: the resets, exits, teleports and keepers
// naming it, and the programs whose text contains the number.
std::vector<SItemState> ReferenceCandidates(CTarnwickDoc& doc, CMUDitem& item, int32_t vnum) {
  std::vector<SItemState> states;
  std::string digits = std::to_string(vnum);
  states.push_back(CaptureState(item));
  auto program = [&](CMUDitem& each) {
    auto* found = dynamic_cast<CMUDprogram*>(&each);
    if (found && found->text.find(digits) != std::string::npos) states.push_back(CaptureState(each));
  };
  auto withPrograms = [&](CMUDitem& owner) {
    if (&owner != &item) {
      bool teleport = dynamic_cast<CRoom*>(&owner) && static_cast<CRoom&>(owner).teleVnum == vnum;
      if (teleport) states.push_back(CaptureState(owner));
    }
    ForEachChild(owner, [&](CMUDitem& child) {
      if (auto* exit = dynamic_cast<CExit*>(&child)) {
        if (exit->toVnum == vnum || exit->key == vnum) states.push_back(CaptureState(child));
      } else {
        program(child);
      }
    });
  };
  for (const auto& mobile : doc.mobileList) withPrograms(*mobile);
  for (const auto& object : doc.objectList) withPrograms(*object);
  for (const auto& room : doc.roomList) withPrograms(*room);
  for (const auto& reset : doc.resetList)
    if (ResetNames(*reset, item.viewClass, vnum)) states.push_back(CaptureState(*reset));
  for (const auto& shop : doc.shopList)
    if (shop->keeper == vnum) states.push_back(CaptureState(*shop));
  for (const auto& repair : doc.repairList)
    if (repair->keeper == vnum) states.push_back(CaptureState(*repair));
  return states;
}

template <class T>
class CVnumChangeEdit final : public CEdit {
 public:
  using List = ItemList<T>;
  using Position = typename List::const_iterator;

  CVnumChangeEdit(std::string text, T& item, List& list, Position at, Position oldNext, Position newBefore,
                  SRecording recording)
      : CEdit(std::move(text), item.document), list_(list), at_(at), oldNext_(oldNext), newBefore_(newBefore),
        recording_(std::move(recording)) {}

 protected:
  void DoApply() override { Step(recording_.after, newBefore_); }
  void DoRevert() override { Step(recording_.before, oldNext_); }

 private:
  void Step(const std::vector<SItemState>& states, Position before) {
    SRecording::Put(states);
    Document().SpliceWithin(list_, before, at_);
  }

  List& list_;
  Position at_;
  Position oldNext_;
  Position newBefore_;
  SRecording recording_;
};

template <class T>
std::unique_ptr<CEdit> ChangeVnum(T& item, typename ItemList<T>::const_iterator at, ItemList<T>& list,
                                  EVnumKind kind, int32_t newVnum, const FRenumberReferences& renumber) {
  CTarnwickDoc& doc = item.document;
  int32_t oldVnum = item.vnum;
  if (at == list.end() || oldVnum == newVnum) return nullptr;
  // Making the edit runs the change and takes it back: the document ends as it was.
  bool wasModified = doc.IsModified();
  SRecording recording;
  recording.before = ReferenceCandidates(doc, item, oldVnum);
  doc.SetVnum(item, newVnum);
  bool done = !renumber || renumber(kind, oldVnum, newVnum);
  if (done) recording.Finish();
  SRecording::Restore(recording.before);
  doc.SetModifiedFlag(wasModified);
  if (!done) return nullptr;
  // The item goes right after the last other item with a lower vnum, or first.
  auto newBefore = list.cbegin();
  for (auto it = list.cbegin(); it != list.cend(); ++it)
    if (it != at && (*it)->vnum < newVnum) newBefore = std::next(it);
  std::string text = Format("Renumber %s #%i to #%i", item.GetTypeName(), oldVnum, newVnum);
  return std::make_unique<CVnumChangeEdit<T>>(std::move(text), item, list, at, std::next(at), newBefore,
                                              std::move(recording));
}

// ---- The whole-area rewrite.

template <class T>
std::vector<T*> OrderOf(const ItemList<T>& list) {
  std::vector<T*> order;
  order.reserve(list.size());
  for (const auto& item : list) order.push_back(item.get());
  return order;
}

struct SListOrders {
  std::vector<CMobile*> mobiles;
  std::vector<CMUDObject*> objects;
  std::vector<CRoom*> rooms;

  static SListOrders Of(const CTarnwickDoc& doc) {
    return {OrderOf(doc.mobileList), OrderOf(doc.objectList), OrderOf(doc.roomList)};
  }
  bool operator==(const SListOrders&) const = default;
};

// Puts the list in the given order (the same items).
template <class T>
void Reorder(ItemList<T>& list, const std::vector<T*>& order) {
  if (OrderOf(list) == order) return;
  std::unordered_map<const T*, typename ItemList<T>::const_iterator> places;
  for (auto it = list.cbegin(); it != list.cend(); ++it) places.emplace(it->get(), it);
  for (T* item : order) list.splice(list.end(), list, places.at(item));
}

class CAreaRewriteEdit final : public CEdit {
 public:
  CAreaRewriteEdit(std::string text, CTarnwickDoc& doc, SRecording recording, SListOrders before, SListOrders after)
      : CEdit(std::move(text), doc), recording_(std::move(recording)), ordersBefore_(std::move(before)),
        ordersAfter_(std::move(after)) {}

  // The states and the orders of the lists put back, without a notice.
  static void Put(CTarnwickDoc& doc, const std::vector<SItemState>& states, const SListOrders& orders) {
    SRecording::Restore(states);
    Reorder(doc.mobileList, orders.mobiles);
    Reorder(doc.objectList, orders.objects);
    Reorder(doc.roomList, orders.rooms);
    doc.Reindex();
    doc.SetModifiedFlag();
  }

 protected:
  void DoApply() override { Step(recording_.after, ordersAfter_); }
  void DoRevert() override { Step(recording_.before, ordersBefore_); }

 private:
  void Step(const std::vector<SItemState>& states, const SListOrders& orders) {
    Put(Document(), states, orders);
    Document().AreaReplaced();
  }

  SRecording recording_;
  SListOrders ordersBefore_;
  SListOrders ordersAfter_;
};

// A field a type change gives another value: what a file of the new type gives back.
struct SFieldConversion {
  CMUDitem* item;
  const SField* field;
  FieldValue before;
  FieldValue after;
};

std::vector<SFieldConversion> FieldConversions(CTarnwickDoc& doc, EAreaType areaType) {
  std::vector<SFieldConversion> conversions;
  ForEachItem(doc, [&](CMUDitem& item) {
    for (const SField& field : FieldTableOf(item).Fields()) {
      FieldValue value = field.Get(item);
      FieldValue readBack = ReadBackValue(field, areaType, value);
      if (readBack != value) conversions.push_back({&item, &field, std::move(value), std::move(readBack)});
    }
  });
  return conversions;
}

// The values converted by meaning first (a recorded rewrite, none when nothing changed), then
// what a file of the new type gives back of each field.
class CAreaTypeEdit final : public CEdit {
 public:
  CAreaTypeEdit(CTarnwickDoc& doc, EAreaType before, EAreaType after, std::unique_ptr<CEdit> meaning,
                std::unique_ptr<CEdit> leftOut)
      : CEdit(Format("Change area type to %s", AreaTypeName(after)), doc), before_(before), after_(after),
        meaning_(std::move(meaning)), leftOut_(std::move(leftOut)) {
    // Made, not applied: the conversions are those of the values converted by meaning.
    bool wasModified = doc.IsModified();
    if (meaning_) ApplyPart(*meaning_);
    conversions_ = FieldConversions(doc, after);
    if (meaning_) RevertPart(*meaning_);
    doc.SetModifiedFlag(wasModified);
  }

 protected:
  void DoApply() override {
    if (meaning_) ApplyPart(*meaning_);
    if (leftOut_) ApplyPart(*leftOut_);
    for (const SFieldConversion& conversion : conversions_) conversion.field->Set(*conversion.item, conversion.after);
    Set(after_);
  }
  void DoRevert() override {
    for (auto it = conversions_.rbegin(); it != conversions_.rend(); ++it) it->field->Set(*it->item, it->before);
    if (leftOut_) RevertPart(*leftOut_);
    if (meaning_) RevertPart(*meaning_);
    Set(before_);
  }

 private:
  // Summaries of affects and spells, and the fields forms show, follow the area type.
  void Set(EAreaType areaType) {
    Document().areaType = areaType;
    Document().SetModifiedFlag();
    Document().AreaReplaced();
  }

  EAreaType before_;
  EAreaType after_;
  std::unique_ptr<CEdit> meaning_;
  std::unique_ptr<CEdit> leftOut_;  // removes the affects the new form has no location for
  std::vector<SFieldConversion> conversions_;
};

}  // namespace

std::unique_ptr<CEdit> MakeVnumChangeEdit(CMUDitem& item, int32_t newVnum, const FRenumberReferences& renumber) {
  CTarnwickDoc& doc = item.document;
  if (auto* mobile = dynamic_cast<CMobile*>(&item))
    return ChangeVnum(*mobile, PositionIn(doc.mobileList, item), doc.mobileList, EVnumKind::Mobile, newVnum, renumber);
  if (auto* object = dynamic_cast<CMUDObject*>(&item))
    return ChangeVnum(*object, PositionIn(doc.objectList, item), doc.objectList, EVnumKind::Object, newVnum, renumber);
  if (auto* room = dynamic_cast<CRoom*>(&item))
    return ChangeVnum(*room, PositionIn(doc.roomList, item), doc.roomList, EVnumKind::Room, newVnum, renumber);
  return nullptr;
}

std::unique_ptr<CEdit> MakeAreaRewriteEdit(CTarnwickDoc& doc, std::string text, const std::function<bool()>& rewrite) {
  bool wasModified = doc.IsModified();
  SRecording recording;
  ForEachItem(doc, [&recording](CMUDitem& item) { recording.before.push_back(CaptureState(item)); });
  SListOrders ordersBefore = SListOrders::Of(doc);
  bool done = rewrite();
  recording.Finish();
  SListOrders ordersAfter = SListOrders::Of(doc);
  // The document as it was: the edit is made, not applied.
  CAreaRewriteEdit::Put(doc, recording.before, ordersBefore);
  doc.SetModifiedFlag(wasModified);
  if (!done || (recording.after.empty() && ordersBefore == ordersAfter)) return nullptr;
  return std::make_unique<CAreaRewriteEdit>(std::move(text), doc, std::move(recording), std::move(ordersBefore),
                                            std::move(ordersAfter));
}

std::unique_ptr<CEdit> MakeAreaTypeEdit(CTarnwickDoc& doc, EAreaType areaType, CItemWarnings* warnings) {
  if (doc.areaType == areaType) return nullptr;
  CItemWarnings unused;
  CItemWarnings& listed = warnings ? *warnings : unused;
  std::vector<CAffect*> leftOut;
  auto meaning = MakeAreaRewriteEdit(doc, "", [&] {
    ConvertAreaValues(doc, areaType, listed, leftOut);
    return true;
  });
  std::unique_ptr<CEdit> removal;
  if (!leftOut.empty())
    removal = MakeDeleteEdit(*leftOut.front(), std::vector<CMUDitem*>(leftOut.begin() + 1, leftOut.end()));
  return std::make_unique<CAreaTypeEdit>(doc, doc.areaType, areaType, std::move(meaning), std::move(removal));
}
