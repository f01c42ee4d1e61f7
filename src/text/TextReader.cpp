#include "text/TextReader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/ErrorException.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

constexpr long kLinesPerProgressStep = 32;

// An all-blank text gives an empty view that still points into the data, which the offset
// arithmetic on buffer_ relies on.
std::string_view TrimTrailing(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view TrimLeading(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

// The LFs of a text, found with memchr: a count byte by byte is the slowest step of a load.
size_t CountLineEnds(std::string_view text) {
  size_t count = 0;
  for (const char* at = text.data(), *end = at + text.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))) != nullptr; ++at)
    ++count;
  return count;
}

// "A" is bit 0 ... "Z" bit 25, "a" bit 26 ... "f" bit 31; later small letters fall outside
// the 32 bits and count nothing.
uint32_t LetterValue(char c) {
  if (IsUpper(c)) return 1u << (c - 'A');
  int bit = 26 + (c - 'a');
  return bit < 32 ? 1u << bit : 0u;
}

}  // namespace

void CTextReader::Begin(const std::string& caption, std::string data, CProgress* progress) {
  // The view is taken from the member after the move, because moving a short string can change the
  // address of its bytes.
  ownData_ = std::move(data);
  BeginOver(caption, ownData_, progress);
}

void CTextReader::BeginReleasing(const std::string& caption, CFileBytes& bytes, CProgress* progress) {
  BeginOver(caption, bytes.View(), progress);
  releasing_ = &bytes;
}

void CTextReader::BeginOver(const std::string& caption, std::string_view data, CProgress* progress) {
  releasing_ = nullptr;
  data_ = data;
  position_ = 0;
  lineStart_ = 0;
  buffer_ = {};
  lastLineView_ = {};
  lastLine_.clear();
  lastLineCopied_ = true;
  lineNumber_ = 0;
  lineEnd_ = nullptr;
  overlongNumber_.clear();
  const void* firstNewline = std::memchr(data_.data(), '\n', data_.size());
  lineEnds_ = ELineEnd::Unset;
  if (firstNewline != nullptr) {
    size_t at = static_cast<size_t>(static_cast<const char*>(firstNewline) - data_.data());
    lineEnds_ = at > 0 && data_[at - 1] == '\r' ? ELineEnd::CrLf : ELineEnd::Lf;
  }
  progress_ = progress;
  showProgress_ = !caption.empty() && progress_ != nullptr;
  if (showProgress_) progress_->BeginStatusProgress(caption, static_cast<long long>(data_.size()));
}

void CTextReader::End() {
  if (showProgress_) progress_->EndStatusProgress();
  showProgress_ = false;
  progress_ = nullptr;
  // The last line outlives the data, for the error message of whoever caught the failure.
  LastLine();
  lastLineView_ = {};
  buffer_ = {};
  lineEnd_ = nullptr;
  position_ = lineStart_ = 0;
  data_ = {};
  releasing_ = nullptr;
  std::string().swap(ownData_);
  std::string().swap(joined_);
}

const std::string& CTextReader::LastLine() const {
  if (!lastLineCopied_) {
    lastLine_.assign(lastLineView_);
    lastLineCopied_ = true;
  }
  return lastLine_;
}

bool CTextReader::NextLine(std::string_view& line) {
  if (position_ >= data_.size()) return false;
  // The lines before this one were copied where they were needed.
  if (releasing_) releasing_->ReleaseBefore(position_);
  lineStart_ = position_;
  const char* start = data_.data() + position_;
  size_t left = data_.size() - position_;
  const void* newline = std::memchr(start, '\n', left);
  if (newline == nullptr) {
    line = std::string_view(start, left);
    position_ = data_.size();
  } else {
    size_t length = static_cast<size_t>(static_cast<const char*>(newline) - start);
    position_ += length + 1;
    // A CR LF line end. Further CRs before it go with it: the servers drop every CR of a
    // text, and a line kept ending in CR would be read as ending in CR LF once written in a
    // file of LF line ends.
    while (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
  }
  return true;
}

// With skipBlanks this returns only with a non-blank character at the front of buffer_, so callers
// may use front() unchecked. Without it, one new line is read at most, and buffer_ may stay empty.
void CTextReader::Fill(bool skipBlanks) {
  while (buffer_.empty()) {
    std::string_view line;
    if (!NextLine(line)) ThrowError("Unexpected end of file");
    // Taken before the trim, so that ReadString and ReadLinesToNextSection can get the trailing
    // blanks back.
    lineEnd_ = line.data() + line.size();
    line = TrimTrailing(line);
    if (skipBlanks) line = TrimLeading(line);
    buffer_ = line;
    lastLineView_ = line;
    lastLineCopied_ = false;
    ++lineNumber_;
    if (showProgress_ && lineNumber_ % kLinesPerProgressStep == 0)
      progress_->SetStatusProgress(static_cast<long long>(position_));
    if (!skipBlanks) return;
  }
  if (skipBlanks) buffer_ = TrimLeading(buffer_);
}

size_t CTextReader::TokenOffset() {
  Fill(true);
  return static_cast<size_t>(buffer_.data() - data_.data());
}

char CTextReader::ReadChar() {
  Fill(true);
  char c = buffer_.front();
  buffer_.remove_prefix(1);
  return c;
}

std::string CTextReader::ReadWord() {
  Fill(true);
  std::string_view word;
  char first = buffer_.front();
  if (first == '\'' || first == '"') {
    // A quoted word ends on its own line: without a closing quote it runs to the end of buffer_.
    size_t close = buffer_.find(first, 1);
    if (close == std::string_view::npos) {
      word = buffer_.substr(1);
      buffer_ = {};
    } else {
      word = buffer_.substr(1, close - 1);
      buffer_.remove_prefix(close + 1);
    }
  } else {
    size_t end = 0;
    while (end < buffer_.size() && !IsBlank(buffer_[end])) ++end;
    word = buffer_.substr(0, end);
    // One blank after a plain word goes with it: "ab  c" leaves " c". After a quoted word the
    // blank stays.
    buffer_.remove_prefix(end < buffer_.size() ? end + 1 : end);
  }
  return std::string(word);
}

std::string_view CTextReader::ReadStringView(bool skipBlanks) {
  Fill(skipBlanks);
  std::string& result = joined_;
  result.clear();
  // Sized once: the bytes up to the "~", and a CR for each line end that may lack one.
  std::string_view ahead = data_.substr(static_cast<size_t>(buffer_.data() - data_.data()));
  std::string_view text = ahead.substr(0, ahead.find('~'));
  if (text.size() < ahead.size()) {
    size_t lineEnds = CountLineEnds(text);
    if (lineEnds > 0) result.reserve(text.size() + lineEnds);
  }
  for (bool first = true;; first = false) {
    // The rest of the line with its trailing blanks, which tokens never see.
    std::string_view rest(buffer_.data(), static_cast<size_t>(lineEnd_ - buffer_.data()));
    size_t tilde = rest.find('~');
    if (tilde != std::string_view::npos) {
      buffer_ = TrimTrailing(rest.substr(tilde + 1));
      if (first) return rest.substr(0, tilde);
      result.append(rest.substr(0, tilde));
      return result;
    }
    result.append(rest);
    result.append("\r\n");
    std::string_view line;
    if (!NextLine(line)) ThrowError("Unexpected end of file");
    lineEnd_ = line.data() + line.size();
    buffer_ = line;
    lastLineView_ = TrimTrailing(line);
    lastLineCopied_ = false;
    ++lineNumber_;
    if (showProgress_ && lineNumber_ % kLinesPerProgressStep == 0)
      progress_->SetStatusProgress(static_cast<long long>(position_));
  }
}

// Passes over blank lines first, whereas ReadRestOfLine stays on the current line and may return
// an empty text.
std::string CTextReader::ReadLine() {
  Fill(true);
  std::string line(buffer_);
  buffer_ = {};
  return line;
}

std::string CTextReader::ReadLinesToNextSection() {
  // The rest of the line with its trailing blanks, which tokens never see.
  std::string lines = buffer_.data() && lineEnd_
                          ? std::string(buffer_.data(), static_cast<size_t>(lineEnd_ - buffer_.data()))
                          : std::string();
  buffer_ = {};
  for (;;) {
    // Remembered so that the line opening the next section can be handed back unread; it is not
    // counted in lineNumber_ either.
    size_t start = position_;
    std::string_view line;
    if (!NextLine(line)) return lines;
    std::string_view opening = TrimLeading(line);
    if (opening.size() >= 2 && opening[0] == '#' && (IsAlpha(opening[1]) || opening[1] == '$')) {
      position_ = start;
      return lines;
    }
    // The break goes before the line, so the result has none after its last line. When nothing was
    // left of the current line, the result starts with CR LF.
    lines.append("\r\n");
    lines.append(line);
    lastLineView_ = TrimTrailing(line);
    lastLineCopied_ = false;
    ++lineNumber_;
  }
}

std::string CTextReader::ReadRestOfLine() {
  std::string rest(TrimTrailing(buffer_));
  buffer_ = {};
  return rest;
}

uint32_t CTextReader::ReadNumberPart(bool allowLetters) {
  Fill(true);
  bool negative = false;
  if (buffer_.front() == '+') {
    buffer_.remove_prefix(1);
  } else if (buffer_.front() == '-') {
    negative = true;
    buffer_.remove_prefix(1);
  }
  // Unsigned 32-bit arithmetic: overlong numbers wrap as the file format always did.
  uint32_t value = 0;
  size_t i = 0;
  if (i == buffer_.size() || !IsDigit(buffer_[i])) {
    if (!allowLetters) ThrowError("Expected a number");
    // Letters add up and following digits continue from the sum: "AC" gives 1 + 4 = 5, and "A5"
    // gives 1 * 10 + 5 = 15. With neither letter nor digit the value is 0.
    for (; i < buffer_.size() && IsAlpha(buffer_[i]); ++i) value += LetterValue(buffer_[i]);
  }
  size_t firstDigit = i;
  bool overlong = false;
  for (; i < buffer_.size() && IsDigit(buffer_[i]); ++i) {
    uint64_t wide = uint64_t{value} * 10u + static_cast<uint32_t>(buffer_[i] - '0');
    // Must stick once set, as the wrapped value may be small again: 4294967297 wraps to 1.
    // 4000000000 still fits and is not reported, though ReadNumber returns it as -294967296.
    overlong = overlong || wide > 0xFFFFFFFFu;
    value = static_cast<uint32_t>(wide);
  }
  if (overlong) overlongNumber_.assign(buffer_.substr(firstDigit, i - firstDigit));
  buffer_.remove_prefix(i);
  return negative ? 0u - value : value;
}

int32_t CTextReader::ReadNumber(bool allowLetters) {
  uint32_t total = ReadNumberPart(allowLetters);
  // "1|2" adds up; each continuation is a plain number. A loop, not recursion, so a long
  // chain cannot exhaust the stack.
  while (!buffer_.empty() && buffer_.front() == '|') {
    buffer_.remove_prefix(1);
    total += ReadNumberPart(false);
  }
  return static_cast<int32_t>(total);
}

uint64_t CTextReader::ReadFlags(bool allowLetters) {
  // The cast to 32 bits stops a negative number from filling the high half with ones. "1&2" gives
  // 2 * 2^32 + 1.
  uint64_t low = static_cast<uint32_t>(ReadNumber(allowLetters));
  uint64_t high = 0;
  if (!buffer_.empty() && buffer_.front() == '&') {
    buffer_.remove_prefix(1);
    high = static_cast<uint32_t>(ReadNumber(allowLetters));
    if (!buffer_.empty() && buffer_.front() == '&') buffer_.remove_prefix(1);
  }
  return (high << 32) | low;
}

// Looks ahead without consuming anything, so the next token reader starts where it would have.
bool CTextReader::AtEndOfData() {
  for (char c : buffer_)
    if (!IsBlank(c)) return false;
  for (size_t i = position_; i < data_.size(); ++i)
    if (!IsBlank(data_[i])) return false;
  return true;
}
