#pragma once
// The area tree as a Qt item model over the document: one small node per shown item, holding
// only the item pointer, its label and its place; the items themselves stay in the document.
// It is the node store of CTreeHost: handles are node addresses.
#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/TreeHost.h"

class CMUDitem;

class CAreaTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit CAreaTreeModel(QObject* parent = nullptr);
  ~CAreaTreeModel() override;

  // Deletes every node and puts the eight section nodes back. While filling, node
  // insertions send no signals; EndFill resets the views at once.
  void BeginFill();
  void EndFill();

  HTreeNode SectionNode(ESection section) const;
  HTreeNode InsertNode(HTreeNode parent, CMUDitem* item, const std::string& text, ENodePlace place,
                       HTreeNode after);
  void SetNodeItem(HTreeNode node, CMUDitem* item);
  void SetNodeText(HTreeNode node, const std::string& text);
  void DeleteNode(HTreeNode node);
  // Sorts the children that `moves` accepts (all without it) among the places they hold;
  // the others keep their places.
  using FNodeLess = std::function<bool(const CMUDitem*, const std::string&, const CMUDitem*, const std::string&)>;
  void SortChildren(HTreeNode parent, const FNodeLess& less,
                    const std::function<bool(const CMUDitem*)>& moves = {});

  QModelIndex IndexOf(HTreeNode node) const;
  HTreeNode NodeOf(const QModelIndex& index) const;
  CMUDitem* ItemOf(HTreeNode node) const;
  HTreeNode ParentOf(HTreeNode node) const;
  size_t NodeCount() const { return nodeCount_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

 private:
  struct SNode {
    CMUDitem* item = nullptr;
    std::string text;
    SNode* parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<SNode>> children;
  };
  static SNode* Node(HTreeNode handle) { return reinterpret_cast<SNode*>(handle); }
  static HTreeNode Handle(const SNode* node) { return static_cast<HTreeNode>(reinterpret_cast<std::uintptr_t>(node)); }
  SNode* NodeAt(const QModelIndex& index) const;
  static void Renumber(SNode& parent, size_t from);
  static size_t CountBelow(const SNode& node);

  SNode root_;
  SNode* sections_[static_cast<size_t>(ESection::Count)] = {};
  bool filling_ = false;
  size_t nodeCount_ = 0;
};
