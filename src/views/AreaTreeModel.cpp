/*
 * Serves the document's items to Qt views as a tree of nodes that are made level by level, when a
 * query or a notice needs them. Queries reach a node through the pointer in its index, while
 * notices find it by item through nodes_, so both must be kept in step with the children lists.
 * Insertions, removals and moves change the nodes between Qt's matching begin and end calls. Vnums
 * touched along the way gather in named_ until ChangesDone refreshes the rows whose labels name
 * them.
 */
#include "views/AreaTreeModel.h"

#include <algorithm>
#include <utility>

#include "model/EditSupport.h"
#include "model/References.h"
#include "model/TarnwickDoc.h"
#include "views/ViewText.h"

CAreaTreeModel::CAreaTreeModel(CTarnwickDoc& doc, QObject* parent) : QAbstractItemModel(parent), doc_(doc) {
  Rebuild();
  doc_.AddObserver(*this);
}

CAreaTreeModel::~CAreaTreeModel() { doc_.RemoveObserver(*this); }

// The lookup tables hold raw pointers into the tree, so they are emptied and sections_ refilled
// within the same reset that destroys the old nodes.
void CAreaTreeModel::Rebuild() {
  beginResetModel();
  root_.children.clear();
  nodes_.clear();
  named_.clear();
  namedUnknown_ = false;
  nodeCount_ = 0;
  for (size_t i = 0; i < kSectionCount; ++i) {
    auto section = std::make_unique<SNode>();
    section->parent = &root_;
    // A section's row doubles as its ESection value; Fill, SectionAt and data cast it back.
    section->row = static_cast<int>(i);
    sections_[i] = section.get();
    root_.children.push_back(std::move(section));
    ++nodeCount_;
  }
  if (doc_.areaHeader) {
    sections_[static_cast<size_t>(ESection::Area)]->item = doc_.areaHeader.get();
    nodes_[doc_.areaHeader.get()] = sections_[static_cast<size_t>(ESection::Area)];
  }
  // The Area row carries the header and has no rows under it.
  sections_[static_cast<size_t>(ESection::Area)]->filled = true;
  endResetModel();
}

// The row stays 0 until the caller has placed the node and called Renumber.
std::unique_ptr<CAreaTreeModel::SNode> CAreaTreeModel::MakeNode(CMUDitem& item, SNode& parent) const {
  auto node = std::make_unique<SNode>();
  node->item = &item;
  node->parent = &parent;
  node->vnum = OwnVnum(item);
  nodes_[&item] = node.get();
  ++nodeCount_;
  return node;
}

// Emits no row signals, so it must run before views have been told of rows under the node.
void CAreaTreeModel::Fill(SNode& node, const CMUDitem* skipping) const {
  if (node.filled) return;
  node.filled = true;
  auto add = [this, &node, skipping](CMUDitem& child) {
    if (&child != skipping) node.children.push_back(MakeNode(child, node));
  };
  if (node.parent == &root_) {
    const auto section = static_cast<ESection>(node.row);
    node.children.reserve(SectionSize(doc_, section));
    ForEachInSection(doc_, section, add);
  } else {
    ForEachChild(*node.item, add);
  }
  Renumber(node, 0);
}

const std::vector<std::unique_ptr<CAreaTreeModel::SNode>>& CAreaTreeModel::Children(SNode& node) const {
  Fill(node);
  return node.children;
}

size_t CAreaTreeModel::RowsInDocument(const SNode& node) const {
  if (node.parent == &root_) return SectionSize(doc_, static_cast<ESection>(node.row));
  size_t rows = 0;
  ForEachChild(*node.item, [&rows](CMUDitem&) { ++rows; });
  return rows;
}

// Made rows win over the document's count because, during an insertion notice, the document may
// already hold an item whose row has not been announced.
bool CAreaTreeModel::HasRowsInDocument(const SNode& node) const {
  return node.filled ? !node.children.empty() : RowsInDocument(node) > 0;
}

bool CAreaTreeModel::FillForNotice(SNode& parent, const CMUDitem& item, bool inserted) {
  if (!parent.filled) {
    // Views have seen no rows under it, only whether it has any: that answer alone may change.
    if (RowsInDocument(parent) != 1) return false;
    Fill(parent, inserted ? &item : nullptr);
  }
  return true;
}

// Must run before the node is destroyed, or nodes_ would keep dangling pointers to the whole
// subtree.
void CAreaTreeModel::Forget(const SNode& node) {
  for (const auto& child : node.children) Forget(*child);
  nodes_.erase(node.item);
  if (node.item == previewItem_) previewItem_ = nullptr;
  --nodeCount_;
}

void CAreaTreeModel::RefreshAllRows(const SNode& parent) {
  if (parent.children.empty()) return;
  const QModelIndex parentIndex = IndexOfNode(&parent);
  emit dataChanged(index(0, 0, parentIndex), index(static_cast<int>(parent.children.size()) - 1, 0, parentIndex),
                   {Qt::DisplayRole});
  // Walks the children already there instead of calling Children(), so a refresh does not make
  // rows further down.
  for (const auto& child : parent.children) RefreshAllRows(*child);
}

// Indexes take their row from the node, so this has to follow every change to a children list and
// come before the end signal.
void CAreaTreeModel::Renumber(SNode& parent, size_t from) {
  for (size_t i = from; i < parent.children.size(); ++i) parent.children[i]->row = static_cast<int>(i);
}

CAreaTreeModel::SNode* CAreaTreeModel::NodeOf(const CMUDitem* item) const {
  auto found = nodes_.find(item);
  return found == nodes_.end() ? nullptr : found->second;
}

// Climbs through the parent items to a node that exists or to a section, then fills one level per
// step on the way back down. Siblings along that path get nodes too, but their own children do
// not.
CAreaTreeModel::SNode* CAreaTreeModel::NodeReached(const CMUDitem* item) const {
  if (!item) return nullptr;
  if (SNode* made = NodeOf(item)) return made;
  SNode* parent = nullptr;
  if (item->parentItem) {
    parent = NodeReached(item->parentItem);
  } else if (std::optional<ESection> section = SectionOf(item->viewClass)) {
    parent = sections_[static_cast<size_t>(*section)];
  }
  // A parent whose rows are made already does not list the item: the tree does not show it.
  if (!parent || parent->filled) return nullptr;
  Fill(*parent);
  return NodeOf(item);
}

// Looks up without making anything, so a notice about a part of the tree nobody has opened leaves
// it unmade.
CAreaTreeModel::SNode* CAreaTreeModel::ParentNodeOf(const CMUDitem& item) const {
  if (item.parentItem) return NodeOf(item.parentItem);
  std::optional<ESection> section = SectionOf(item.viewClass);
  return section ? sections_[static_cast<size_t>(*section)] : nullptr;
}

int CAreaTreeModel::RowFor(const CMUDitem& item, const CMUDitem* previous, const SNode& parent,
                           const SNode* skipping) const {
  auto shown = [&parent, skipping](const SNode* node) { return node && node != skipping && node->parent == &parent; };
  // Rows are counted as if the moving one were already taken out: with the moving row at 1, a node
  // at row 3 counts as 2.
  auto rowOf = [skipping](const SNode& node) { return skipping && skipping->row < node.row ? node.row - 1 : node.row; };
  if (const SNode* before = NodeOf(previous); shown(before)) return rowOf(*before) + 1;
  // Without a usable predecessor, an item directly in a section goes to the top.
  if (!item.parentItem) return 0;
  // The first of its list: after the children of the kinds the tree shows before it.
  int row = 0;
  bool reached = false;
  // The visit cannot be cut short, so `reached` makes it ignore the siblings from the item onward.
  // If the last shown sibling before it is at row 1, the item gets row 2.
  ForEachChild(*item.parentItem, [&](CMUDitem& sibling) {
    if (&sibling == &item) reached = true;
    if (const SNode* node = NodeOf(&sibling); !reached && shown(node)) row = rowOf(*node) + 1;
  });
  return row;
}

QModelIndex CAreaTreeModel::IndexOfNode(const SNode* node) const {
  if (!node || node == &root_) return {};
  // The raw pointer stays valid while the node lives: children are held by unique_ptr, so a
  // growing vector moves the pointers and not the nodes.
  return createIndex(node->row, 0, node);
}

void CAreaTreeModel::NoteNamed(const CMUDitem& item, std::optional<int32_t> vnum) {
  if (!vnum) return;
  if (std::optional<EVnumKind> kind = VnumKindOf(item.viewClass)) named_.emplace(*kind, *vnum);
}

// Notices ---------------------------------------------------------------------------------

void CAreaTreeModel::ItemInserted(CMUDitem& item, const CMUDitem* previous) {
  // The header shares the permanent Area row, so its arrival is a data change and not a new row.
  if (item.viewClass == EItemView::Area) {
    SNode* area = sections_[static_cast<size_t>(ESection::Area)];
    area->item = &item;
    nodes_[&item] = area;
    QModelIndex row = IndexOfNode(area);
    emit dataChanged(row, row);
    return;
  }
  SNode* parent = ParentNodeOf(item);
  // With no place in the tree, rows still unmade, or a node already there, no row is announced.
  // The vnum is noted all the same, since visible labels elsewhere may name the item.
  if (!parent || !FillForNotice(*parent, item, true) || NodeOf(&item)) {
    NoteNamed(item, OwnVnum(item));
    return;
  }
  int row = RowFor(item, previous, *parent, nullptr);
  beginInsertRows(IndexOfNode(parent), row, row);
  auto node = MakeNode(item, *parent);
  NoteNamed(item, node->vnum);
  parent->children.insert(parent->children.begin() + row, std::move(node));
  Renumber(*parent, static_cast<size_t>(row));
  endInsertRows();
}

void CAreaTreeModel::ItemAboutToBeRemoved(CMUDitem& item) {
  SNode* parent = item.viewClass == EItemView::Area ? nullptr : ParentNodeOf(item);
  // Filling may have just made the node, so the lookup has to come after it.
  SNode* node = !parent || FillForNotice(*parent, item, false) ? NodeOf(&item) : nullptr;
  if (!node) {
    NoteNamed(item, OwnVnum(item));
    return;
  }
  if (item.viewClass == EItemView::Area) {
    node->item = nullptr;
    nodes_.erase(&item);
    QModelIndex row = IndexOfNode(node);
    emit dataChanged(row, row);
    return;
  }
  NoteNamed(item, node->vnum);
  SNode& from = *node->parent;
  // Row and parent are taken out first because the erase below destroys the node.
  int row = node->row;
  beginRemoveRows(IndexOfNode(&from), row, row);
  Forget(*node);
  from.children.erase(from.children.begin() + row);
  Renumber(from, static_cast<size_t>(row));
  endRemoveRows();
}

void CAreaTreeModel::ItemChanged(CMUDitem& item) {
  SNode* node = NodeOf(&item);
  if (!node) {
    // No row shows it, but rows that named its old vnum may: which that was is not known.
    if (OwnVnum(item)) namedUnknown_ = true;
    return;
  }
  // Noted before and after the update, because labels naming either number may change: going from
  // 3001 to 3005 affects rows that name 3001 as well as those that name 3005.
  NoteNamed(item, node->vnum);
  node->vnum = OwnVnum(item);
  NoteNamed(item, node->vnum);
  QModelIndex row = IndexOfNode(node);
  emit dataChanged(row, row, {Qt::DisplayRole});
}

void CAreaTreeModel::ItemMoved(CMUDitem& item, const CMUDitem* previous) {
  SNode* node = NodeOf(&item);
  if (!node || node->parent == &root_) return;
  SNode& parent = *node->parent;
  const int from = node->row;
  const int to = RowFor(item, previous, parent, node);
  if (to != from) {
    // Qt names the destination by the row it goes before, counted before the move.
    QModelIndex parentIndex = IndexOfNode(&parent);
    // Moving the first of three rows to the end gives from 0 and to 2, the place after removal; Qt
    // wants 3, the row before which it lands in the old count.
    beginMoveRows(parentIndex, from, from, parentIndex, to > from ? to + 1 : to);
    // The same node is carried over, so its subtree and the pointers held in indexes and nodes_
    // survive the move.
    std::unique_ptr<SNode> moving = std::move(parent.children[static_cast<size_t>(from)]);
    parent.children.erase(parent.children.begin() + from);
    parent.children.insert(parent.children.begin() + to, std::move(moving));
    Renumber(parent, static_cast<size_t>(std::min(from, to)));
    endMoveRows();
  }
  // Runs even when the row stays where it was, so the label is refreshed either way.
  ItemChanged(item);
}

void CAreaTreeModel::AreaReplaced() {
  // Every label may read differently; rows are rebuilt in the lists' new order.
  Rebuild();
}

void CAreaTreeModel::ChangesDone() {
  // The full refresh covers whatever was noted, so the gathered vnums are dropped.
  if (std::exchange(namedUnknown_, false)) {
    named_.clear();
    RefreshAllRows(root_);
    return;
  }
  if (named_.empty()) return;
  // The set is taken into a local so that named_ is empty and ready for new notes while the
  // signals below are handled; clear() is needed because a moved-from set has no guaranteed
  // content.
  std::set<std::pair<EVnumKind, int32_t>> named = std::move(named_);
  named_.clear();
  ForEachItemNaming(
      doc_, [&named](EVnumKind kind, int32_t vnum) { return named.count({kind, vnum}) != 0; },
      [this](CMUDitem& item) {
        // NodeOf gives null for an item without a row, which becomes an invalid index; IndexOf
        // would make the rows just to refresh them.
        QModelIndex row = IndexOfNode(NodeOf(&item));
        if (row.isValid()) emit dataChanged(row, row, {Qt::DisplayRole});
      });
}

// Queries ---------------------------------------------------------------------------------

QModelIndex CAreaTreeModel::SectionIndex(ESection section) const {
  return IndexOfNode(sections_[static_cast<size_t>(section)]);
}

QModelIndex CAreaTreeModel::IndexOf(const CMUDitem* item) const { return IndexOfNode(NodeReached(item)); }

CMUDitem* CAreaTreeModel::ItemAt(const QModelIndex& index) const {
  SNode* node = NodeAt(index);
  return node ? node->item : nullptr;
}

std::optional<ESection> CAreaTreeModel::SectionAt(const QModelIndex& index) const {
  SNode* node = NodeAt(index);
  if (!node || node->parent != &root_) return std::nullopt;
  return static_cast<ESection>(node->row);
}

void CAreaTreeModel::SetLabelPreview(const CMUDitem* item, std::optional<std::string> label) {
  const CMUDitem* before = previewItem_;
  // An item whose node has not been made gets no preview, and neither does a call without a label.
  previewItem_ = label && NodeOf(item) ? item : nullptr;
  previewLabel_ = label.value_or(std::string());
  // Both rows are refreshed: the former one returns to its own summary and the new one takes the
  // preview. A null entry yields an invalid index and is skipped.
  for (const CMUDitem* changed : {before, previewItem_}) {
    QModelIndex row = IndexOf(changed);
    if (row.isValid()) emit dataChanged(row, row, {Qt::DisplayRole});
  }
}

CAreaTreeModel::SNode* CAreaTreeModel::NodeAt(const QModelIndex& index) const {
  return index.isValid() ? static_cast<SNode*>(index.internalPointer()) : nullptr;
}

QModelIndex CAreaTreeModel::index(int row, int column, const QModelIndex& parentIndex) const {
  SNode* parent = parentIndex.isValid() ? NodeAt(parentIndex) : &root_;
  // Asking for an index makes the parent's rows if needed, so even this const query can grow the
  // node cache.
  const auto& children = Children(*parent);
  if (column != 0 || row < 0 || static_cast<size_t>(row) >= children.size()) return {};
  return createIndex(row, 0, children[static_cast<size_t>(row)].get());
}

QModelIndex CAreaTreeModel::parent(const QModelIndex& child) const {
  SNode* node = NodeAt(child);
  // A section's parent is the hidden root, for which IndexOfNode gives the invalid index that Qt
  // reads as top level.
  return node ? IndexOfNode(node->parent) : QModelIndex();
}

int CAreaTreeModel::rowCount(const QModelIndex& parentIndex) const {
  SNode* parent = parentIndex.isValid() ? NodeAt(parentIndex) : &root_;
  return static_cast<int>(Children(*parent).size());
}

int CAreaTreeModel::columnCount(const QModelIndex&) const { return 1; }

// Answered from the document, so that showing a row does not make the rows under it.
bool CAreaTreeModel::hasChildren(const QModelIndex& parentIndex) const {
  return parentIndex.isValid() ? HasRowsInDocument(*NodeAt(parentIndex)) : true;
}

QVariant CAreaTreeModel::data(const QModelIndex& index, int role) const {
  const SNode* node = NodeAt(index);
  if (role != Qt::DisplayRole || !node) return {};
  // Sections must be answered first: most carry no item, so their null would equal an unset
  // previewItem_ and their label would come out as the preview text.
  if (node->parent == &root_) return QString(SectionTitle(static_cast<ESection>(node->row)));
  if (node->item == previewItem_) return FromBytes(previewLabel_);
  return FromBytes(node->item->GetSummary());
}
