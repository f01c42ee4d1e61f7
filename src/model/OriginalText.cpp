#include "model/OriginalText.h"

const STextSpan* COriginalText::SpanOf(ETextRun kind, const CMUDitem& item) const {
  const auto& spans = spans_[static_cast<size_t>(kind)];
  auto found = spans.find(&item);
  return found == spans.end() ? nullptr : &found->second;
}

void COriginalText::SetSpan(ETextRun kind, const CMUDitem& item, STextSpan span) {
  // One text per item and kind: a second (a mobile named twice in #SPECIALS) could not be
  // placed.
  if (!spans_[static_cast<size_t>(kind)].emplace(&item, span).second) usable_ = false;
}

const std::string* COriginalText::LoadedKey(ETextRun kind, size_t begin) const {
  auto found = loadedKeys_.find({kind, begin});
  return found == loadedKeys_.end() ? nullptr : &found->second;
}
