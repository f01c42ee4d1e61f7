/*
 * Mirrors the document as a tree of nodes under a fixed set of section nodes, built once in full
 * and then kept in step by the document's notices. The sections own their nodes through unique
 * pointers, and nodes_ maps each shown item to its node, so the two must change together. Insert
 * and move notices share RowFor to find the place among the siblings. The reading methods walk the
 * nodes and ask the items for their labels at that moment.
 */
#include "model/RecordingTree.h"

#include <algorithm>

#include "model/TarnwickDoc.h"

CRecordingTree::CRecordingTree(CTarnwickDoc& doc) : doc_(doc) {
  Build();
  doc_.AddObserver(*this);
}

// Uses the document, which must therefore outlive the tree.
CRecordingTree::~CRecordingTree() { doc_.RemoveObserver(*this); }

void CRecordingTree::Build() {
  // The map goes first, as replacing the sections below destroys the nodes it points to.
  nodes_.clear();
  for (auto& section : sections_) section = std::make_unique<SNode>();
  if (doc_.areaHeader) {
    sections_[0]->item = doc_.areaHeader.get();
    nodes_[doc_.areaHeader.get()] = sections_[0].get();
  }
  // Section 0 is the Area row: it holds the header itself, not a list of children, so the loop
  // starts at 1.
  for (size_t i = 1; i < kSectionCount; ++i) {
    SNode& section = *sections_[i];
    ForEachInSection(doc_, static_cast<ESection>(i),
                     [this, &section](CMUDitem& item) { section.children.push_back(MakeNode(item, section)); });
  }
}

std::unique_ptr<CRecordingTree::SNode> CRecordingTree::MakeNode(CMUDitem& item, SNode& parent) {
  auto node = std::make_unique<SNode>();
  node->item = &item;
  node->parent = &parent;
  // The plain pointer stays valid when the node is moved into its parent's children or those are
  // reordered, because the node itself stays where it was allocated.
  nodes_[&item] = node.get();
  ForEachChild(item, [this, &node](CMUDitem& child) { node->children.push_back(MakeNode(child, *node)); });
  return node;
}

void CRecordingTree::Forget(const SNode& node) {
  for (const auto& child : node.children) Forget(*child);
  nodes_.erase(node.item);
}

CRecordingTree::SNode* CRecordingTree::NodeOf(const CMUDitem* item) const {
  auto found = nodes_.find(item);
  return found == nodes_.end() ? nullptr : found->second;
}

CRecordingTree::SNode* CRecordingTree::ParentNodeOf(const CMUDitem& item) const {
  if (item.parentItem) return NodeOf(item.parentItem);
  std::optional<ESection> section = SectionOf(item.viewClass);
  return section ? sections_[static_cast<size_t>(*section)].get() : nullptr;
}

size_t CRecordingTree::RowOf(const SNode& node) {
  const auto& siblings = node.parent->children;
  auto at = std::find_if(siblings.begin(), siblings.end(), [&node](const auto& sibling) { return sibling.get() == &node; });
  return static_cast<size_t>(at - siblings.begin());
}

size_t CRecordingTree::RowFor(const CMUDitem& item, const CMUDitem* previous, const SNode& parent) const {
  // Looks the previous item up in the rows as they are now; one that is null, not shown or under
  // another parent falls through to the search below.
  if (const SNode* before = NodeOf(previous); before && before->parent == &parent) return RowOf(*before) + 1;
  if (!item.parentItem) return 0;
  size_t row = 0;
  bool reached = false;
  ForEachChild(*item.parentItem, [&](CMUDitem& sibling) {
    // Set before the test on the next line, so the item's own row is never counted. With children
    // A, B, C and B being placed, the walk stops updating at B and the row is that of A plus 1.
    if (&sibling == &item) reached = true;
    if (const SNode* node = NodeOf(&sibling); !reached && node && node->parent == &parent) row = RowOf(*node) + 1;
  });
  return row;
}

void CRecordingTree::ItemInserted(CMUDitem& item, const CMUDitem* previous) {
  if (item.viewClass == EItemView::Area) {
    sections_[0]->item = &item;
    nodes_[&item] = sections_[0].get();
    return;
  }
  SNode* parent = ParentNodeOf(item);
  // An item already shown is skipped, so it cannot get two rows. One that is new brings its
  // children along through MakeNode.
  if (!parent || NodeOf(&item)) return;
  size_t row = RowFor(item, previous, *parent);
  auto node = MakeNode(item, *parent);
  parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(row), std::move(node));
}

void CRecordingTree::ItemAboutToBeRemoved(CMUDitem& item) {
  SNode* node = NodeOf(&item);
  if (!node) return;
  if (item.viewClass == EItemView::Area) {
    // The Area row stays, just without an item, ready for a later header.
    node->item = nullptr;
    nodes_.erase(&item);
    return;
  }
  // Must come before the erase, which destroys the nodes this walks.
  Forget(*node);
  auto& siblings = node->parent->children;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(RowOf(*node)));
}

void CRecordingTree::ItemMoved(CMUDitem& item, const CMUDitem* previous) {
  SNode* node = NodeOf(&item);
  if (!node || !node->parent) return;
  SNode& parent = *node->parent;
  auto& siblings = parent.children;
  auto at = siblings.begin() + static_cast<std::ptrdiff_t>(RowOf(*node));
  std::unique_ptr<SNode> moving = std::move(*at);
  // Taken out before the new row is worked out, so the row fits the shortened list. Moving A after
  // C in A, B, C, D leaves B, C, D, where C is in row 1; inserting at 2 gives B, C, A, D.
  siblings.erase(at);
  size_t row = RowFor(item, previous, parent);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(row), std::move(moving));
}

void CRecordingTree::AreaReplaced() { Build(); }

std::vector<CMUDitem*> CRecordingTree::Items(const SNode& parent) {
  std::vector<CMUDitem*> items;
  for (const auto& child : parent.children) items.push_back(child->item);
  return items;
}

std::vector<std::string> CRecordingTree::Texts(const SNode& parent) {
  std::vector<std::string> texts;
  for (const auto& child : parent.children) texts.push_back(child->item->GetSummary());
  return texts;
}

std::vector<CMUDitem*> CRecordingTree::SectionItems(ESection section) const {
  return Items(*sections_[static_cast<size_t>(section)]);
}

std::vector<CMUDitem*> CRecordingTree::Children(const CMUDitem& item) const {
  const SNode* node = NodeOf(&item);
  return node ? Items(*node) : std::vector<CMUDitem*>{};
}

std::vector<std::string> CRecordingTree::SectionTexts(ESection section) const {
  return Texts(*sections_[static_cast<size_t>(section)]);
}

std::vector<std::string> CRecordingTree::ChildTexts(const CMUDitem& item) const {
  const SNode* node = NodeOf(&item);
  return node ? Texts(*node) : std::vector<std::string>{};
}

void CRecordingTree::AppendRows(const SNode& node, int depth, std::vector<std::pair<const CMUDitem*, int>>& rows) const {
  for (const auto& child : node.children) {
    rows.emplace_back(child->item, depth);
    AppendRows(*child, depth + 1, rows);
  }
}

std::vector<std::pair<const CMUDitem*, int>> CRecordingTree::Rows() const {
  std::vector<std::pair<const CMUDitem*, int>> rows;
  for (const auto& section : sections_) {
    rows.emplace_back(section->item, 0);
    AppendRows(*section, 1, rows);
  }
  return rows;
}

std::string CRecordingTree::Outline() const {
  std::string out;
  size_t section = 0;
  for (const auto& [item, depth] : Rows()) {
    // Depth 0 marks a section row, whose item may be null, so its title comes from a running count
    // of sections instead.
    std::string label = depth == 0 ? SectionTitle(static_cast<ESection>(section++)) : item->GetSummary();
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + label + "\n";
  }
  return out;
}
