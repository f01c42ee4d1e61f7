#pragma once
// The bytes of the file a document was read from, and where the text of each item stands in
// them. A save in the same form writes an item that is still as it was read with this text,
// so its spacing, comments and spelling survive and a diff of the file shows only real
// changes. Read-only once the load is done, except for the as-read keys the first such save
// fills in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/AreaType.h"

class CMUDitem;

// The kinds of item text a file holds: the header's sections, one record of a vnum section,
// one reset, keeper or help, and a mobile's line in #SPECIALS.
enum class ETextRun : uint8_t { Header, Mobiles, Objects, Rooms, Resets, Shops, Repairs, Specials, Helps, Count };
inline constexpr size_t kTextRunKinds = static_cast<size_t>(ETextRun::Count);

// [begin, end) in the bytes; whole lines.
struct STextSpan {
  size_t begin = 0;
  size_t end = 0;
};

// The items of one kind that stand together in the file (the records of one #MOBILES section
// between its name line and its "#0" line), or one section of the header ("RANGES",
// "NEIGHBOR 2" for the second #NEIGHBOR).
struct STextRun {
  ETextRun kind;
  STextSpan span;
  std::string part;
};

class COriginalText {
 public:
  COriginalText(std::string bytes, EAreaType form) : bytes_(std::move(bytes)), form_(form) {}

  const std::string& Bytes() const { return bytes_; }
  std::string_view Text(STextSpan span) const {
    return std::string_view(bytes_).substr(span.begin, span.end - span.begin);
  }
  EAreaType Form() const { return form_; }
  // In file order.
  const std::vector<STextRun>& Runs() const { return runs_; }
  // Where each section's "#" line starts, "#$" last, in file order.
  const std::vector<size_t>& SectionStarts() const { return sectionStarts_; }
  const STextSpan* SpanOf(ETextRun kind, const CMUDitem& item) const;
  // False when the file holds text the item texts cannot be cut from cleanly (two items on
  // one line, a special of another area's mobile); such a file is saved in the writer's own
  // layout.
  bool Usable() const { return usable_; }

  // For the reader.
  void AddRun(STextRun run) { runs_.push_back(std::move(run)); }
  void AddSectionStart(size_t start) { sectionStarts_.push_back(start); }
  void SetSpan(ETextRun kind, const CMUDitem& item, STextSpan span);
  void MarkUnusable() { usable_ = false; }

  // What each item as read writes (its key, see AreaSplice), by kind and the begin of its span.
  bool HasLoadedKeys() const { return hasLoadedKeys_; }
  void SetLoadedKeys(std::map<std::pair<ETextRun, size_t>, std::string> keys) {
    loadedKeys_ = std::move(keys);
    hasLoadedKeys_ = true;
  }
  const std::string* LoadedKey(ETextRun kind, size_t begin) const;

 private:
  std::string bytes_;
  EAreaType form_;
  std::vector<STextRun> runs_;
  std::vector<size_t> sectionStarts_;
  std::array<std::unordered_map<const CMUDitem*, STextSpan>, kTextRunKinds> spans_;
  bool usable_ = true;
  bool hasLoadedKeys_ = false;
  std::map<std::pair<ETextRun, size_t>, std::string> loadedKeys_;
};
