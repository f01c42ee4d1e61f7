#pragma once
// The item types whose values the area formats read and write, and objects summarise, in a way
// of their own, and the object values that name spells in each form. One table, for both readers and both writers.
#include <cstdint>
#include <span>

#include "platform/AreaType.h"

enum EItemType : int32_t {
  kItemLight = 1,
  kItemScroll = 2,
  kItemWand = 3,
  kItemStaff = 4,
  kItemWeapon = 5,
  kItemArmour = 9,
  kItemPotion = 10,
  kItemContainer = 15,
  kItemDrinkContainer = 17,
  kItemFood = 19,
  kItemFountain = 25,
  kItemPill = 26,
  kItemSalve = 60,
};

// The indexes of the object values that hold spells for the item type in the form: SMAUG
// scrolls, potions and pills 1-3, wands and staves 3, salves 4 and 5; ROM scrolls, potions and
// pills 1-4, wands and staves 3. Empty for other types.
std::span<const int> SpellValueIndexes(EAreaType form, int32_t itemType);
