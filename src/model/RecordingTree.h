#pragma once
// The area tree kept in memory, for tests, benchmarks and headless tools: a second view of a
// document that follows only its notices (DocumentObserver.h), as the editor's tree does, and
// can be compared with a tree freshly built from the document. Labels are read when asked.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/AreaTree.h"
#include "model/DocumentObserver.h"

class CTarnwickDoc;

class CRecordingTree final : public CDocumentObserver {
 public:
  // Builds the tree from the document as it stands and follows it from then on.
  explicit CRecordingTree(CTarnwickDoc& doc);
  ~CRecordingTree() override;
  CRecordingTree(const CRecordingTree&) = delete;
  CRecordingTree& operator=(const CRecordingTree&) = delete;

  // Whether the tree has a row for the item (the header's is the Area row).
  bool Shows(const CMUDitem& item) const { return nodes_.count(&item) != 0; }
  // The items under a section, or under an item, in row order.
  std::vector<CMUDitem*> SectionItems(ESection section) const;
  std::vector<CMUDitem*> Children(const CMUDitem& item) const;
  // Their labels.
  std::vector<std::string> SectionTexts(ESection section) const;
  std::vector<std::string> ChildTexts(const CMUDitem& item) const;
  // The item on the Area row; none without a header.
  CMUDitem* AreaItem() const { return sections_[0]->item; }
  // Every row, sections included.
  size_t NodeCount() const { return nodes_.size() + kSectionCount - (AreaItem() ? 1 : 0); }
  // Every row as a line of its label, indented by two blanks per level.
  std::string Outline() const;
  // Every item row in tree order with its depth: equal for two trees that show the same items
  // in the same places.
  std::vector<std::pair<const CMUDitem*, int>> Rows() const;

  // What the document asked the windows to show, in order.
  std::vector<CMUDitem*> shownItems;
  std::vector<ESection> shownSections;
  // How many changes were completed (ChangesDone).
  int changesDone = 0;

 private:
  struct SNode {
    CMUDitem* item = nullptr;
    SNode* parent = nullptr;
    std::vector<std::unique_ptr<SNode>> children;
  };

  void ItemInserted(CMUDitem& item, const CMUDitem* previous) override;
  void ItemAboutToBeRemoved(CMUDitem& item) override;
  void ItemMoved(CMUDitem& item, const CMUDitem* previous) override;
  void AreaReplaced() override;
  void ChangesDone() override { ++changesDone; }
  void ShowItemRequested(CMUDitem& item) override { shownItems.push_back(&item); }
  void ShowSectionRequested(ESection section) override { shownSections.push_back(section); }

  void Build();
  std::unique_ptr<SNode> MakeNode(CMUDitem& item, SNode& parent);
  void Forget(const SNode& node);
  SNode* NodeOf(const CMUDitem* item) const;
  SNode* ParentNodeOf(const CMUDitem& item) const;
  // Where the item goes among its parent's rows: after `previous`, else after the last of the
  // parent's children shown before it in tree order (first when none).
  size_t RowFor(const CMUDitem& item, const CMUDitem* previous, const SNode& parent) const;
  static size_t RowOf(const SNode& node);
  static std::vector<std::string> Texts(const SNode& parent);
  static std::vector<CMUDitem*> Items(const SNode& parent);
  void AppendRows(const SNode& node, int depth, std::vector<std::pair<const CMUDitem*, int>>& rows) const;

  CTarnwickDoc& doc_;
  std::array<std::unique_ptr<SNode>, kSectionCount> sections_;
  std::unordered_map<const CMUDitem*, SNode*> nodes_;
};
