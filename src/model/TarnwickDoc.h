#pragma once
// One open area: the header, the seven item lists, the area type and the warnings of the
// last load, save or check; lookups by vnum here and across every open area; adding new
// mobiles, objects and rooms with the first free vnum; the observers that follow its changes.
//
// A document lists itself in workspace.openAreas (open order) from construction until it is
// destroyed. It owns every item it holds.
//
// For the readers: append new mobiles, objects and rooms to the end of their lists freely
// (the lookups see them at once) and call SortByVnum() when the load is done. Change the vnum
// of a mobile, object or room already in its list through SetVnum; after any other change to
// these three lists call Reindex(). Once a document is shown, only the edits (Edit.h) change it:
// they move items in and out of the lists through the Splice functions below, which keep the
// lookups and tell the observers (DocumentObserver.h).
#include <array>
#include <iterator>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "text/LineEnds.h"
#include "model/Affect.h"
#include "model/Area.h"
#include "model/DocumentObserver.h"
#include "model/Exit.h"
#include "model/ExtraDescription.h"
#include "model/Help.h"
#include "model/Item.h"
#include "model/MUDObject.h"
#include "model/MUDprogram.h"
#include "model/OriginalText.h"
#include "model/Mobile.h"
#include "model/Repair.h"
#include "model/Reset.h"
#include "model/Room.h"
#include "model/RoomMap.h"
#include "model/Shop.h"
#include "model/VnumIndex.h"
#include "model/Workspace.h"
#include "platform/AreaType.h"

class CTarnwickDoc {
 public:
  explicit CTarnwickDoc(CWorkspace& workspace);
  ~CTarnwickDoc();
  CTarnwickDoc(const CTarnwickDoc&) = delete;
  CTarnwickDoc& operator=(const CTarnwickDoc&) = delete;

  CWorkspace& workspace;

  std::string warnings;       // lines ending with CR LF
  std::string operationWord;  // "loading" or "saving"
  int warningCount = 0;
  EAreaType areaType;
  EAreaType areaTypeAtLoad;
  std::string pathName;  // the file, empty for a new area
  std::string title;     // the file's name as the window shows it
  ELineEnd lineEnds = ELineEnd::Unset;  // those of the file read; Unset for a new area

  std::unique_ptr<CArea> areaHeader;
  ItemList<CMobile> mobileList;    // ascending vnum order
  ItemList<CMUDObject> objectList;  // ascending vnum order
  ItemList<CRoom> roomList;        // ascending vnum order
  ItemList<CReset> resetList;      // file order
  ItemList<CShop> shopList;
  ItemList<CRepair> repairList;
  ItemList<CHelp> helpList;
  // Sections kept as they stand: ROM's #SOCIALS, and the sections of other servers the readers
  // do not know (#RECIPES, #MOBPROGS, ...), in file order. Each is written back after the
  // section it followed.
  struct SKeptSection {
    std::string after;  // the section before it: "AREA" for the header sections, "" at the start
    std::string name;   // as written after the "#"
    std::string text;   // the rest of its first line, then its other lines (CR LF between lines)
  };
  std::vector<SKeptSection> keptSections;
  // The file as read, with where each item's text stands; none for a new area or a failed load.
  std::unique_ptr<COriginalText> originalText;

  // The tables of the area's form.
  const CTables& Tables() const { return workspace.TablesFor(areaType); }
  const SLimits& Limits() const { return workspace.LimitsFor(areaType); }

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) {
    modified_ = modified;
    if (modified) asRead_ = false;
  }
  // True from a load until the first change: the items are exactly what the file's bytes read
  // as, so a save can take the file's own text for them without reading the file again. A
  // change undone does not make it true again.
  bool IsAsRead() const { return asRead_; }
  void MarkAsRead() { asRead_ = true; }
  // For changes made without an edit (a conversion applied for good).
  void ForgetAsRead() { asRead_ = false; }

  // Lookups in this document: the first match in list order, or none.
  CRoom* FindRoom(int32_t vnum) const;
  CMobile* FindMobile(int32_t vnum) const;
  CMUDObject* FindObject(int32_t vnum) const;
  // Lookups across the open areas in open order, this one included; the first found wins.
  CRoom* FindRoomInAnyArea(int32_t vnum) const;
  CMobile* FindMobileInAnyArea(int32_t vnum) const;
  CMUDObject* FindObjectInAnyArea(int32_t vnum) const;
  // The first exit of the room in that direction; none for no room.
  static CExit* FindExit(const CRoom* room, int32_t direction);

  // Names of items of other areas: the room's name, the mobile's short description, the
  // object's keywords, each followed by " [area name]" (or " [untitled area]").
  static std::string RoomDisplayName(const CRoom* room);
  static std::string MobileDisplayName(const CMobile* mobile);
  static std::string ObjectDisplayName(const CMUDObject* object);

  // Shows the item with that vnum from any open area (ShowItem); nothing when there is none.
  void GoToRoom(int32_t vnum) const;
  void GoToMobile(int32_t vnum) const;
  void GoToObject(int32_t vnum) const;
  static void GoToExit(const CRoom* room, int32_t direction);

  // An item warning: "** Type: summary: " (without the last ": " for an empty message) and
  // the message; without an item only the message.
  void AddItemWarning(const CMUDitem* item, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
  void ClearWarnings();

  // The name of a spell by the area type; "NONE" (noneSwitch on) or empty when there is none.
  std::string SkillNameOf(int32_t value, bool noneSwitch) const;

  // Vnum changes that keep the lookups current (an item outside the list just takes the vnum).
  void SetVnum(CMobile& mobile, int32_t vnum);
  void SetVnum(CMUDObject& object, int32_t vnum);
  void SetVnum(CRoom& room, int32_t vnum);
  // Sorts the mobile, object and room lists by ascending vnum (stable) and reindexes.
  void SortByVnum();
  // Rebuilds the lookups after the mobile, object or room lists were changed directly.
  void Reindex();

  // Where a new mobile, object or room goes: the first free vnum of the area's range (as the
  // Add of its kind finds it) and the item it goes before in its list. None, after the message
  // the Add shows, when there is no area header or no free vnum. With AskToWiden a full range
  // asks first whether to take the next free vnum beyond it; on Yes the place has that vnum,
  // marked outsideRange, and the caller widens the range to it.
  enum class EFullRange { Refuse, AskToWiden };
  template <class T>
  struct SFreePlace {
    int32_t vnum = 0;
    typename ItemList<T>::const_iterator before;
    bool outsideRange = false;
  };
  std::optional<SFreePlace<CMobile>> FreeMobilePlace(EFullRange full = EFullRange::Refuse);
  std::optional<SFreePlace<CMUDObject>> FreeObjectPlace(EFullRange full = EFullRange::Refuse);
  std::optional<SFreePlace<CRoom>> FreeRoomPlace(EFullRange full = EFullRange::Refuse);

  // The undoable edits move items between their lists and the edits' holders by splicing
  // list nodes, so an item keeps its node (and every iterator to it) while it is out, and each
  // move costs the same however long the list. The lookups follow, the document is marked
  // modified and the observers are told. Works on any item list; the mobile, object and room
  // lists keep their lookups.
  template <class T>
  void SpliceOut(ItemList<T>& list, typename ItemList<T>::const_iterator at, ItemList<T>& holder) {
    CMUDitem& item = **at;
    Notify([&item](CDocumentObserver& observer) { observer.ItemAboutToBeRemoved(item); });
    if (!Indexed(list, [&](auto& index) { index.SpliceOut(list, at, holder); }))
      holder.splice(holder.end(), list, at);
    SetModifiedFlag();
  }
  template <class T>
  void SpliceIn(ItemList<T>& list, typename ItemList<T>::const_iterator before, ItemList<T>& holder,
                typename ItemList<T>::const_iterator at) {
    if (!Indexed(list, [&](auto& index) { index.SpliceIn(list, before, holder, at); }))
      list.splice(before, holder, at);
    SetModifiedFlag();
    CMUDitem& item = **at;
    const CMUDitem* previous = Previous(list, at);
    Notify([&item, previous](CDocumentObserver& observer) { observer.ItemInserted(item, previous); });
  }
  template <class T>
  void SpliceWithin(ItemList<T>& list, typename ItemList<T>::const_iterator before,
                    typename ItemList<T>::const_iterator at) {
    if (!Indexed(list, [&](auto& index) { index.SpliceWithin(list, before, at); }))
      list.splice(before, list, at);
    SetModifiedFlag();
    CMUDitem& item = **at;
    const CMUDitem* previous = Previous(list, at);
    Notify([&item, previous](CDocumentObserver& observer) { observer.ItemMoved(item, previous); });
  }
  // The header's place, for the edits: takes the header out, and puts one in.
  std::unique_ptr<CArea> TakeHeader();
  void PutHeader(std::unique_ptr<CArea> header);

  // Observers follow the document's changes until they unregister.
  void AddObserver(CDocumentObserver& observer);
  void RemoveObserver(CDocumentObserver& observer);
  // The notices the edits send beside the splices: fields of an item changed; anything may
  // have changed (DocumentObserver.h); one change is complete.
  void ItemChanged(CMUDitem& item);
  void AreaReplaced();
  void ChangesDone();
  // Asks the windows that show the document to bring the item, or a section, to the front.
  void ShowItem(CMUDitem& item);
  void ShowSection(ESection section);

 private:
  template <class T>
  void ChangeVnum(ItemList<T>& list, CVnumIndex<T>& index, T& item, int32_t vnum);

  // The kinds with lookups, and the lookups of a list of this document (none for a holder).
  template <class T>
  static constexpr bool kIndexed =
      std::is_same_v<T, CMobile> || std::is_same_v<T, CMUDObject> || std::is_same_v<T, CRoom>;
  template <class T>
  CVnumIndex<T>* IndexOf(const ItemList<T>& list) {
    if constexpr (std::is_same_v<T, CMobile>) return &list == &mobileList ? &mobileIndex_ : nullptr;
    else if constexpr (std::is_same_v<T, CMUDObject>) return &list == &objectList ? &objectIndex_ : nullptr;
    else return &list == &roomList ? &roomIndex_ : nullptr;
  }
  // Runs `step` on the lookups of the list when it is the mobile, object or room list of this
  // document; false otherwise.
  template <class T, class TStep>
  bool Indexed(const ItemList<T>& list, const TStep& step) {
    if constexpr (kIndexed<T>) {
      if (CVnumIndex<T>* index = IndexOf(list)) {
        step(*index);
        return true;
      }
    }
    return false;
  }
  template <class T>
  static const CMUDitem* Previous(const ItemList<T>& list, typename ItemList<T>::const_iterator at) {
    return at == list.begin() ? nullptr : std::prev(at)->get();
  }
  // Sends a notice to each observer still registered when its turn comes.
  template <class TNotice>
  void Notify(const TNotice& notice) {
    if (observers_.empty()) return;
    const std::vector<CDocumentObserver*> observers = observers_;
    for (CDocumentObserver* observer : observers)
      if (IsObserving(*observer)) notice(*observer);
  }
  bool IsObserving(const CDocumentObserver& observer) const;
  template <class T>
  std::optional<SFreePlace<T>> FreePlace(ItemList<T>& list, CVnumIndex<T>& index, int32_t CArea::*low,
                                         int32_t CArea::*high, const char* noun,
                                         EFullRange full = EFullRange::Refuse);

  bool modified_ = false;
  bool asRead_ = false;
  std::vector<CDocumentObserver*> observers_;
  mutable CVnumIndex<CMobile> mobileIndex_;
  mutable CVnumIndex<CMUDObject> objectIndex_;
  mutable CVnumIndex<CRoom> roomIndex_;
};
