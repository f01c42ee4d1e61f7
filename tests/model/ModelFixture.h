#pragma once
// Small hand-built areas for the model tests: a headless workspace, documents with a header,
// and one-line makers for the items the tests need.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/AreaTree.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "model/Edit.h"
#include "model/RecordingTree.h"

namespace modeltest {

// A document with a header named `name` and every vnum range low-high.
inline std::unique_ptr<CTarnwickDoc> MakeArea(CWorkspace& workspace, const std::string& name,
                                             int32_t low = 3000, int32_t high = 3099, EAreaType type = EAreaType::Smaug) {
  auto doc = std::make_unique<CTarnwickDoc>(workspace);
  doc->areaType = type;
  doc->areaHeader = std::make_unique<CArea>(*doc);
  doc->areaHeader->name = name;
  CArea& header = *doc->areaHeader;
  header.mobLowVnum = header.objLowVnum = header.roomLowVnum = low;
  header.mobHighVnum = header.objHighVnum = header.roomHighVnum = high;
  return doc;
}

// The vnum an Add of the list's kind takes, found by a plain walk of the list as the document
// describes it: the first gap after an item, else one past the last item (the low end for an
// empty list); none outside low-high.
template <class T>
std::optional<int32_t> ExpectedFreeVnum(const ItemList<T>& list, int32_t low, int32_t high) {
  int64_t candidate = low;
  if (!list.empty()) {
    candidate = int64_t{list.back()->vnum} + 1;
    for (auto previous = list.begin(), it = std::next(previous); it != list.end(); previous = it++)
      if ((*it)->vnum > int64_t{(*previous)->vnum} + 1) {
        candidate = int64_t{(*previous)->vnum} + 1;
        break;
      }
  }
  if (candidate < low || candidate > high) return std::nullopt;
  return static_cast<int32_t>(candidate);
}

// Appends to the document's list a new item with that vnum and one of its texts set.
template <class T, class TextField>
T& AddListed(CTarnwickDoc& doc, ItemList<T>& list, int32_t vnum, TextField field, const std::string& text) {
  auto item = std::make_unique<T>(doc);
  item->vnum = vnum;
  (*item).*field = text;
  list.push_back(std::move(item));
  return *list.back();
}

// Appends a new item of the list's kind, owned by `owner` (a document or an item), to the list.
template <class T, class Owner>
T& Append(ItemList<T>& list, Owner& owner) {
  list.push_back(std::make_unique<T>(owner));
  return *list.back();
}

inline CMobile& AddMobile(CTarnwickDoc& doc, int32_t vnum, const std::string& shortDescription = "a mob") {
  return AddListed(doc, doc.mobileList, vnum, &CMobile::shortDescription, shortDescription);
}

inline CMUDObject& AddObject(CTarnwickDoc& doc, int32_t vnum, const std::string& shortDescription = "a thing") {
  return AddListed(doc, doc.objectList, vnum, &CMUDObject::shortDescription, shortDescription);
}

inline CRoom& AddRoom(CTarnwickDoc& doc, int32_t vnum, const std::string& name = "A room") {
  return AddListed(doc, doc.roomList, vnum, &CRoom::name, name);
}

inline CExit& AddExitTo(CRoom& room, int32_t direction, int32_t toVnum) {
  auto exit = std::make_unique<CExit>(room);
  exit->direction = direction;
  exit->toVnum = toVnum;
  exit->keywords.clear();
  room.exits.push_back(std::move(exit));
  return *room.exits.back();
}

inline CReset& AddReset(CTarnwickDoc& doc, char command, int32_t argument1, int32_t argument2 = 1,
                        int32_t argument3 = 0) {
  auto reset = std::make_unique<CReset>(doc);
  reset->command = command;
  reset->argument1 = argument1;
  reset->argument2 = argument2;
  reset->argument3 = argument3;
  doc.resetList.push_back(std::move(reset));
  return *doc.resetList.back();
}

inline CSkill Skill(const std::string& name, int32_t slot) {
  CSkill skill;
  skill.name = name;
  skill.slot = slot;
  return skill;
}

inline CCommand Command(const std::string& name, uint32_t argumentKinds) {
  CCommand command;
  command.name = name;
  command.argumentKinds = argumentKinds;
  return command;
}

inline CSocial Social(const std::string& name) {
  CSocial social;
  social.name = name;
  return social;
}

template <class T>
std::vector<int32_t> Vnums(const ItemList<T>& list) {
  std::vector<int32_t> vnums;
  for (const auto& item : list) vnums.push_back(item->vnum);
  return vnums;
}

inline std::vector<char> Commands(const CTarnwickDoc& doc) {
  std::vector<char> commands;
  for (const auto& reset : doc.resetList) commands.push_back(reset->command);
  return commands;
}

// A workspace, an area "Midgaard" (vnums 3000-3099, SMAUG), the edits the test made and a
// tree that follows the document.
class AreaTest : public ::testing::Test {
 protected:
  AreaTest() { doc->AddObserver(insertions_); }
  ~AreaTest() override {
    if (doc) doc->RemoveObserver(insertions_);
  }

  CHeadlessWorkspace workspace;
  std::unique_ptr<CTarnwickDoc> doc = MakeArea(workspace, "Midgaard");
  std::vector<std::unique_ptr<CEdit>> done;  // applied; they hold what they removed
  std::unique_ptr<CRecordingTree> tree;

  // Builds the tree from the document as it stands; it follows every change from then on.
  void ShowTree() { tree = std::make_unique<CRecordingTree>(*doc); }
  std::vector<std::string> SectionTexts(ESection section) const { return tree->SectionTexts(section); }
  // Applies the edit and keeps it; gives it, none when there was none.
  CEdit* Do(std::unique_ptr<CEdit> edit) {
    if (!edit) return nullptr;
    insertions_.inserted.clear();
    edit->Apply();
    done.push_back(std::move(edit));
    return done.back().get();
  }
  // The Remove command: deletes the item after asking which referencing items go along.
  CEdit* Delete(CMUDitem& item) { return Do(MakeDeleteEditAsking(item, Prompter())); }
  // The tree's Add of a kind (into `parent`, after `after`); gives the item it added.
  template <class T = CMUDitem>
  T* Add(EItemView kind, CMUDitem* parent = nullptr, CMUDitem* after = nullptr) {
    return AddedBy<T>(Do(MakeAddEdit(*doc, kind, parent, after)));
  }
  // The first item the last edit put in, as the tree saw it.
  template <class T = CMUDitem>
  T* AddedBy(CEdit* edit) {
    return edit && !insertions_.inserted.empty() ? dynamic_cast<T*>(insertions_.inserted.front()) : nullptr;
  }
  std::vector<std::string> Messages() { return workspace.Prompter().Texts(); }
  CRecordingPrompter& Prompter() { return workspace.Prompter(); }

 private:
  struct SInsertions : CDocumentObserver {
    std::vector<CMUDitem*> inserted;
    void ItemInserted(CMUDitem& item, const CMUDitem*) override { inserted.push_back(&item); }
  } insertions_;
};

}  // namespace modeltest
