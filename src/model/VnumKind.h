#pragma once
// The three kinds of item a vnum names, once for every layer that follows vnums.
#include <array>
#include <cstddef>
#include <optional>

#include "model/Item.h"

enum class EVnumKind { Mobile, Object, Room };
inline constexpr std::array<EVnumKind, 3> kEveryVnumKind = {EVnumKind::Mobile, EVnumKind::Object, EVnumKind::Room};

// "mobile", "object" or "room".
const char* VnumKindName(EVnumKind kind);
// The item kind that has vnums of the kind, and back (none for the kinds without a vnum).
EItemView ItemViewOf(EVnumKind kind);
std::optional<EVnumKind> VnumKindOf(EItemView kind);
