#include "model/Item.h"

#include <iterator>
#include <optional>

#include "model/ItemText.h"
#include "model/MUDprogram.h"
#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

CMUDitem::CMUDitem(EItemView itemView, CTarnwickDoc& doc, CMUDitem* parent)
    : viewClass(itemView), document(doc), parentItem(parent) {}

void CMUDitem::Delete() { DefaultDelete(); }

CMUDitem* CMUDitem::AddChild(CTreeHost*, bool) { return nullptr; }
CExtraDescription* CMUDitem::AddExtraDescription(CTreeHost*) { return nullptr; }
void CMUDitem::Duplicate(CTreeHost*) {}
CMUDprogram* CMUDitem::AddProgram(CTreeHost*, CMUDprogram*, bool) { return nullptr; }
CExit* CMUDitem::AddExit(CTreeHost*) { return nullptr; }
CRoomMap* CMUDitem::AddRoomMap(CTreeHost*) { return nullptr; }
CAffect* CMUDitem::AddAffect(CTreeHost*) { return nullptr; }
std::unique_ptr<CMUDitem> CMUDitem::RemoveChild(const CMUDitem&) { return nullptr; }

bool CMUDitem::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  return DefaultMatch(text, matchCase, kind);
}

bool CMUDitem::DefaultMatch(const std::string& text, bool matchCase, ESearchKind kind) const {
  if (kind != ESearchKind::Summary && kind != ESearchKind::Detail) return false;
  return TextContains(GetSummary(), text, matchCase);
}

void CMUDitem::Show() {
  if (document.treeView) document.treeView->ActivateFrame();
  if (treeView && treeNode != HTreeNode::None) treeView->SelectNode(treeNode);
}

void CMUDitem::InsertNode(CTreeHost& tree, HTreeNode parent, ENodePlace place, HTreeNode after) {
  treeNode = tree.InsertNode(parent, this, GetSummary(), place, after);
  treeView = &tree;
}

void CMUDitem::RefreshNodeText() {
  if (treeView && treeNode != HTreeNode::None) treeView->SetNodeText(treeNode, GetSummary());
}

void CMUDitem::DetachNode() {
  if (!treeView || treeNode == HTreeNode::None) return;
  document.removingItem = true;
  treeView->DeleteNode(treeNode);
  treeNode = HTreeNode::None;
  document.removingItem = false;
}

std::string CMUDitem::CapitalisedTypeName() const {
  std::string name = GetTypeName();
  if (!name.empty()) name[0] = ToUpperChar(name[0]);
  return name;
}

const CTables& CMUDitem::Tables() const { return document.workspace.tables; }

bool CMUDitem::IsRomArea() const { return document.areaType == EAreaType::Rom; }

void CMUDitem::DefaultDelete(std::unique_ptr<CMUDitem> self) {
  if (!self && parentItem) self = parentItem->RemoveChild(*this);
  DetachNode();
  document.SetModifiedFlag();
  // Destroying self destroys this item: nothing may touch it after this line.
  self.reset();
}

void CMUDitem::InsertChildNode(CTreeHost* tree, CMUDitem& child) {
  if (tree && treeView == tree && treeNode != HTreeNode::None)
    child.InsertNode(*tree, treeNode, ENodePlace::Last);
}

CMUDprogram* CMUDitem::InsertProgram(ItemList<CMUDprogram>& programs, CTreeHost* tree,
                                     CMUDprogram* after, bool select) {
  auto position = programs.begin();
  if (after) {
    for (auto it = programs.begin(); it != programs.end(); ++it) {
      if (it->get() == after) {
        position = std::next(it);
        break;
      }
    }
  }
  CMUDprogram& program = InsertChild(programs, position, std::make_unique<CMUDprogram>(*this), tree);
  int32_t order = 0;
  for (auto& each : programs) each->order = order++;
  if (program.treeNode != HTreeNode::None) {
    tree->SortChildrenByOrder(treeNode, [this](const CMUDitem& child) -> std::optional<int> {
      const auto* each = dynamic_cast<const CMUDprogram*>(&child);
      if (!each || each->parentItem != this) return std::nullopt;
      return each->order;
    });
    if (select) tree->SelectNode(program.treeNode);
  }
  document.SetModifiedFlag();
  return &program;
}

void CMUDitem::AppendProgramCopies(const ItemList<CMUDprogram>& from, ItemList<CMUDprogram>& to,
                                   CTreeHost* tree) {
  for (const auto& program : from) {
    auto copy = std::make_unique<CMUDprogram>(*this);
    copy->CopyFieldsFrom(*program);
    std::string error;
    copy->Analyse(error);
    AppendChild(to, std::move(copy), tree);
  }
}

CMUDitem* CMUDitem::AddChosenChild(const std::vector<SChildKind>& kinds, bool select) {
  std::vector<std::string> captions;
  for (const SChildKind& kind : kinds) captions.emplace_back(kind.caption);
  int chosen = document.workspace.prompter.AskAddWhat(captions);
  if (chosen < 0 || static_cast<size_t>(chosen) >= kinds.size()) return nullptr;
  CMUDitem* added = kinds[static_cast<size_t>(chosen)].add();
  if (added && select) added->Show();
  return added;
}
