// Which form fields a save spell-checks: the field's own option, with spell checking enabled
// and "check when viewing item" on.
#include <gtest/gtest.h>

#include "analysis/FieldSpelling.h"

TEST(FieldSpellingTest, FormChecksTheFieldsItsOptionsSelect) {
  const uint32_t on = kSpellEnabled | kSpellWhenViewingItem;
  struct SCase {
    uint32_t options;
    EItemView kind;
    const char* field;
    bool checked;
  };
  const SCase cases[] = {
      {on | kSpellMobileDescription, EItemView::Mobile, "description", true},
      {on | kSpellMobileDescription, EItemView::Mobile, "name", false},
      {kSpellWhenViewingItem | kSpellMobileDescription, EItemView::Mobile, "description", false},
      {kSpellEnabled | kSpellMobileDescription, EItemView::Mobile, "description", false},
      {on | kSpellRoomName, EItemView::Room, "name", true},
      {on | kSpellExtraDescriptions, EItemView::ObjectExtraDescription, "description", true},
      {on | kSpellHelpText, EItemView::Help, "text", true},
      {on | kSpellObjectAction, EItemView::Object, "actionDescription", true},
      // The exit's description is checked by the Edit dialog only; a number never.
      {on | kSpellExitDescriptions, EItemView::RoomExit, "description", false},
      {~0u, EItemView::Mobile, "level", false},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(FormChecksSpelling(c.options, c.kind, c.field), c.checked) << c.field << " " << c.options;
  EXPECT_EQ(FieldSpellOption(EItemView::RoomExit, "description"), kSpellExitDescriptions);
}
