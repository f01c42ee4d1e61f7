#pragma once
// A tree host that keeps the tree in memory, for tests, benchmarks and headless tools: the
// eight section nodes exist from construction on, and every node can be inspected.
#include <map>
#include <string>
#include <vector>

#include "platform/TreeHost.h"

class CRecordingTreeHost : public CTreeHost {
 public:
  CRecordingTreeHost();

  HTreeNode SectionNode(ESection section) const override;
  HTreeNode InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text, ENodePlace place,
                       HTreeNode after = HTreeNode::None) override;
  void SetNodeItem(HTreeNode node, CMUDitem* item) override;
  void SetNodeText(HTreeNode node, const std::string& text) override;
  void DeleteNode(HTreeNode node) override;
  void SelectNode(HTreeNode node) override;
  void SortChildrenByText(HTreeNode parent) override;
  void SortChildrenByOrder(
      HTreeNode parent, const std::function<std::optional<int>(const CMUDitem&)>& orderOf) override;
  void ActivateFrame() override { ++activations; }

  // Inspection. Every query on a node that does not exist answers as for an empty node.
  bool Exists(HTreeNode node) const { return nodes_.count(node) != 0; }
  const std::vector<HTreeNode>& Children(HTreeNode node) const;  // None: the root nodes
  std::vector<std::string> ChildTexts(HTreeNode node) const;
  std::string Text(HTreeNode node) const;
  CMUDitem* Item(HTreeNode node) const;
  HTreeNode Parent(HTreeNode node) const;
  size_t NodeCount() const { return nodes_.size(); }
  // The subtree below node (None: the whole tree), one line per node, indented by two
  // blanks per level.
  std::string Outline(HTreeNode node = HTreeNode::None) const;

  HTreeNode selected = HTreeNode::None;
  std::vector<HTreeNode> selections;  // every SelectNode, in order
  int activations = 0;

 private:
  struct SNode {
    HTreeNode parent = HTreeNode::None;
    CMUDitem* item = nullptr;
    std::string text;
    std::vector<HTreeNode> children;
  };
  std::vector<HTreeNode>& ChildList(HTreeNode parent);
  void EraseSubtree(HTreeNode node);
  void AppendOutline(HTreeNode node, int depth, std::string& out) const;

  std::map<HTreeNode, SNode> nodes_;
  std::vector<HTreeNode> roots_;
  std::vector<HTreeNode> sections_;
  std::uintptr_t nextHandle_ = 1;
};
