#include "model/AreaTree.h"

#include "model/TarnwickDoc.h"
#include "platform/Progress.h"

namespace {

template <class T>
void InsertAll(ItemList<T>& list, CTreeHost& tree, HTreeNode parent) {
  for (auto& item : list) item->InsertNode(tree, parent, ENodePlace::Last);
}

// Each item's node, then the nodes of its child lists in the given order.
template <class T, class... Children>
void InsertWithChildren(ItemList<T>& list, CTreeHost& tree, HTreeNode parent, Children T::*... children) {
  for (auto& item : list) {
    item->InsertNode(tree, parent, ENodePlace::Last);
    (InsertAll(item.get()->*children, tree, item->treeNode), ...);
  }
}

}  // namespace

void FillAreaTree(CTarnwickDoc& doc, CTreeHost& tree) {
  CProgress& progress = doc.workspace.progress;
  if (doc.areaHeader) {
    HTreeNode areaNode = tree.SectionNode(ESection::Area);
    tree.SetNodeItem(areaNode, doc.areaHeader.get());
    doc.areaHeader->treeNode = areaNode;
    doc.areaHeader->treeView = &tree;
  }
  progress.SetStatusText("Setting up mobiles");
  InsertWithChildren(doc.mobileList, tree, tree.SectionNode(ESection::Mobiles), &CMobile::programs);
  progress.SetStatusText("Setting up objects");
  InsertWithChildren(doc.objectList, tree, tree.SectionNode(ESection::Objects), &CMUDObject::extraDescriptions,
                     &CMUDObject::affects, &CMUDObject::programs);
  progress.SetStatusText("Setting up rooms");
  InsertWithChildren(doc.roomList, tree, tree.SectionNode(ESection::Rooms), &CRoom::extraDescriptions,
                     &CRoom::exits, &CRoom::programs, &CRoom::roomMaps);
  progress.SetStatusText("Setting up resets");
  InsertAll(doc.resetList, tree, tree.SectionNode(ESection::Resets));
  progress.SetStatusText("Setting up shops");
  InsertAll(doc.shopList, tree, tree.SectionNode(ESection::Shops));
  progress.SetStatusText("Setting up repairs");
  InsertAll(doc.repairList, tree, tree.SectionNode(ESection::Repairs));
  progress.SetStatusText("Setting up helps");
  InsertAll(doc.helpList, tree, tree.SectionNode(ESection::Helps));
}
