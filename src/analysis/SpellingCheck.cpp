/*
 * Runs one item's texts through the spell engine with a single word list shared by its calls, so
 * AcceptName has to come before the Check calls it should affect.
 */
#include "analysis/SpellingCheck.h"

#include "analysis/CheckReport.h"
#include "platform/SettingsStore.h"
#include "platform/SpellEngine.h"
#include "platform/Text.h"

uint32_t SpellOptionsFromSettings(const CSettingsStore& settings) {
  return static_cast<uint32_t>(settings.GetInt("Global prefs", "SpellCheckOptions", 0));
}

void CItemSpelling::AcceptName(std::string_view name) {
  if (engine_ && (options_ & kSpellAcceptName)) engine_->CheckText(std::string(name), words_);
}

int CItemSpelling::Check(uint32_t option, std::string_view text) {
  if (!engine_ || !(options_ & option)) return 0;
  // Entries from this index on are new: with 2 words held and 2 added, the warning lists only
  // words_[2] and words_[3].
  size_t known = words_.size();
  int found = engine_->CheckText(std::string(text), words_);
  if (found <= 0) return 0;
  std::string list;
  for (size_t i = known; i < words_.size(); ++i) list += (i == known ? "" : ", ") + words_[i];
  report_.Warning(&item_, "spelling", "%i spelling error%s: %s", found, PluralS(found), list.c_str());
  return found;
}
