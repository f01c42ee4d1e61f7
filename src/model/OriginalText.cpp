#include "model/OriginalText.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

#include "model/Mobile.h"
#include "platform/ErrorException.h"

namespace {

// The span the item keeps for text of that kind: a mobile's line in #SPECIALS apart from its
// record.
template <class TItem>
auto& SpanField(ETextRun kind, TItem& item) {
  using Mobile = std::conditional_t<std::is_const_v<TItem>, const CMobile, CMobile>;
  return kind == ETextRun::Specials ? static_cast<Mobile&>(item).specialSpan : item.fileSpan;
}

}  // namespace

std::optional<STextSpan> COriginalText::SpanOf(ETextRun kind, const CMUDitem& item) const {
  const SFileSpan& span = SpanField(kind, item);
  if (span.Empty()) return std::nullopt;
  return STextSpan{span.begin, span.end};
}

void COriginalText::SetSpan(ETextRun kind, CMUDitem& item, STextSpan span) {
  SFileSpan& kept = SpanField(kind, item);
  // One text per item and kind: a second (a mobile named twice in #SPECIALS) could not be
  // placed. Positions past 32 bits (a file of 4 GB) are not kept.
  constexpr size_t kHighest = std::numeric_limits<uint32_t>::max();
  if (!kept.Empty() || span.end > kHighest || span.end <= span.begin) {
    usable_ = false;
    return;
  }
  kept = {static_cast<uint32_t>(span.begin), static_cast<uint32_t>(span.end)};
}

const std::string& COriginalText::Bytes() const {
  if (bytes_) return *bytes_;
  if (holds_ == 0) ThrowError("The area file's text is read again only for a save");
  std::string bytes;
  if (readProblem_.empty() && file_->ReadAll(bytes, readProblem_)) {
    bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return *bytes_;
  }
  usable_ = false;
  ThrowError("%s", readProblem_.c_str());
}

void CLoadedKeys::Seal() {
  // Kinds come in key order and items mostly in file order: usually sorted already.
  auto byPlace = [](const SKey& a, const SKey& b) { return a.at < b.at; };
  if (!std::is_sorted(keys_.begin(), keys_.end(), byPlace)) std::stable_sort(keys_.begin(), keys_.end(), byPlace);
}

std::optional<std::string_view> CLoadedKeys::Find(ETextRun kind, size_t begin) const {
  uint64_t at = KeyAt(kind, begin);
  // The last key noted for a place counts, as a later note replaces an earlier one.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), at, [](uint64_t place, const SKey& key) { return place < key.at; });
  if (after == keys_.begin() || std::prev(after)->at != at) return std::nullopt;
  const SKey& found = *std::prev(after);
  return std::string_view(found.inFields ? fields_ : written_).substr(found.begin, found.length);
}
