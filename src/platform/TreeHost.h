#pragma once
// The area tree as the core sees it: eight fixed section nodes at the root, and below them
// one node per area item carrying that item. Items keep the handle of their own node and the
// host that holds it, so that their operations can relabel, select, reorder and delete it.
// The editor implements it with its tree view; tests use CRecordingTreeHost.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CMUDitem;

// An opaque node handle; None is "no node".
enum class HTreeNode : std::uintptr_t { None = 0 };

// The section nodes, in their order at the root.
enum class ESection { Area, Helps, Mobiles, Objects, Resets, Rooms, Shops, Repairs, Count };

// Where a new node goes among its parent's children.
enum class ENodePlace { First, Last, After };

class CTreeHost {
 public:
  virtual ~CTreeHost() = default;

  virtual HTreeNode SectionNode(ESection section) const = 0;

  // Inserts a node with the text and the item as its data under parent (None: the root),
  // first, last, or right after the child `after`. Gives the new node's handle.
  virtual HTreeNode InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text,
                               ENodePlace place, HTreeNode after = HTreeNode::None) = 0;
  // Gives an existing node an item as its data (the Area section node and the header).
  virtual void SetNodeItem(HTreeNode node, CMUDitem* item) = 0;
  virtual void SetNodeText(HTreeNode node, const std::string& text) = 0;
  // Deletes the node with every node below it.
  virtual void DeleteNode(HTreeNode node) = 0;
  // Selects the node, which brings up the form of its item.
  virtual void SelectNode(HTreeNode node) = 0;

  // Puts the children of parent in the order of their texts, ignoring the case of A-Z.
  virtual void SortChildrenByText(HTreeNode parent) = 0;
  // Puts the children to which orderOf gives a number in ascending order of that number,
  // among the places those children hold; the other children keep their places.
  virtual void SortChildrenByOrder(
      HTreeNode parent, const std::function<std::optional<int>(const CMUDitem&)>& orderOf) = 0;

  // Brings the window that shows this tree to the front, unless it is the active one already.
  virtual void ActivateFrame() = 0;
};
