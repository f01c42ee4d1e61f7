#include "model/TarnwickDoc.h"

#include <algorithm>
#include <cstdarg>
#include <unordered_set>

#include "model/ResetCommands.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

namespace {

// The area part of a display name.
std::string AreaSuffix(const CTarnwickDoc& doc) {
  if (doc.areaHeader && !doc.areaHeader->name.empty()) return " [" + doc.areaHeader->name + "]";
  return " [untitled area]";
}

template <class T>
void SortList(ItemList<T>& list) {
  list.sort([](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return a->vnum < b->vnum; });
}

}  // namespace

CTarnwickDoc::CTarnwickDoc(CWorkspace& space)
    : workspace(space),
      areaType(static_cast<EAreaType>(space.settings.GetInt("Global prefs", "Default area type", 1))),
      areaTypeAtLoad(areaType) {
  workspace.openAreas.push_back(this);
}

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

CExit* CTarnwickDoc::FindExit(const CRoom* room, int32_t direction) {
  if (!room) return nullptr;
  for (const auto& exit : room->exits)
    if (exit->direction == direction) return exit.get();
  return nullptr;
}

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

void CTarnwickDoc::AddWarning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  warnings += Format("[line %ld] \"%s\" - ", reader.LineNumber(), reader.LastLine().c_str());
  warnings += message;
  warnings += "\r\n";
  ++warningCount;
}

void CTarnwickDoc::AddItemWarning(const CMUDitem* item, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  if (item) {
    warnings += "** " + item->CapitalisedTypeName() + ": " + item->GetSummary();
    if (!message.empty()) warnings += ": ";
  }
  warnings += message;
  warnings += "\r\n";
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
    std::string name = workspace.tables.List(EList::RomSkill).NameOf(value, false, &found);
    return found ? name : none;
  }
  if (areaType == EAreaType::Smaug) return workspace.serverData.SkillNameOfSlot(value, noneSwitch);
  return none;
}

void CTarnwickDoc::ShowInSection(CMUDitem& added, ESection section, ENodePlace place, bool sortByText,
                                 CTreeHost* tree, bool select) {
  if (tree) {
    HTreeNode sectionNode = tree->SectionNode(section);
    if (sectionNode != HTreeNode::None) {
      added.InsertNode(*tree, sectionNode, place);
      if (sortByText) tree->SortChildrenByText(sectionNode);
      if (select) tree->SelectNode(added.treeNode);
    }
  }
  SetModifiedFlag();
}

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
  typename CVnumIndex<T>::SFreeSlot slot = index.FindFreeVnum(list, low, high);
  if (!slot.inRange && full == EFullRange::AskToWiden && slot.candidate >= 1 &&
      slot.candidate <= workspace.limits.general.maxvnum) {
    auto vnum = static_cast<int32_t>(slot.candidate);
    std::string question = Format("No free %s vnums in the range %i to %i.\n\nWiden the range to include vnum %i?",
                                  noun, low, high, vnum);
    if (workspace.prompter.MessageBox(question, EIcon::Question, EButtons::YesNo) != EAnswer::Yes) return std::nullopt;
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

template <class T>
T* CTarnwickDoc::AddNewItem(ItemList<T>& list, CVnumIndex<T>& index, int32_t CArea::*lowField,
                            int32_t CArea::*highField, ESection section, const char* noun, CTreeHost* tree,
                            bool select) {
  std::optional<SFreePlace<T>> place = FreePlace(list, index, lowField, highField, noun);
  if (!place) return nullptr;
  auto item = std::make_unique<T>(*this);
  item->vnum = place->vnum;
  auto at = list.insert(place->before, std::move(item));
  index.Inserted(list, at);
  T& added = **at;
  ShowInSection(added, section, ENodePlace::Last, true, tree, select);
  return &added;
}

CMobile* CTarnwickDoc::AddNewMobile(CTreeHost* tree, bool select) {
  return AddNewItem(mobileList, mobileIndex_, &CArea::mobLowVnum, &CArea::mobHighVnum, ESection::Mobiles, "mob",
                    tree, select);
}

CMUDObject* CTarnwickDoc::AddNewObject(CTreeHost* tree, bool select) {
  return AddNewItem(objectList, objectIndex_, &CArea::objLowVnum, &CArea::objHighVnum, ESection::Objects,
                    "object", tree, select);
}

CRoom* CTarnwickDoc::AddNewRoom(CTreeHost* tree, bool select) {
  return AddNewItem(roomList, roomIndex_, &CArea::roomLowVnum, &CArea::roomHighVnum, ESection::Rooms, "room",
                    tree, select);
}

template <class T>
T* CTarnwickDoc::AppendToSection(ItemList<T>& list, ESection section, CTreeHost* tree, bool select) {
  T& added = *list.emplace_back(std::make_unique<T>(*this));
  ShowInSection(added, section, ENodePlace::Last, false, tree, select);
  return &added;
}

CReset* CTarnwickDoc::AddNewReset(CTreeHost* tree, bool select) {
  CReset& added = *resetList.emplace_front(std::make_unique<CReset>(*this));
  ShowInSection(added, ESection::Resets, ENodePlace::First, false, tree, select);
  return &added;
}

CShop* CTarnwickDoc::AddNewShop(CTreeHost* tree, bool select) {
  return AppendToSection(shopList, ESection::Shops, tree, select);
}

CRepair* CTarnwickDoc::AddNewRepair(CTreeHost* tree, bool select) {
  return AppendToSection(repairList, ESection::Repairs, tree, select);
}

CHelp* CTarnwickDoc::AddNewHelp(CTreeHost* tree, bool select) {
  return AppendToSection(helpList, ESection::Helps, tree, select);
}

CArea* CTarnwickDoc::AddAreaHeader(CTreeHost* tree) {
  if (areaHeader) return nullptr;
  areaHeader = std::make_unique<CArea>(*this);
  CArea& header = *areaHeader;
  header.name = "area name";
  header.mobLowVnum = header.objLowVnum = header.roomLowVnum = 9900;
  header.mobHighVnum = header.objHighVnum = header.roomHighVnum = 9950;
  if (tree) {
    HTreeNode areaNode = tree->SectionNode(ESection::Area);
    if (areaNode != HTreeNode::None) {
      tree->SetNodeItem(areaNode, &header);
      header.treeNode = areaNode;
      header.treeView = tree;
      // Through the Helps node, so that the area's form comes up fresh.
      tree->SelectNode(tree->SectionNode(ESection::Helps));
      tree->SelectNode(areaNode);
    }
  }
  SetModifiedFlag();
  return &header;
}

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

std::unique_ptr<CMobile> CTarnwickDoc::TakeMobile(const CMobile& mobile) {
  return mobileIndex_.Take(mobileList, mobile);
}

std::unique_ptr<CMUDObject> CTarnwickDoc::TakeObject(const CMUDObject& object) {
  return objectIndex_.Take(objectList, object);
}

std::unique_ptr<CRoom> CTarnwickDoc::TakeRoom(const CRoom& room) { return roomIndex_.Take(roomList, room); }

size_t CTarnwickDoc::DeleteResets(const std::vector<const CReset*>& resets) {
  std::unordered_set<const CReset*> targets(resets.begin(), resets.end());
  std::vector<std::unique_ptr<CReset>> doomed;
  size_t found = 0;
  for (auto it : ResetsGoingWith(resetList, [&targets](const CReset& reset) { return targets.count(&reset) != 0; })) {
    found += targets.count(it->get());
    doomed.push_back(std::move(*it));
    resetList.erase(it);
  }
  for (auto& reset : doomed) reset->DetachNode();
  if (!doomed.empty()) SetModifiedFlag();
  return found;
}
