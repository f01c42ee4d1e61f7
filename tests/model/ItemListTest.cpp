// The lists that own a document's items: items keep their place in memory and every iterator
// to them through moves between lists, sizes follow each move, and ownership leaves a list
// only when asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "model/Help.h"
#include "model/TarnwickDoc.h"

namespace {

// Runs moves, removals and sorting on small lists of help items and compares the outcome as one
// string of keywords. Add fills a list and Keywords reads it back in both directions, so a text
// comparison also checks the links. The fixture's single document serves as constructor argument
// for the items, whichever list holds them.
class ItemListTest : public ::testing::Test {
 protected:
  CHelp& Add(ItemList<CHelp>& list, const std::string& keywords, int32_t level = 1) {
    auto help = std::make_unique<CHelp>(doc_);
    help->keywords = keywords;
    help->level = level;
    return *list.push_back(std::move(help));
  }

  // Each keyword is followed by a space, so items a and c give "a c ". The backward walk puts each
  // keyword in front to get the same text; a mismatch is reported, but the forward text is still
  // returned.
  static std::string Keywords(const ItemList<CHelp>& list) {
    std::string all;
    for (const auto& help : list) all += help->keywords + " ";
    std::string backwards;
    for (auto it = list.end(); it != list.begin();) backwards = (*--it)->keywords + " " + backwards;
    EXPECT_EQ(all, backwards) << "the links back agree with the links forward";
    return all;
  }

  // Must stay declared before doc_, which is constructed from it and destroyed first.
  CHeadlessWorkspace workspace_;
  CTarnwickDoc doc_{workspace_};
};

TEST_F(ItemListTest, SpliceMovesTheItemItselfAndKeepsItsIterator) {
  ItemList<CHelp> list;
  ItemList<CHelp> holder;
  CHelp& a = Add(list, "a");
  Add(list, "b");
  Add(list, "c");
  auto at = std::next(list.begin());
  CHelp* b = at->get();

  holder.splice(holder.end(), list, at);
  EXPECT_EQ(Keywords(list), "a c ");
  EXPECT_EQ(Keywords(holder), "b ");
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(holder.size(), 1u);
  EXPECT_EQ(at->get(), b);

  // The iterator taken from list now names an item in holder, so holder is the source here.
  list.splice(list.begin(), holder, at);  // back in, in front
  EXPECT_EQ(Keywords(list), "b a c ");
  EXPECT_TRUE(holder.empty());
  // From "b a c " the first item, b, goes behind c, giving "a c b ".
  list.splice(list.end(), list, list.begin());  // within one list
  EXPECT_EQ(Keywords(list), "a c b ");
  EXPECT_EQ(list.front().get(), &a);
  EXPECT_EQ(list.back().get(), b);
}

TEST_F(ItemListTest, OwnershipLeavesOnlyThroughTakeAndAMoveTakesEveryItem) {
  ItemList<CHelp> list;
  Add(list, "a");
  Add(list, "b");
  std::unique_ptr<CHelp> taken = list.Take(list.begin());
  EXPECT_EQ(taken->keywords, "a");
  EXPECT_EQ(Keywords(list), "b ");
  list.insert(list.end(), std::move(taken));
  EXPECT_EQ(Keywords(list), "b a ");

  ItemList<CHelp> moved(std::move(list));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Keywords(moved), "b a ");
  Add(list, "c");  // the emptied list still works
  // The target still holds c; the assignment replaces it rather than appending to it.
  list = std::move(moved);
  EXPECT_EQ(Keywords(list), "b a ");
  // Erasing b returns the iterator to the item after it, a.
  EXPECT_EQ(list.erase(list.begin())->get()->keywords, "a");
  list.clear();
  EXPECT_EQ(list.begin(), list.end());
}

TEST_F(ItemListTest, SortKeepsTheOrderOfEquals) {
  ItemList<CHelp> list;
  for (auto [keywords, level] : std::vector<std::pair<const char*, int32_t>>{{"d", 2}, {"a", 1}, {"e", 2}, {"b", 1}, {"c", 0}})
    Add(list, keywords, level);
  // Compares levels only, so a stays before b and d before e, as they were added.
  list.sort([](const auto& x, const auto& y) { return x->level < y->level; });
  EXPECT_EQ(Keywords(list), "c a b d e ");
  EXPECT_EQ(list.size(), 5u);
}

}  // namespace
