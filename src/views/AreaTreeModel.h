#pragma once
// The area tree as a Qt item model over the document: one small node per item the tree has
// reached, holding only the item, its place and the vnum it was last seen with; the items
// themselves stay in the document. A node's children are made from the document the first
// time anyone asks for them (a row expanded, an item selected or looked up), and labels are
// made when a row is shown, so opening a large area costs the eight section rows. The model
// follows the document's notices (DocumentObserver.h) with the matching begin/end signals, so
// the tree stays in step with every edit, undo and redo whoever makes it.
#include <QAbstractItemModel>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/DocumentObserver.h"
#include "model/VnumKind.h"

class CMUDitem;
class CTarnwickDoc;

class CAreaTreeModel : public QAbstractItemModel, private CDocumentObserver {
  Q_OBJECT

 public:
  CAreaTreeModel(CTarnwickDoc& doc, QObject* parent = nullptr);
  ~CAreaTreeModel() override;

  // Builds the tree afresh from the document (a model reset).
  void Rebuild();

  QModelIndex SectionIndex(ESection section) const;
  // The row of the item; invalid when the tree does not show it. The header's is the Area row.
  // Makes the rows on the way to it.
  QModelIndex IndexOf(const CMUDitem* item) const;
  // The item of a row; none for a section row (the Area row carries the header).
  CMUDitem* ItemAt(const QModelIndex& index) const;
  // The section of a section row; none for the other rows.
  std::optional<ESection> SectionAt(const QModelIndex& index) const;
  // The nodes made so far, the sections' included.
  size_t NodeCount() const { return nodeCount_; }
  // While a form edits the item, its row may read what the form holds (the reset form's
  // numbers as they are typed); none puts the item's own summary back.
  void SetLabelPreview(const CMUDitem* item, std::optional<std::string> label);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

 private:
  struct SNode {
    CMUDitem* item = nullptr;
    SNode* parent = nullptr;
    int row = 0;
    std::optional<int32_t> vnum;  // a mobile's, object's or room's, as last seen
    bool filled = false;          // children made from the document
    std::vector<std::unique_ptr<SNode>> children;
  };

  // CDocumentObserver
  void ItemInserted(CMUDitem& item, const CMUDitem* previous) override;
  void ItemAboutToBeRemoved(CMUDitem& item) override;
  void ItemChanged(CMUDitem& item) override;
  void ItemMoved(CMUDitem& item, const CMUDitem* previous) override;
  void AreaReplaced() override;
  void ChangesDone() override;

  SNode* NodeAt(const QModelIndex& index) const;
  QModelIndex IndexOfNode(const SNode* node) const;
  // The item's node if it has been made; NodeReached makes it (and its ancestors' rows).
  SNode* NodeOf(const CMUDitem* item) const;
  SNode* NodeReached(const CMUDitem* item) const;
  // The node under which the item's row stands, when made; none when the tree shows no such place.
  SNode* ParentNodeOf(const CMUDitem& item) const;
  // The node's children, made from the document on first use; `skipping` is left out (an
  // item whose insertion is about to be announced).
  const std::vector<std::unique_ptr<SNode>>& Children(SNode& node) const;
  void Fill(SNode& node, const CMUDitem* skipping = nullptr) const;
  size_t RowsInDocument(const SNode& node) const;
  bool HasRowsInDocument(const SNode& node) const;
  // Before a notice of the item coming (inserted) or going under the parent: whether the
  // parent's rows are to follow it. Rows not yet made stay unmade unless the parent gains its
  // first row or loses its last, which views see; then they are made, without an item coming.
  bool FillForNotice(SNode& parent, const CMUDitem& item, bool inserted);
  // Where the item goes among its parent's rows: after `previous` when that has a row there,
  // else after the last of the parent's children shown before it in tree order (first when
  // none). `skipping` is left out of the count (a row being moved).
  int RowFor(const CMUDitem& item, const CMUDitem* previous, const SNode& parent, const SNode* skipping) const;
  // A node for the item, unlinked, its children not yet made; every node is listed in nodes_.
  std::unique_ptr<SNode> MakeNode(CMUDitem& item, SNode& parent) const;
  void Forget(const SNode& node);
  static void Renumber(SNode& parent, size_t from);
  // Labels that name a mobile, object or room follow it: its vnums (as last seen) are noted
  // now and the rows that name them are refreshed when the change is done.
  void NoteNamed(const CMUDitem& item, std::optional<int32_t> vnum);
  // Every row made so far reads afresh (after a change whose old vnum is unknown).
  void RefreshAllRows(const SNode& parent);

  CTarnwickDoc& doc_;
  // Rows are made on first use, from const queries too: the nodes are a cache of the document.
  mutable SNode root_;
  std::array<SNode*, kSectionCount> sections_{};
  mutable std::unordered_map<const CMUDitem*, SNode*> nodes_;
  mutable size_t nodeCount_ = 0;
  std::set<std::pair<EVnumKind, int32_t>> named_;
  bool namedUnknown_ = false;  // an item without a node changed: what named it is unknown
  const CMUDitem* previewItem_ = nullptr;
  std::string previewLabel_;
};
