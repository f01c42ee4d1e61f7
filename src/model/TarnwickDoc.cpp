/*
 * Keeps one open area: its item lists, the vnum indexes over them, its header, its warnings and
 * the observers told of changes. A document enters the workspace's openAreas when constructed and
 * leaves it when destroyed, and the any-area lookups walk that list. The indexes mirror the
 * mobile, object and room lists, so vnum changes go through SetVnum, and a sort is followed by
 * Reindex. Views hear of header changes, item changes and show requests through Notify.
 */
#include "model/TarnwickDoc.h"

#include <algorithm>
#include <cstdarg>

#include "model/ItemWarnings.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

namespace {

// The area part of a display name.
std::string AreaSuffix(const CTarnwickDoc& doc) {
  // A missing header and an empty name read the same. A room "Hall" in the area "Keep" is
  // displayed as "Hall [Keep]".
  if (doc.areaHeader && !doc.areaHeader->name.empty()) return " [" + doc.areaHeader->name + "]";
  return " [untitled area]";
}

template <class T>
void SortList(ItemList<T>& list) {
  list.sort([](const auto& a, const auto& b) { return a->vnum < b->vnum; });
}

}  // namespace

// Members are initialised in the order the class declares them, so areaType has to be declared
// before areaTypeAtLoad, which copies it. The workspace keeps a plain pointer to the document, so
// the document must stay at its address and the workspace must outlive it.
CTarnwickDoc::CTarnwickDoc(CWorkspace& space)
    : workspace(space),
      areaType(static_cast<EAreaType>(space.settings.GetInt("Global prefs", "Default area type", 1))),
      areaTypeAtLoad(areaType) {
  workspace.openAreas.push_back(this);
}

// Items refer back to their document, so they are destroyed here, while its indexes, observers and
// other members still exist, instead of in whatever order the members are declared. The entry in
// openAreas goes last.
CTarnwickDoc::~CTarnwickDoc() {
  mobileList.clear();
  objectList.clear();
  roomList.clear();
  resetList.clear();
  shopList.clear();
  repairList.clear();
  helpList.clear();
  areaHeader.reset();
  std::erase(workspace.openAreas, this);
}

CRoom* CTarnwickDoc::FindRoom(int32_t vnum) const { return roomIndex_.Find(roomList, vnum); }
CMobile* CTarnwickDoc::FindMobile(int32_t vnum) const { return mobileIndex_.Find(mobileList, vnum); }
CMUDObject* CTarnwickDoc::FindObject(int32_t vnum) const { return objectIndex_.Find(objectList, vnum); }

// Areas are tried in the order of openAreas, with no preference for this document. If two areas
// hold vnum 3001, the earlier one in that list answers, even when the call is made on the other.
CRoom* CTarnwickDoc::FindRoomInAnyArea(int32_t vnum) const {
  for (const CTarnwickDoc* doc : workspace.openAreas)
    if (CRoom* room = doc->FindRoom(vnum)) return room;
  return nullptr;
}

CMobile* CTarnwickDoc::FindMobileInAnyArea(int32_t vnum) const {
  for (const CTarnwickDoc* doc : workspace.openAreas)
    if (CMobile* mobile = doc->FindMobile(vnum)) return mobile;
  return nullptr;
}

CMUDObject* CTarnwickDoc::FindObjectInAnyArea(int32_t vnum) const {
  for (const CTarnwickDoc* doc : workspace.openAreas)
    if (CMUDObject* object = doc->FindObject(vnum)) return object;
  return nullptr;
}

// A null room gives null, so the result of a failed room lookup can be passed straight in. Of two
// exits in the same direction the first in the list is found.
CExit* CTarnwickDoc::FindExit(const CRoom* room, int32_t direction) {
  if (!room) return nullptr;
  for (const auto& exit : room->exits)
    if (exit->direction == direction) return exit.get();
  return nullptr;
}

// The suffix comes from the room's own document, so a room found in another open area shows that
// area's name.
std::string CTarnwickDoc::RoomDisplayName(const CRoom* room) {
  return room ? room->name + AreaSuffix(room->document) : "(NULL ROOM)";
}

std::string CTarnwickDoc::MobileDisplayName(const CMobile* mobile) {
  return mobile ? mobile->shortDescription + AreaSuffix(mobile->document) : "(NULL MOB)";
}

std::string CTarnwickDoc::ObjectDisplayName(const CMUDObject* object) {
  return object ? object->name + AreaSuffix(object->document) : "(NULL OBJECT)";
}

void CTarnwickDoc::GoToRoom(int32_t vnum) const {
  if (CRoom* room = FindRoomInAnyArea(vnum)) room->Show();
}

void CTarnwickDoc::GoToMobile(int32_t vnum) const {
  if (CMobile* mobile = FindMobileInAnyArea(vnum)) mobile->Show();
}

void CTarnwickDoc::GoToObject(int32_t vnum) const {
  if (CMUDObject* object = FindObjectInAnyArea(vnum)) object->Show();
}

void CTarnwickDoc::GoToExit(const CRoom* room, int32_t direction) {
  if (CExit* exit = FindExit(room, direction)) exit->Show();
}

// The arguments must fit the format as for printf. A temporary CItemWarnings lays out the one
// message, whose text is then appended. The count rises by one per call and ClearWarnings resets
// it together with the text, so the two stay in step.
void CTarnwickDoc::AddItemWarning(const CMUDitem* item, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  CItemWarnings line;
  line.AddMessage(item, message);
  warnings += line.text;
  ++warningCount;
}

void CTarnwickDoc::ClearWarnings() {
  warnings.clear();
  warningCount = 0;
}

std::string CTarnwickDoc::SkillNameOf(int32_t value, bool noneSwitch) const {
  std::string none = noneSwitch ? "NONE" : "";
  if (areaType == EAreaType::Rom) {
    if (value == -1) return none;
    bool found = false;
    // The found flag decides, not the returned text, so a number missing from the list reads as
    // "NONE" or empty, just as -1 does.
    std::string name = Tables().List(EList::RomSkill).NameOf(value, false, &found);
    return found ? name : none;
  }
  if (areaType == EAreaType::Smaug) return workspace.serverData.SkillNameOfSlot(value, noneSwitch);
  return none;
}

// Picks a vnum for a new item and the list place to insert it before. An empty result means the
// user has already been told why or has declined, so callers need no message of their own. Nothing
// is inserted or widened here.
template <class T>
std::optional<CTarnwickDoc::SFreePlace<T>> CTarnwickDoc::FreePlace(ItemList<T>& list, CVnumIndex<T>& index,
                                                                   int32_t CArea::*lowField,
                                                                   int32_t CArea::*highField, const char* noun,
                                                                   EFullRange full) {
  if (!areaHeader) {
    workspace.prompter.MessageBox(Format("No area header - cannot add a new %s", noun), EIcon::Exclamation);
    return std::nullopt;
  }
  int32_t low = (*areaHeader).*lowField;
  int32_t high = (*areaHeader).*highField;
  // Vnum 0 ends a section of the file, and vnums below it are no vnums a form accepts.
  typename CVnumIndex<T>::SFreeSlot slot = index.FindFreeVnum(list, std::max(low, 1), high);
  // A full range is offered for widening only if the caller asked for that and the candidate lies
  // between 1 and the general vnum limit. Otherwise control falls through to the plain refusal
  // below. The test also comes before the candidate is narrowed to 32 bits.
  if (!slot.inRange && full == EFullRange::AskToWiden && slot.candidate >= 1 &&
      slot.candidate <= Limits().general.maxvnum) {
    auto vnum = static_cast<int32_t>(slot.candidate);
    std::string question = Format("No free %s vnums in the range %i to %i.\n\nWiden the range to include vnum %i?",
                                  noun, low, high, vnum);
    if (workspace.prompter.MessageBox(question, EIcon::Question, EButtons::YesNo) != EAnswer::Yes) return std::nullopt;
    // The true tells the caller that the vnum lies outside the header's range. For a range of 100
    // to 199 and an accepted candidate of 200, the header still says 199 on return.
    return SFreePlace<T>{vnum, slot.before, true};
  }
  if (!slot.inRange) {
    workspace.prompter.MessageBox(Format("No free %s vnums in the range %i to %i", noun, low, high),
                                  EIcon::Exclamation);
    return std::nullopt;
  }
  return SFreePlace<T>{slot.vnum, slot.before};
}

std::optional<CTarnwickDoc::SFreePlace<CMobile>> CTarnwickDoc::FreeMobilePlace(EFullRange full) {
  return FreePlace(mobileList, mobileIndex_, &CArea::mobLowVnum, &CArea::mobHighVnum, "mob", full);
}

std::optional<CTarnwickDoc::SFreePlace<CMUDObject>> CTarnwickDoc::FreeObjectPlace(EFullRange full) {
  return FreePlace(objectList, objectIndex_, &CArea::objLowVnum, &CArea::objHighVnum, "object", full);
}

std::optional<CTarnwickDoc::SFreePlace<CRoom>> CTarnwickDoc::FreeRoomPlace(EFullRange full) {
  return FreePlace(roomList, roomIndex_, &CArea::roomLowVnum, &CArea::roomHighVnum, "room", full);
}

// The index is brought up to date and asked about the item while it still has its old vnum. Going
// from 3001 to 3005, the item is changed first and the index is then told that 3001 was the old
// number. An item not yet in the list just gets its number.
template <class T>
void CTarnwickDoc::ChangeVnum(ItemList<T>& list, CVnumIndex<T>& index, T& item, int32_t vnum) {
  index.CatchUp(list);
  bool listed = index.Holds(list, item);
  int32_t oldVnum = item.vnum;
  item.vnum = vnum;
  if (listed && oldVnum != vnum) index.VnumChanged(list, item, oldVnum);
}

void CTarnwickDoc::SetVnum(CMobile& mobile, int32_t vnum) { ChangeVnum(mobileList, mobileIndex_, mobile, vnum); }
void CTarnwickDoc::SetVnum(CMUDObject& object, int32_t vnum) { ChangeVnum(objectList, objectIndex_, object, vnum); }
void CTarnwickDoc::SetVnum(CRoom& room, int32_t vnum) { ChangeVnum(roomList, roomIndex_, room, vnum); }

// Sorting moves items to other places in the lists, so the indexes are rebuilt before anyone looks
// up a vnum or a free place.
void CTarnwickDoc::SortByVnum() {
  SortList(mobileList);
  SortList(objectList);
  SortList(roomList);
  Reindex();
}

void CTarnwickDoc::Reindex() {
  mobileIndex_.Rebuild(mobileList);
  objectIndex_.Rebuild(objectList);
  roomIndex_.Rebuild(roomList);
}

// Observers are told while the header is still in place, so they can read it. Ownership then
// passes to the caller and areaHeader is left null. Without a header nobody is notified and the
// document is not marked as modified.
std::unique_ptr<CArea> CTarnwickDoc::TakeHeader() {
  if (!areaHeader) return nullptr;
  CArea& header = *areaHeader;
  Notify([&header](CDocumentObserver& observer) { observer.ItemAboutToBeRemoved(header); });
  SetModifiedFlag();
  return std::move(areaHeader);
}

// Observers hear of the header after it is in place. A null header is accepted: it empties the
// slot and marks the document modified, but there is no insertion to announce. Take out an
// existing header with TakeHeader first, since the removal is announced there.
void CTarnwickDoc::PutHeader(std::unique_ptr<CArea> header) {
  areaHeader = std::move(header);
  SetModifiedFlag();
  if (!areaHeader) return;
  CArea& put = *areaHeader;
  Notify([&put](CDocumentObserver& observer) { observer.ItemInserted(put, nullptr); });
}

// Adding an observer twice has no effect, so it gets each notice once. The list holds plain
// pointers, so an observer must be removed before it is destroyed.
void CTarnwickDoc::AddObserver(CDocumentObserver& observer) {
  if (!IsObserving(observer)) observers_.push_back(&observer);
}

void CTarnwickDoc::RemoveObserver(CDocumentObserver& observer) { std::erase(observers_, &observer); }

bool CTarnwickDoc::IsObserving(const CDocumentObserver& observer) const {
  return std::find(observers_.begin(), observers_.end(), &observer) != observers_.end();
}

void CTarnwickDoc::ItemChanged(CMUDitem& item) {
  Notify([&item](CDocumentObserver& observer) { observer.ItemChanged(item); });
}

void CTarnwickDoc::AreaReplaced() {
  Notify([](CDocumentObserver& observer) { observer.AreaReplaced(); });
}

void CTarnwickDoc::ChangesDone() {
  Notify([](CDocumentObserver& observer) { observer.ChangesDone(); });
}

// Passes the request on without changing the document; what appears on screen is up to the
// observers.
void CTarnwickDoc::ShowItem(CMUDitem& item) {
  Notify([&item](CDocumentObserver& observer) { observer.ShowItemRequested(item); });
}

void CTarnwickDoc::ShowSection(ESection section) {
  Notify([section](CDocumentObserver& observer) { observer.ShowSectionRequested(section); });
}
