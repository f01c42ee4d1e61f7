#pragma once
// How the flag lists name a bit when "Show flag numbers" is on.
#include <string>

#include "platform/AreaType.h"

class CSettingsStore;

// The preference "Show flag numbers" (section "Global prefs", off by default).
bool ShowFlagNumbers(const CSettingsStore& settings);

// The bit's name after its letter or number: in ROM areas "%c. %s" with the bit's letter (A to
// Z for bits 0 to 25, then the character whose code is the bit + 71: a, b, ...); in other areas
// the bit + 1 in two places, zero-padded ("01. Npc") or blank-padded (" 1. Npc").
std::string NumberedFlagName(int bit, const std::string& name, EAreaType areaType, bool zeroPadded);
