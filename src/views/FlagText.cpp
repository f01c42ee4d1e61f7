/*
 * Reads the flag number preference, where anything but 0 means on, and builds the numbered name of
 * a flag.
 */
#include "views/FlagText.h"

#include "platform/SettingsStore.h"
#include "platform/Text.h"

bool ShowFlagNumbers(const CSettingsStore& settings) {
  return settings.GetInt("Global prefs", "Show flag numbers", 0) != 0;
}

std::string NumberedFlagName(int bit, const std::string& name, EAreaType areaType, bool zeroPadded) {
  if (areaType == EAreaType::Rom) {
    // Bit 25 gives 'Z'; bit 26 gives 26 + 71 = 97, the code of 'a'.
    char letter = static_cast<char>(bit < 26 ? 'A' + bit : bit + 71);
    return Format("%c. %s", letter, name.c_str());
  }
  return zeroPadded ? Format("%02d. %s", bit + 1, name.c_str()) : Format("%2d. %s", bit + 1, name.c_str());
}
