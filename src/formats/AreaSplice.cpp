#include "formats/AreaSplice.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/AreaReader.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

void CWrittenItems::Reserve(const CTarnwickDoc& document) {
  const std::pair<ETextRun, size_t> counts[] = {
      {ETextRun::Mobiles, document.mobileList.size()}, {ETextRun::Objects, document.objectList.size()},
      {ETextRun::Rooms, document.roomList.size()},     {ETextRun::Resets, document.resetList.size()},
      {ETextRun::Shops, document.shopList.size()},     {ETextRun::Repairs, document.repairList.size()},
      {ETextRun::Specials, document.mobileList.size()}, {ETextRun::Helps, document.helpList.size()}};
  for (const auto& [kind, count] : counts) items_[static_cast<size_t>(kind)].Reserve(count);
}

void CWrittenItems::Add(ETextRun kind, const CMUDitem& item, size_t begin, size_t end) {
  items_[static_cast<size_t>(kind)][&item] = {begin, end};
}

const STextSpan* CWrittenItems::Find(ETextRun kind, const CMUDitem& item) const {
  return items_[static_cast<size_t>(kind)].Find(&item);
}

void CWrittenItems::AddSection(ETextRun kind, size_t begin, size_t end) {
  sections_[static_cast<size_t>(kind)] = {begin, end};
  hasSection_[static_cast<size_t>(kind)] = true;
}

const STextSpan* CWrittenItems::FindSection(ETextRun kind) const {
  return hasSection_[static_cast<size_t>(kind)] ? &sections_[static_cast<size_t>(kind)] : nullptr;
}

namespace {

using FItemVisit = std::function<void(ETextRun, const CMUDitem&)>;

// Every item a file holds text for, with the kind of that text.
void VisitItems(const CTarnwickDoc& doc, const FItemVisit& visit) {
  for (const auto& m : doc.mobileList) visit(ETextRun::Mobiles, *m);
  for (const auto& o : doc.objectList) visit(ETextRun::Objects, *o);
  for (const auto& r : doc.roomList) visit(ETextRun::Rooms, *r);
  for (const auto& r : doc.resetList) visit(ETextRun::Resets, *r);
  for (const auto& s : doc.shopList) visit(ETextRun::Shops, *s);
  for (const auto& r : doc.repairList) visit(ETextRun::Repairs, *r);
  for (const auto& m : doc.mobileList) visit(ETextRun::Specials, *m);
  for (const auto& h : doc.helpList) visit(ETextRun::Helps, *h);
}

std::string_view WrittenText(const std::string& output, const CWrittenItems& written, ETextRun kind,
                             const CMUDitem& item) {
  const STextSpan* span = written.Find(kind, item);
  return span ? std::string_view(output).substr(span->begin, span->end - span->begin) : std::string_view();
}

bool IsFieldKeyed(ETextRun kind) {
  return kind == ETextRun::Resets || kind == ETextRun::Shops || kind == ETextRun::Repairs ||
         kind == ETextRun::Specials;
}

void AppendNumbers(std::string& key, std::initializer_list<CTextPiece> pieces) {
  for (const CTextPiece& piece : pieces) key.append(piece.Text()).append(1, ' ');
}

// What decides whether a reset, keeper or special is as read: its fields (the comment the
// writer makes for them names other items), joined into `key`.
void FieldKey(std::string& key, ETextRun kind, const CMUDitem& item) {
  key.clear();
  switch (kind) {
    case ETextRun::Resets: {
      const auto& r = static_cast<const CReset&>(item);
      AppendNumbers(key, {r.command, r.extra, r.argument1, r.argument2, r.argument3, r.argument4});
      key.append(1, '|').append(r.comment).append(1, '|').append(r.commentLines);
      return;
    }
    case ETextRun::Shops: {
      const auto& s = static_cast<const CShop&>(item);
      for (int32_t type : s.buyTypes) AppendNumbers(key, {type});
      AppendNumbers(key, {s.keeper, s.profitBuy, s.profitSell, s.openHour, s.closeHour});
      key.append(1, '|').append(s.comment);
      return;
    }
    case ETextRun::Repairs: {
      const auto& r = static_cast<const CRepair&>(item);
      for (int32_t type : r.fixTypes) AppendNumbers(key, {type});
      AppendNumbers(key, {r.keeper, r.profitFix, r.repairType, r.openHour, r.closeHour});
      key.append(1, '|').append(r.comment);
      return;
    }
    default: {
      const auto& m = static_cast<const CMobile&>(item);
      const std::string* word = m.keptWords.WordFor("special", m.special);
      AppendNumbers(key, {m.vnum, m.special});
      key.append(1, '|').append(word ? *word : std::string()).append(1, '|').append(m.specialComment);
      key.append(1, '|').append(m.specialCommentLines);
      return;
    }
  }
}

// Whether the item's key now is the loaded one: the fields of a reset, keeper or special
// (joined into `scratch`), the written text of the rest, compared where it lies.
bool KeyIs(std::string_view loaded, ETextRun kind, const CMUDitem& item, const std::string& output,
           const CWrittenItems& written, std::string& scratch) {
  if (IsFieldKeyed(kind)) {
    FieldKey(scratch, kind, item);
    return loaded == scratch;
  }
  std::string_view now = WrittenText(output, written, kind, item);
  // A document saved as read compares its output with itself.
  return (loaded.data() == now.data() && loaded.size() == now.size()) || loaded == now;
}

// The keys of the items of asRead, a document exactly as its bytes read, from the writer's
// output for it, which the keys keep.
CLoadedKeys LoadedKeysOf(const CTarnwickDoc& asRead, std::string output, const CWrittenItems& written) {
  CLoadedKeys keys(std::move(output));
  std::string scratch;
  auto add = [&](ETextRun kind, size_t begin, const CMUDitem& item) {
    if (IsFieldKeyed(kind)) {
      FieldKey(scratch, kind, item);
      keys.AddText(kind, begin, scratch);
    } else {
      const STextSpan* place = written.Find(kind, item);
      keys.AddPlace(kind, begin, place ? *place : STextSpan{});
    }
  };
  if (asRead.areaHeader) add(ETextRun::Header, 0, *asRead.areaHeader);
  VisitItems(asRead, [&](ETextRun kind, const CMUDitem& item) {
    if (std::optional<STextSpan> span = asRead.originalText->SpanOf(kind, item)) add(kind, span->begin, item);
  });
  return keys;
}

// Keeps in original the keys of asRead, a document exactly as the file reads, written for them.
void NoteKeysOf(const CTarnwickDoc& asRead, COriginalText& original, const SOwnLayoutWriter& write) {
  std::string output;
  CWrittenItems written;
  write.write(asRead, output, written);
  original.SetLoadedKeys(LoadedKeysOf(asRead, std::move(output), written));
}

// The keys of the items as read: the file read again into a document of its own and written.
bool ComputeLoadedKeys(const CTarnwickDoc& doc, COriginalText& original, const SOwnLayoutWriter& write) {
  CTarnwickDoc asRead(doc.workspace);
  asRead.areaType = original.Form();
  asRead.title = doc.title;
  asRead.pathName = doc.pathName;
  if (!LoadArea(asRead, original.Bytes(), false) || !asRead.originalText) return false;
  NoteKeysOf(asRead, original, write);
  return true;
}

// Whether the bytes read into a document of their own write what the document writes: the
// spliced file holds the document, whatever text of the file it kept.
bool ReadsBackAs(const CTarnwickDoc& doc, const std::string& bytes, const std::string& written,
                 const SOwnLayoutWriter& write) {
  CTarnwickDoc readBack(doc.workspace);
  readBack.areaType = doc.areaType;
  readBack.title = doc.title;
  readBack.pathName = doc.pathName;
  if (!LoadAreaWithoutText(readBack, bytes)) return false;
  try {
    return write.writesAs(readBack, written);
  } catch (const std::exception&) {
    return false;
  }
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return IsBlank(c) || c == '\r' || c == '\n'; });
}

// The length of the blank lines a text starts with.
size_t LeadingBlankLines(std::string_view text) {
  size_t length = 0;
  for (size_t end; (end = text.find('\n', length)) != std::string_view::npos; length = end + 1)
    if (!IsBlankLine(text.substr(length, end - length))) break;
  return length;
}

// The length of the blank lines a text ends with.
size_t TrailingBlankLines(std::string_view text) {
  size_t start = text.size();
  while (start > 0) {
    size_t lineStart = text.rfind('\n', start >= 2 ? start - 2 : 0);
    lineStart = lineStart == std::string_view::npos || start < 2 ? 0 : lineStart + 1;
    if (!IsBlankLine(text.substr(lineStart, start - lineStart))) break;
    start = lineStart;
  }
  return text.size() - start;
}

std::string_view WithoutBlankLines(std::string_view text) {
  size_t lead = LeadingBlankLines(text);
  if (lead == text.size()) return {};
  text.remove_prefix(lead);
  text.remove_suffix(TrailingBlankLines(text));
  return text;
}

// The header as the writer writes it, cut into its sections: "AREA", "RANGES", "NEIGHBOR 2".
std::vector<std::pair<std::string, std::string_view>> HeaderParts(std::string_view header) {
  std::vector<std::pair<std::string, std::string_view>> parts;
  std::map<std::string, int> seen;
  size_t at = 0;
  while (at < header.size()) {
    size_t end = at;
    // A part runs to the next line that starts with "#".
    for (size_t next = header.find('\n', at); next != std::string_view::npos; next = header.find('\n', next + 1)) {
      end = next + 1;
      if (end < header.size() && header[end] == '#') break;
    }
    if (end == at || header.find('\n', at) == std::string_view::npos) end = header.size();
    std::string_view part = header.substr(at, end - at);
    size_t nameEnd = 1;
    while (nameEnd < part.size() && !IsBlank(part[nameEnd]) && part[nameEnd] != '\r' && part[nameEnd] != '\n')
      ++nameEnd;
    std::string name = ToUpper(std::string(part.substr(1, nameEnd - 1)));
    int count = ++seen[name];
    parts.emplace_back(count == 1 ? name : name + " " + std::to_string(count), part);
    at = end;
  }
  return parts;
}

std::string_view PartNamed(const std::vector<std::pair<std::string, std::string_view>>& parts,
                           const std::string& name) {
  for (const auto& [partName, text] : parts)
    if (partName == name) return text;
  return {};
}

// The spliced file as it is put together. While every piece is the file's own next bytes,
// nothing is copied: a save that keeps every item's text writes the file as read without a
// second copy of it. The first other piece starts the text of its own.
class CSplicedText {
 public:
  // buildText off: only whether the pieces are the file as read is wanted, which needs the
  // places of the pieces alone, not the file's bytes.
  CSplicedText(const COriginalText& original, size_t expectedSize, bool buildText = true)
      : original_(original), expectedSize_(expectedSize), buildText_(buildText) {}

  // The file's bytes [from, to).
  void appendOriginal(size_t from, size_t to) {
    if (from >= to || !(asRead_ || buildText_)) return;
    if (asRead_ && from == readLength_ && to <= original_.Size()) {
      readLength_ = to;
      return;
    }
    append(original_.Text({from, to}));
  }
  void append(std::string_view piece) {
    if (piece.empty() || !(asRead_ || buildText_)) return;
    if (asRead_) {
      // A line of the file's own text (ByLine) may still be its next bytes.
      if (original_.HasBytes() && piece.data() == original_.Bytes().data() + readLength_ &&
          piece.size() <= original_.Size() - readLength_) {
        readLength_ += piece.size();
        return;
      }
      asRead_ = false;
      if (!buildText_) return;
      text_.reserve(expectedSize_);
      text_.assign(original_.Text({0, readLength_}));
    }
    text_.append(piece);
  }

  // True when the pieces were the whole file, in order.
  bool IsFileAsRead() const { return asRead_ && readLength_ == original_.Size(); }
  std::string Take() {
    if (asRead_) return std::string(original_.Text({0, readLength_}));
    return std::move(text_);
  }

 private:
  const COriginalText& original_;
  size_t expectedSize_;
  bool buildText_;
  bool asRead_ = true;
  size_t readLength_ = 0;  // while asRead_, the length of the file's bytes the pieces were
  std::string text_;
};

class CSplicer {
 public:
  // byLine: a changed record keeps its own text on the lines the writer writes as before.
  // asRead: the document is still as read, so every item the file holds keeps its text and no
  // key is asked; the writer's output need not be at hand, only where it put each item.
  CSplicer(const CTarnwickDoc& doc, const COriginalText& original, const std::string& output,
           const CWrittenItems& written, bool byLine, bool asRead = false)
      : doc_(doc), original_(original), output_(output), written_(written), byLine_(byLine), asRead_(asRead),
        runs_(original.Runs()) {
    std::stable_sort(runs_.begin(), runs_.end(),
                     [](const STextRun& a, const STextRun& b) { return a.span.begin < b.span.begin; });
  }

  // False when some item has no place in the file's text.
  bool Splice(CSplicedText& spliced) {
    if (!PlaceItems() || !PlaceHeader()) return false;
    std::stable_sort(insertions_.begin(), insertions_.end(),
                     [](const SInsertion& a, const SInsertion& b) { return a.at < b.at; });
    size_t at = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
      const STextRun& run = runs_[i];
      CopyOriginal(spliced, at, run.span.begin);
      if (run.kind == ETextRun::Header)
        HeaderPart(spliced, run, i == lastHeaderRun_);
      else
        for (const CMUDitem* item : placed_[i]) Item(spliced, run.kind, *item);
      at = run.span.end;
    }
    CopyOriginal(spliced, at, original_.Size());
    return true;
  }

 private:
  // Puts each item in the run its text came from, or, new, in the run of the item before it
  // in its list (the kind's first run for a new first item). A kind the file has no section
  // of gets the writer's section, placed before the first section of a kind the writer puts
  // after it.
  bool PlaceItems() {
    placed_.assign(runs_.size(), {});
    std::array<long, kTextRunKinds> current;
    current.fill(-1);
    for (size_t i = runs_.size(); i-- > 0;) current[static_cast<size_t>(runs_[i].kind)] = static_cast<long>(i);
    bool placedAll = true;
    VisitItems(doc_, [&](ETextRun kind, const CMUDitem& item) {
      long& run = current[static_cast<size_t>(kind)];
      std::optional<STextSpan> span = original_.SpanOf(kind, item);
      if (span) run = RunHolding(kind, span->begin);
      const STextSpan* place = written_.Find(kind, item);
      if (!span && (!place || place->end == place->begin)) return;
      // An item the file lacks writes text of its own: not the file as read.
      if (!span && asRead_) {
        placedAll = false;
        return;
      }
      if (run < 0) {
        placedAll = placedAll && NewSection(kind);
        return;
      }
      placed_[static_cast<size_t>(run)].push_back(&item);
    });
    return placedAll;
  }

  long RunHolding(ETextRun kind, size_t begin) const {
    for (size_t i = 0; i < runs_.size(); ++i)
      if (runs_[i].kind == kind && runs_[i].span.begin <= begin && begin < runs_[i].span.end)
        return static_cast<long>(i);
    return -1;
  }

  // The writer's section of the kind goes where the writer's order puts it: before the "#"
  // line of the first section of a later kind, or before "#$".
  bool NewSection(ETextRun kind) {
    const STextSpan* section = written_.FindSection(kind);
    if (!section) return false;
    if (std::any_of(insertions_.begin(), insertions_.end(), [kind](const auto& i) { return i.kind == kind; }))
      return true;
    const std::vector<size_t>& starts = original_.SectionStarts();
    if (starts.empty()) return false;
    size_t at = starts.back();
    for (const STextRun& run : runs_) {
      if (run.kind <= kind) continue;
      auto before = std::upper_bound(starts.begin(), starts.end(), run.span.begin);
      if (before != starts.begin()) at = std::min(at, *std::prev(before));
    }
    insertions_.push_back({kind, at, *section});
    return true;
  }

  // The file's bytes [from, to), with the writer's new sections that go there.
  void CopyOriginal(CSplicedText& spliced, size_t from, size_t to) {
    std::string_view output = output_;
    for (; nextInsertion_ < insertions_.size() && insertions_[nextInsertion_].at < to; ++nextInsertion_) {
      const SInsertion& insertion = insertions_[nextInsertion_];
      spliced.appendOriginal(from, insertion.at);
      spliced.append(output.substr(insertion.section.begin, insertion.section.end - insertion.section.begin));
      from = insertion.at;
    }
    spliced.appendOriginal(from, to);
  }

  bool PlaceHeader() {
    lastHeaderRun_ = runs_.size();
    for (size_t i = 0; i < runs_.size(); ++i)
      if (runs_[i].kind == ETextRun::Header) lastHeaderRun_ = i;
    if (!doc_.areaHeader || asRead_) return true;
    std::optional<std::string_view> loaded = original_.LoadedKey(ETextRun::Header, 0);
    std::string_view now = WrittenText(output_, written_, ETextRun::Header, *doc_.areaHeader);
    headerChanged_ = !loaded || *loaded != now;
    if (lastHeaderRun_ == runs_.size()) return !headerChanged_ || now.empty();
    if (headerChanged_) {
      writtenParts_ = HeaderParts(now);
      if (loaded) loadedParts_ = HeaderParts(*loaded);
    }
    return true;
  }

  // A section of the header as read while the writer writes it the same; the writer's
  // otherwise. After the last one, the sections the file did not have.
  void HeaderPart(CSplicedText& spliced, const STextRun& run, bool last) {
    if (!headerChanged_) {
      spliced.appendOriginal(run.span.begin, run.span.end);
      return;
    }
    std::string_view text = original_.Text(run.span);
    std::string_view now = PartNamed(writtenParts_, run.part);
    std::string_view loaded = PartNamed(loadedParts_, run.part);
    if (now == loaded)
      spliced.append(text);
    else if (!now.empty() && !(byLine_ && !loaded.empty() && ByLine(spliced, text, loaded, now)))
      Replaced(spliced, text, now);
    if (!last) return;
    for (const auto& [name, part] : writtenParts_)
      if (std::none_of(runs_.begin(), runs_.end(), [&name = name](const STextRun& r) { return r.part == name; }))
        spliced.append(part);
  }

  void Item(CSplicedText& spliced, ETextRun kind, const CMUDitem& item) {
    std::optional<STextSpan> span = original_.SpanOf(kind, item);
    if (asRead_ && span) {
      spliced.appendOriginal(span->begin, span->end);
      return;
    }
    std::string_view now = WrittenText(output_, written_, kind, item);
    if (!span) {
      spliced.append(now);
      return;
    }
    std::optional<std::string_view> loaded = original_.LoadedKey(kind, span->begin);
    if (loaded && KeyIs(*loaded, kind, item, output_, written_, scratch_)) {
      spliced.appendOriginal(span->begin, span->end);
      return;
    }
    std::string_view text = original_.Text(*span);
    if (!(loaded && byLine_ && IsTextKeyed(kind) && ByLine(spliced, text, *loaded, now)) &&
        !(loaded && IsRecord(kind) && Renumbered(spliced, text, *loaded, now)))
      Replaced(spliced, text, now);
  }

  static bool IsTextKeyed(ETextRun kind) { return IsRecord(kind) || kind == ETextRun::Helps; }

  // The lines of a text with their line ends.
  static std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      end = end == std::string_view::npos ? text.size() : end + 1;
      lines.push_back(text.substr(at, end - at));
      at = end;
    }
    return lines;
  }

  // Where the writer writes as many lines as the file has for the item, and as it wrote them
  // when the file was read, line for line: its changed lines in place of the file's same
  // lines. The save is read back before it is kept (SpliceOriginalText), so a file whose lines
  // hold the fields otherwise than the writer's does not get a mixed text.
  static bool ByLine(CSplicedText& spliced, std::string_view text, std::string_view loaded, std::string_view now) {
    size_t trailing = TrailingBlankLines(text);
    std::vector<std::string_view> own = LinesOf(text.substr(0, text.size() - trailing));
    std::vector<std::string_view> before = LinesOf(loaded.substr(0, loaded.size() - TrailingBlankLines(loaded)));
    std::vector<std::string_view> after = LinesOf(now.substr(0, now.size() - TrailingBlankLines(now)));
    if (own.size() != before.size() || after.size() != before.size()) return false;
    for (size_t i = 0; i < own.size(); ++i) spliced.append(after[i] == before[i] ? own[i] : after[i]);
    spliced.append(text.substr(text.size() - trailing));
    return true;
  }

  static bool IsRecord(ETextRun kind) {
    return kind == ETextRun::Mobiles || kind == ETextRun::Objects || kind == ETextRun::Rooms;
  }

  // "#" and the vnum alone on the line.
  static bool IsVnumLine(std::string_view line) {
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (line.size() < 2 || line[0] != '#') return false;
    line.remove_prefix(line[1] == '-' ? 2 : 1);
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return IsDigit(c); });
  }

  // A record the writer writes as it did, but for its "#vnum" line, keeps its own text under
  // the new line: nothing else in it named the old vnum.
  static bool Renumbered(CSplicedText& spliced, std::string_view text, std::string_view loaded, std::string_view now) {
    size_t loadedLine = loaded.find('\n');
    size_t nowLine = now.find('\n');
    size_t textLine = text.find('\n');
    if (loadedLine == std::string_view::npos || nowLine == std::string_view::npos ||
        textLine == std::string_view::npos || loaded.substr(loadedLine) != now.substr(nowLine) ||
        !IsVnumLine(text.substr(0, textLine)))
      return false;
    spliced.append(now.substr(0, nowLine + 1));
    spliced.append(text.substr(textLine + 1));
    return true;
  }

  // The writer's text in place of a changed one, with the blank lines around the old.
  static void Replaced(CSplicedText& spliced, std::string_view old, std::string_view now) {
    size_t lead = LeadingBlankLines(old);
    spliced.append(old.substr(0, lead));
    spliced.append(WithoutBlankLines(now));
    if (lead < old.size()) spliced.append(old.substr(old.size() - TrailingBlankLines(old)));
  }

  struct SInsertion {
    ETextRun kind;
    size_t at;
    STextSpan section;
  };

  const CTarnwickDoc& doc_;
  const COriginalText& original_;
  const std::string& output_;
  const CWrittenItems& written_;
  bool byLine_;
  bool asRead_;
  std::vector<STextRun> runs_;
  std::vector<std::vector<const CMUDitem*>> placed_;
  std::vector<SInsertion> insertions_;
  size_t nextInsertion_ = 0;
  size_t lastHeaderRun_ = 0;
  bool headerChanged_ = false;
  std::vector<std::pair<std::string, std::string_view>> writtenParts_;
  std::vector<std::pair<std::string, std::string_view>> loadedParts_;
  std::string scratch_;  // a field key
};

}  // namespace

bool KeepsFileText(const CTarnwickDoc& document) {
  const COriginalText* original = document.originalText.get();
  return original && original->Usable() && original->Form() == document.areaType;
}

bool SpliceOriginalText(const CTarnwickDoc& document, std::string& output, const CWrittenItems& written,
                        const SOwnLayoutWriter& write) {
  if (!KeepsFileText(document)) return false;
  COriginalText* original = document.originalText.get();
  // A document still as read is its own reading of the file: what it writes is the keys, which
  // take the output itself; the splice reads it from there.
  bool outputInKeys = false;
  if (!original->HasLoadedKeys() && document.IsAsRead()) {
    original->SetLoadedKeys(LoadedKeysOf(document, std::move(output), written));
    outputInKeys = true;
  }
  if (!original->HasLoadedKeys()) {
    bool computed = false;
    try {
      computed = ComputeLoadedKeys(document, *original, write);
    } catch (const std::exception&) {
      computed = false;
    }
    // A file that no longer reads (other tables) is saved in the writer's layout from now on.
    if (!computed) original->MarkUnusable();
    if (!computed) return false;
  }
  const std::string& ownLayout = outputInKeys ? original->LoadedKeys().Written() : output;
  // Line by line first; then item by item; the writer's layout when neither reads back as
  // the document. A kept file's bytes are read only once a piece is not the file's own next
  // bytes; when they cannot be read as they were, the writer's layout too.
  try {
    for (bool byLine : {true, false}) {
      CSplicedText spliced(*original, ownLayout.size() + original->Size() / 8);
      if (!CSplicer(document, *original, ownLayout, written, byLine).Splice(spliced)) break;
      std::string text = spliced.IsFileAsRead() ? std::string() : spliced.Take();
      if (spliced.IsFileAsRead() || text == original->Bytes()) {
        output.clear();
        return true;
      }
      // Not needed while the splice is read back, which holds a second document.
      original->GiveBackBytes();
      if (ReadsBackAs(document, text, ownLayout, write)) {
        output = std::move(text);
        return false;
      }
    }
  } catch (const CErrorException&) {
    // The file changed since it was read (COriginalText::ReadProblem).
  }
  if (outputInKeys) output = ownLayout;
  return false;
}

bool SavesAsRead(const CTarnwickDoc& document, const CWrittenItems& written) {
  if (!KeepsFileText(document) || !document.IsAsRead()) return false;
  const COriginalText* original = document.originalText.get();
  static const std::string kNoOutput;
  CSplicedText spliced(*original, 0, false);
  return CSplicer(document, *original, kNoOutput, written, false, true).Splice(spliced) && spliced.IsFileAsRead();
}

void NoteLoadedKeys(const CTarnwickDoc& document, const SOwnLayoutWriter& write) {
  COriginalText* original = document.originalText.get();
  if (!KeepsFileText(document) || original->HasLoadedKeys() || !document.IsAsRead()) return;
  NoteKeysOf(document, *original, write);
}
