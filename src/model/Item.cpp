#include "model/Item.h"

#include <iterator>
#include <optional>

#include "model/ExtraDescription.h"
#include "model/ItemText.h"
#include "model/MUDprogram.h"
#include "model/TarnwickDoc.h"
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

bool CMUDitem::IsRomArea() const { return document.areaType == 2; }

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
  CMUDprogram& program = **programs.insert(position, std::make_unique<CMUDprogram>(*this));
  InsertChildNode(tree, program);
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
    copy->progType = program->progType;
    copy->arguments = program->arguments;
    copy->text = program->text;
    std::string error;
    copy->Analyse(error);
    AppendChild(to, std::move(copy), tree);
  }
}

void CMUDitem::AppendExtraDescriptionCopies(const ItemList<CExtraDescription>& from,
                                            ItemList<CExtraDescription>& to, CTreeHost* tree) {
  for (const auto& original : from) {
    auto copy = std::make_unique<CExtraDescription>(*this);
    copy->keywords = original->keywords;
    copy->description = original->description;
    AppendChild(to, std::move(copy), tree);
  }
}
