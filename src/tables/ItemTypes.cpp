/*
 * Maps an item type and server form to the object values that hold spells, through one constant
 * table searched from the top.
 */
#include "tables/ItemTypes.h"

namespace {

struct SSpellValueRow {
  int32_t itemType;
  std::span<const int> smaug;
  std::span<const int> rom;
};

constexpr int kValues1To3[] = {1, 2, 3};
constexpr int kValues1To4[] = {1, 2, 3, 4};
constexpr int kValue3[] = {3};
constexpr int kValues4And5[] = {4, 5};

// A salve's ROM span is empty, so under ROM it yields the same result as an unlisted type.
constexpr SSpellValueRow kSpellValueRows[] = {
    {kItemScroll, kValues1To3, kValues1To4}, {kItemPotion, kValues1To3, kValues1To4},
    {kItemPill, kValues1To3, kValues1To4},   {kItemWand, kValue3, kValue3},
    {kItemStaff, kValue3, kValue3},          {kItemSalve, kValues4And5, {}},
};

}  // namespace

std::span<const int> SpellValueIndexes(EAreaType form, int32_t itemType) {
  for (const SSpellValueRow& row : kSpellValueRows)
    if (row.itemType == itemType) return form == EAreaType::Rom ? row.rom : row.smaug;
  return {};
}
