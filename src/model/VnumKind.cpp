/*
 * Maps each vnum kind to its name and item view through one table, which is indexed by kind on the
 * way there and searched by view on the way back.
 */
#include "model/VnumKind.h"

namespace {

struct SVnumKindRow {
  EVnumKind kind;
  const char* name;
  EItemView view;
};

constexpr std::array<SVnumKindRow, kEveryVnumKind.size()> kRows = {{
    {EVnumKind::Mobile, "mobile", EItemView::Mobile},
    {EVnumKind::Object, "object", EItemView::Object},
    {EVnumKind::Room, "room", EItemView::Room},
}};

constexpr bool RowsInKindOrder() {
  // A row left out at the end is zero-initialised and reads as kind 0, so it fails this test just
  // as a misplaced row does.
  for (size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<size_t>(kRows[i].kind) != i) return false;
  return true;
}
static_assert(RowsInKindOrder(), "one row per vnum kind, in kind order");

const SVnumKindRow& RowOf(EVnumKind kind) { return kRows[static_cast<size_t>(kind)]; }

}  // namespace

const char* VnumKindName(EVnumKind kind) { return RowOf(kind).name; }

EItemView ItemViewOf(EVnumKind kind) { return RowOf(kind).view; }

std::optional<EVnumKind> VnumKindOf(EItemView view) {
  for (const SVnumKindRow& row : kRows)
    if (row.view == view) return row.kind;
  return std::nullopt;
}
