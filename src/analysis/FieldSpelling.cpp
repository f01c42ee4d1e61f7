/*
 * Ties form fields to their spelling option bits through one table, and decides from the option
 * word whether saving a form checks a field. FormChecksSpelling gets the field's bit from
 * FieldSpellOption and asks for the two general bits besides.
 */
#include "analysis/FieldSpelling.h"

namespace {

struct SFieldSpelling {
  EItemView kind;
  std::string_view field;
  uint32_t option;
};

// Kind and field name must both match, case included: "description" has a row for each kind that
// checks it.
constexpr SFieldSpelling kFieldSpelling[] = {
    {EItemView::Mobile, "name", kSpellMobileName},
    {EItemView::Mobile, "shortDescription", kSpellMobileShort},
    {EItemView::Mobile, "longDescription", kSpellMobileLong},
    {EItemView::Mobile, "description", kSpellMobileDescription},
    {EItemView::Object, "name", kSpellObjectName},
    {EItemView::Object, "shortDescription", kSpellObjectShort},
    {EItemView::Object, "longDescription", kSpellObjectLong},
    {EItemView::Object, "actionDescription", kSpellObjectAction},
    {EItemView::ObjectExtraDescription, "description", kSpellExtraDescriptions},
    {EItemView::Room, "name", kSpellRoomName},
    {EItemView::Room, "description", kSpellRoomDescription},
    {EItemView::RoomExit, "description", kSpellExitDescriptions},
    {EItemView::Help, "text", kSpellHelpText},
};

}  // namespace

uint32_t FieldSpellOption(EItemView kind, std::string_view fieldName) {
  for (const SFieldSpelling& entry : kFieldSpelling)
    if (entry.kind == kind && entry.field == fieldName) return entry.option;
  return 0;
}

bool FormChecksSpelling(uint32_t options, EItemView kind, std::string_view fieldName) {
  // The exit's form leaves its description to the Edit dialog's check.
  if (kind == EItemView::RoomExit) return false;
  uint32_t option = FieldSpellOption(kind, fieldName);
  uint32_t needed = kSpellEnabled | kSpellWhenViewingItem | option;
  // Without the test for 0, a field with no row would need just the two general bits and so count
  // as checked.
  return option != 0 && (options & needed) == needed;
}
