#include "views/AreaTreeModel.h"

#include <algorithm>

#include "views/ViewText.h"

namespace {

const char* const kSectionTexts[] = {"Area", "Helps", "Mobiles", "Objects", "Resets", "Rooms", "Shops", "Repairs"};

}  // namespace

CAreaTreeModel::CAreaTreeModel(QObject* parent) : QAbstractItemModel(parent) {
  BeginFill();
  EndFill();
}

CAreaTreeModel::~CAreaTreeModel() = default;

void CAreaTreeModel::BeginFill() {
  beginResetModel();
  filling_ = true;
  root_.children.clear();
  nodeCount_ = 0;
  for (size_t i = 0; i < std::size(kSectionTexts); ++i)
    sections_[i] = Node(InsertNode(HTreeNode::None, nullptr, kSectionTexts[i], ENodePlace::Last, HTreeNode::None));
}

void CAreaTreeModel::EndFill() {
  filling_ = false;
  endResetModel();
}

HTreeNode CAreaTreeModel::SectionNode(ESection section) const {
  return Handle(sections_[static_cast<size_t>(section)]);
}

HTreeNode CAreaTreeModel::InsertNode(HTreeNode parentHandle, CMUDitem* item, const std::string& text,
                                     ENodePlace place, HTreeNode after) {
  SNode& parent = parentHandle == HTreeNode::None ? root_ : *Node(parentHandle);
  size_t position = parent.children.size();
  if (place == ENodePlace::First) position = 0;
  if (place == ENodePlace::After && after != HTreeNode::None && Node(after)->parent == &parent)
    position = static_cast<size_t>(Node(after)->row) + 1;
  auto node = std::make_unique<SNode>();
  node->item = item;
  node->text = text;
  node->parent = &parent;
  SNode* added = node.get();
  int row = static_cast<int>(position);
  if (!filling_) beginInsertRows(&parent == &root_ ? QModelIndex() : createIndex(parent.row, 0, &parent), row, row);
  parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
  Renumber(parent, position);
  ++nodeCount_;
  if (!filling_) endInsertRows();
  return Handle(added);
}

void CAreaTreeModel::SetNodeItem(HTreeNode node, CMUDitem* item) {
  if (node != HTreeNode::None) Node(node)->item = item;
}

void CAreaTreeModel::SetNodeText(HTreeNode handle, const std::string& text) {
  if (handle == HTreeNode::None) return;
  SNode* node = Node(handle);
  if (node->text == text) return;
  node->text = text;
  if (filling_) return;
  QModelIndex index = IndexOf(handle);
  emit dataChanged(index, index, {Qt::DisplayRole});
}

void CAreaTreeModel::DeleteNode(HTreeNode handle) {
  if (handle == HTreeNode::None) return;
  SNode* node = Node(handle);
  SNode& parent = *node->parent;
  int row = node->row;
  if (!filling_) beginRemoveRows(&parent == &root_ ? QModelIndex() : createIndex(parent.row, 0, &parent), row, row);
  nodeCount_ -= CountBelow(*node) + 1;
  parent.children.erase(parent.children.begin() + row);
  Renumber(parent, static_cast<size_t>(row));
  if (!filling_) endRemoveRows();
}

void CAreaTreeModel::SortChildren(HTreeNode parentHandle, const FNodeLess& less,
                                  const std::function<bool(const CMUDitem*)>& moves) {
  if (parentHandle == HTreeNode::None) return;
  SNode& parent = *Node(parentHandle);
  if (!filling_) emit layoutAboutToBeChanged({createIndex(parent.row, 0, &parent)});
  QModelIndexList before = persistentIndexList();
  std::vector<SNode*> nodes;
  for (const QModelIndex& index : before) nodes.push_back(NodeAt(index));
  std::vector<size_t> places;
  std::vector<std::unique_ptr<SNode>> sorted;
  for (size_t i = 0; i < parent.children.size(); ++i)
    if (!moves || moves(parent.children[i]->item)) {
      places.push_back(i);
      sorted.push_back(std::move(parent.children[i]));
    }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&less](const auto& a, const auto& b) { return less(a->item, a->text, b->item, b->text); });
  for (size_t i = 0; i < places.size(); ++i) parent.children[places[i]] = std::move(sorted[i]);
  Renumber(parent, 0);
  if (filling_) return;
  QModelIndexList after;
  for (SNode* node : nodes) after << createIndex(node->row, 0, node);
  changePersistentIndexList(before, after);
  emit layoutChanged({createIndex(parent.row, 0, &parent)});
}

QModelIndex CAreaTreeModel::IndexOf(HTreeNode handle) const {
  if (handle == HTreeNode::None) return {};
  SNode* node = Node(handle);
  return createIndex(node->row, 0, node);
}

HTreeNode CAreaTreeModel::NodeOf(const QModelIndex& index) const { return Handle(NodeAt(index)); }

CMUDitem* CAreaTreeModel::ItemOf(HTreeNode node) const {
  return node == HTreeNode::None ? nullptr : Node(node)->item;
}

HTreeNode CAreaTreeModel::ParentOf(HTreeNode node) const {
  if (node == HTreeNode::None || Node(node)->parent == &root_) return HTreeNode::None;
  return Handle(Node(node)->parent);
}

CAreaTreeModel::SNode* CAreaTreeModel::NodeAt(const QModelIndex& index) const {
  return index.isValid() ? static_cast<SNode*>(index.internalPointer()) : nullptr;
}

void CAreaTreeModel::Renumber(SNode& parent, size_t from) {
  for (size_t i = from; i < parent.children.size(); ++i) parent.children[i]->row = static_cast<int>(i);
}

size_t CAreaTreeModel::CountBelow(const SNode& node) {
  size_t count = 0;
  for (const auto& child : node.children) count += 1 + CountBelow(*child);
  return count;
}

QModelIndex CAreaTreeModel::index(int row, int column, const QModelIndex& parentIndex) const {
  const SNode* parent = parentIndex.isValid() ? NodeAt(parentIndex) : &root_;
  if (column != 0 || row < 0 || static_cast<size_t>(row) >= parent->children.size()) return {};
  return createIndex(row, 0, parent->children[static_cast<size_t>(row)].get());
}

QModelIndex CAreaTreeModel::parent(const QModelIndex& child) const {
  SNode* node = NodeAt(child);
  if (!node || node->parent == &root_) return {};
  return createIndex(node->parent->row, 0, node->parent);
}

int CAreaTreeModel::rowCount(const QModelIndex& parentIndex) const {
  const SNode* parent = parentIndex.isValid() ? NodeAt(parentIndex) : &root_;
  return static_cast<int>(parent->children.size());
}

int CAreaTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool CAreaTreeModel::hasChildren(const QModelIndex& parentIndex) const { return rowCount(parentIndex) > 0; }

QVariant CAreaTreeModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole) return {};
  const SNode* node = NodeAt(index);
  return node ? FromBytes(node->text) : QVariant();
}
