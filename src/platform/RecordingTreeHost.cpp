/*
 * Models the tree as a map from handle to node, where each node names its parent and lists its
 * children in display order; top-level nodes are listed in roots_ instead. The constructor inserts
 * the section nodes first. Insertion, deletion and sorting go through ChildList to reach the
 * sibling list they change. The parent link and the sibling list describe the same relation, so
 * both must change together.
 */
#include "platform/RecordingTreeHost.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/Text.h"

namespace {

// Must stay in the order of ESection, because SectionNode uses the enum value as an index; the
// assertion below checks only the count.
const char* const kSectionTexts[] = {"Area", "Helps", "Mobiles", "Objects",
                                     "Resets", "Rooms", "Shops", "Repairs"};
static_assert(std::size(kSectionTexts) == static_cast<size_t>(ESection::Count));

// Children returns a reference, so an unknown node needs a list that outlives the call.
const std::vector<HTreeNode> kNoChildren;

}  // namespace

CRecordingTreeHost::CRecordingTreeHost() {
  for (const char* text : kSectionTexts)
    sections_.push_back(InsertNode(HTreeNode::None, nullptr, text, ENodePlace::Last));
}

HTreeNode CRecordingTreeHost::SectionNode(ESection section) const {
  // ESection::Count or a deleted section gives None.
  size_t index = static_cast<size_t>(section);
  return index < sections_.size() && Exists(sections_[index]) ? sections_[index] : HTreeNode::None;
}

// Throws for an unknown parent, so callers check that it exists first. The reference survives
// later insertions into the map.
std::vector<HTreeNode>& CRecordingTreeHost::ChildList(HTreeNode parent) {
  return parent == HTreeNode::None ? roots_ : nodes_.at(parent).children;
}

HTreeNode CRecordingTreeHost::InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text,
                                         ENodePlace place, HTreeNode after) {
  if (parent != HTreeNode::None && !Exists(parent)) return HTreeNode::None;
  // Handles count up from 1 and are not reused, so None stays free and the handle of a deleted
  // node does not come to mean a newer one.
  HTreeNode node = static_cast<HTreeNode>(nextHandle_++);
  nodes_[node] = SNode{parent, item, text, {}};
  std::vector<HTreeNode>& siblings = ChildList(parent);
  auto position = siblings.end();
  if (place == ENodePlace::First) {
    position = siblings.begin();
  } else if (place == ENodePlace::After) {
    // An `after` that is not a child of this parent leaves the position at the end.
    auto found = std::find(siblings.begin(), siblings.end(), after);
    if (found != siblings.end()) position = found + 1;
  }
  siblings.insert(position, node);
  return node;
}

void CRecordingTreeHost::SetNodeItem(HTreeNode node, CMUDitem* item) {
  if (auto found = nodes_.find(node); found != nodes_.end()) found->second.item = item;
}

void CRecordingTreeHost::SetNodeText(HTreeNode node, const std::string& text) {
  if (auto found = nodes_.find(node); found != nodes_.end()) found->second.text = text;
}

// Children go first, while this node's entry still holds the list being walked. The parent's list
// is left alone, which is why DeleteNode unlinks the top node beforehand.
void CRecordingTreeHost::EraseSubtree(HTreeNode node) {
  for (HTreeNode child : nodes_.at(node).children) EraseSubtree(child);
  if (selected == node) selected = HTreeNode::None;
  nodes_.erase(node);
}

void CRecordingTreeHost::DeleteNode(HTreeNode node) {
  if (!Exists(node)) return;
  std::vector<HTreeNode>& siblings = ChildList(nodes_.at(node).parent);
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  EraseSubtree(node);
}

void CRecordingTreeHost::SelectNode(HTreeNode node) {
  if (!Exists(node)) return;
  selected = node;
  selections.push_back(node);
}

void CRecordingTreeHost::SortChildrenByText(HTreeNode parent) {
  if (parent != HTreeNode::None && !Exists(parent)) return;
  std::vector<HTreeNode>& children = ChildList(parent);
  std::stable_sort(children.begin(), children.end(), [this](HTreeNode a, HTreeNode b) {
    return CompareNoCase(nodes_.at(a).text, nodes_.at(b).text) < 0;
  });
}

void CRecordingTreeHost::SortChildrenByOrder(
    HTreeNode parent, const std::function<std::optional<int>(const CMUDitem&)>& orderOf) {
  if (parent != HTreeNode::None && !Exists(parent)) return;
  std::vector<HTreeNode>& children = ChildList(parent);
  // The indexes of the children that have a number, in ascending order; keyed holds their numbers
  // and handles. For children A (3), B (none), C (1), places is 0, 2 and the sorted keys are C, A,
  // so the result is C, B, A.
  std::vector<size_t> places;
  std::vector<std::pair<int, HTreeNode>> keyed;
  for (size_t i = 0; i < children.size(); ++i) {
    const CMUDitem* item = nodes_.at(children[i]).item;
    std::optional<int> order = item ? orderOf(*item) : std::nullopt;
    if (!order) continue;
    places.push_back(i);
    keyed.emplace_back(*order, children[i]);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < places.size(); ++i) children[places[i]] = keyed[i].second;
}

const std::vector<HTreeNode>& CRecordingTreeHost::Children(HTreeNode node) const {
  if (node == HTreeNode::None) return roots_;
  auto found = nodes_.find(node);
  return found == nodes_.end() ? kNoChildren : found->second.children;
}

std::vector<std::string> CRecordingTreeHost::ChildTexts(HTreeNode node) const {
  std::vector<std::string> texts;
  for (HTreeNode child : Children(node)) texts.push_back(Text(child));
  return texts;
}

std::string CRecordingTreeHost::Text(HTreeNode node) const {
  auto found = nodes_.find(node);
  return found == nodes_.end() ? std::string() : found->second.text;
}

CMUDitem* CRecordingTreeHost::Item(HTreeNode node) const {
  auto found = nodes_.find(node);
  return found == nodes_.end() ? nullptr : found->second.item;
}

HTreeNode CRecordingTreeHost::Parent(HTreeNode node) const {
  auto found = nodes_.find(node);
  return found == nodes_.end() ? HTreeNode::None : found->second.parent;
}

void CRecordingTreeHost::AppendOutline(HTreeNode node, int depth, std::string& out) const {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += Text(node);
  out += '\n';
  for (HTreeNode child : Children(node)) AppendOutline(child, depth + 1, out);
}

std::string CRecordingTreeHost::Outline(HTreeNode node) const {
  std::string out;
  // The starting node's own line is left out; its children begin at depth 0.
  if (node != HTreeNode::None) {
    for (HTreeNode child : Children(node)) AppendOutline(child, 0, out);
  } else {
    for (HTreeNode root : roots_) AppendOutline(root, 0, out);
  }
  return out;
}
