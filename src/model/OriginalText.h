#pragma once
// The bytes of the file a document was read from, and where the text of each item stands in
// them. A save in the same form writes an item that is still as it was read with this text,
// so its spacing, comments and spelling survive and a diff of the file shows only real
// changes. Read-only once the load is done, except for the as-read keys the first such save
// fills in.
//
// The bytes are either held (a text read from memory) or left in the file, kept open
// (CKeptFile): then they are read again only while a save needs them (CHeldOriginalText), so an
// open document does not hold its file's size in memory beside its items.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AreaType.h"
#include "text/FileIO.h"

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

// What each item as read writes (its key, see AreaSplice), found by the kind and the begin
// of the item's span. Most keys are the writer's own text for the file as read, kept as
// places in that one output, which the keys own; the others (fields joined into a text) are
// appended to a buffer of their own.
class CLoadedKeys {
 public:
  explicit CLoadedKeys(std::string written = {}) : written_(std::move(written)) {}

  // The writer's output the places refer to.
  const std::string& Written() const { return written_; }
  void AddPlace(ETextRun kind, size_t begin, STextSpan inWritten) {
    Add(kind, begin, inWritten.begin, inWritten.end - inWritten.begin, false);
  }
  void AddText(ETextRun kind, size_t begin, std::string_view text) {
    Add(kind, begin, fields_.size(), text.size(), true);
    fields_.append(text);
  }
  // Sorts the keys for Find once they are all added.
  void Seal();
  std::optional<std::string_view> Find(ETextRun kind, size_t begin) const;

 private:
  struct SKey {
    uint64_t at;  // kind and span begin, in key order
    size_t begin;
    size_t length;
    bool inFields;
  };
  static uint64_t KeyAt(ETextRun kind, size_t begin) {
    return (static_cast<uint64_t>(kind) << 56) | static_cast<uint64_t>(begin);
  }
  void Add(ETextRun kind, size_t begin, size_t keyBegin, size_t length, bool inFields) {
    keys_.push_back({KeyAt(kind, begin), keyBegin, length, inFields});
  }

  std::string written_;
  std::string fields_;
  std::vector<SKey> keys_;
};

class COriginalText {
 public:
  COriginalText(std::string bytes, EAreaType form)
      : bytes_(std::make_shared<const std::string>(std::move(bytes))), form_(form) {}
  COriginalText(std::shared_ptr<const CKeptFile> file, EAreaType form) : file_(std::move(file)), form_(form) {}

  size_t Size() const { return bytes_ ? bytes_->size() : file_->Size(); }
  // Whether the bytes are in memory: always for a text read from memory; a kept file's are read
  // on the first call of Bytes or Text while a save holds the text (CHeldOriginalText), and
  // given back when it ends. Raise CErrorException when they cannot be read as they were (the
  // file changed in place since it was read), and the text is no longer usable from then on.
  bool HasBytes() const { return bytes_ != nullptr; }
  const std::string& Bytes() const;
  std::string_view Text(STextSpan span) const { return std::string_view(Bytes()).substr(span.begin, span.end - span.begin); }
  // The bytes in memory, which may outlive the document; none while a kept file's are not read.
  std::shared_ptr<const std::string> SharedBytes() const { return bytes_; }
  // The file the bytes are read from again; none for a text read from memory.
  const std::shared_ptr<const CKeptFile>& KeptFile() const { return file_; }
  // Gives a kept file's bytes back before the hold ends; they are read again if asked for.
  void GiveBackBytes() const {
    if (file_) bytes_.reset();
  }
  // Why the kept file could not be read again; empty while it could.
  const std::string& ReadProblem() const { return readProblem_; }
  // Before a save: a kept file changed since it was read leaves the text unusable.
  void CheckKeptFile() const {
    if (file_ && usable_ && !file_->Unchanged(readProblem_)) usable_ = false;
  }
  EAreaType Form() const { return form_; }
  // In file order.
  const std::vector<STextRun>& Runs() const { return runs_; }
  // Where each section's "#" line starts, "#$" last, in file order.
  const std::vector<size_t>& SectionStarts() const { return sectionStarts_; }
  // Where the item's text of that kind stands; none for an item the file did not hold. Kept in
  // the item itself (SFileSpan), so the text must be the one its document was read from.
  std::optional<STextSpan> SpanOf(ETextRun kind, const CMUDitem& item) const;
  // False when the file holds text the item texts cannot be cut from cleanly (two items on
  // one line, a special of another area's mobile); such a file is saved in the writer's own
  // layout.
  bool Usable() const { return usable_; }

  // For the reader.
  void AddRun(STextRun run) { runs_.push_back(std::move(run)); }
  void AddSectionStart(size_t start) { sectionStarts_.push_back(start); }
  void SetSpan(ETextRun kind, CMUDitem& item, STextSpan span);
  void MarkUnusable() { usable_ = false; }

  bool HasLoadedKeys() const { return hasLoadedKeys_; }
  void SetLoadedKeys(CLoadedKeys keys) {
    loadedKeys_ = std::move(keys);
    loadedKeys_.Seal();
    hasLoadedKeys_ = true;
  }
  const CLoadedKeys& LoadedKeys() const { return loadedKeys_; }
  std::optional<std::string_view> LoadedKey(ETextRun kind, size_t begin) const { return loadedKeys_.Find(kind, begin); }

 private:
  friend class CHeldOriginalText;
  mutable std::shared_ptr<const std::string> bytes_;
  std::shared_ptr<const CKeptFile> file_;
  mutable int holds_ = 0;  // saves that hold the text (CHeldOriginalText)
  mutable std::string readProblem_;
  EAreaType form_;
  std::vector<STextRun> runs_;
  std::vector<size_t> sectionStarts_;
  mutable bool usable_ = true;
  bool hasLoadedKeys_ = false;
  CLoadedKeys loadedKeys_;
};

// A save's hold on a document's original text: a kept file's bytes may be read while it lives,
// and are given back when the last hold ends (a save's result may still share them).
class CHeldOriginalText {
 public:
  explicit CHeldOriginalText(const COriginalText* text) : text_(text) {
    if (text_) ++text_->holds_;
  }
  CHeldOriginalText(const CHeldOriginalText&) = delete;
  CHeldOriginalText& operator=(const CHeldOriginalText&) = delete;
  ~CHeldOriginalText() {
    if (text_ && --text_->holds_ == 0) text_->GiveBackBytes();
  }

 private:
  const COriginalText* text_;
};
