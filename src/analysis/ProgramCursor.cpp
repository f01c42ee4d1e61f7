/*
 * Steps through the caller's string with one shared position and edits that string in place. Each
 * reader leaves the span of its word in lastWord_, and the number methods work on that span alone,
 * so they must be called after the word they mean has been read and before the next one. The
 * readers stop in front of a line feed, and SkipLine is what crosses it and counts the line.
 */
#include "analysis/ProgramCursor.h"

#include <limits>

#include "platform/Text.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsLetterOrDigit(char c) { return IsAlpha(c) || IsDigit(c); }

}  // namespace

void CProgramCursor::SkipLine() {
  size_t lineFeed = text_.find('\n', position_);
  // A last line without a line feed ends at the size of the text, which makes AtEnd true; it is
  // counted like the others.
  position_ = lineFeed == std::string::npos ? text_.size() : lineFeed + 1;
  ++line_;
}

void CProgramCursor::SkipWhiteSpace() {
  while (!AtEnd() && IsSpace(text_[position_])) ++position_;
}

std::string CProgramCursor::EndWord(size_t start) {
  lastWord_ = {start, position_ - start};
  std::string word = text_.substr(start, position_ - start);
  if (!AtLineEnd()) ++position_;
  return word;
}

std::string CProgramCursor::ReadCommandWord() {
  SkipWhiteSpace();
  size_t start = position_;
  if (AtLineEnd()) {
    lastWord_ = {start, 0};
    return {};
  }
  if (!IsLetterOrDigit(text_[position_])) {
    lastWord_ = {start, 1};
    // No white space is needed after such a word: 'hello gives ' here, and the next read starts at
    // the h.
    ++position_;
    return ToLower(text_.substr(start, 1));
  }
  while (!AtLineEnd() && !IsSpace(text_[position_])) ++position_;
  return ToLower(EndWord(start));
}

std::string CProgramCursor::ReadArgumentWord() {
  SkipWhiteSpace();
  size_t start = position_;
  if (AtLineEnd()) {
    lastWord_ = {start, 0};
    return {};
  }
  char quote = text_[position_];
  if (quote == '\'' || quote == '"') {
    // The span begins behind the quote, so a quoted number can be rewritten with its quotes left
    // standing.
    start = ++position_;
    while (!AtLineEnd() && text_[position_] != quote) ++position_;
    size_t end = position_;
    if (AtLineEnd()) {
      // No closing quote on this line: the word ends with the line, its CR excluded.
      if (end > start && text_[end - 1] == '\r') --end;
    } else {
      ++position_;  // the closing quote
    }
    lastWord_ = {start, end - start};
    return text_.substr(start, end - start);
  }
  while (!AtLineEnd() && !IsSpace(text_[position_])) ++position_;
  return EndWord(start);
}

std::string CProgramCursor::ReadTestToken() {
  SkipWhiteSpace();
  size_t start = position_;
  if (!AtLineEnd() && (text_[position_] == '(' || text_[position_] == ')')) {
    ++position_;
  } else {
    // Stopping in front of a bracket splits rand(50) into rand, (, 50 and ) over four calls.
    while (!AtLineEnd() && !IsSpace(text_[position_]) && text_[position_] != '(' && text_[position_] != ')')
      ++position_;
  }
  lastWord_ = {start, position_ - start};
  return text_.substr(start, position_ - start);
}

std::string CProgramCursor::ReadOperatorToken() {
  SkipWhiteSpace();
  size_t start = position_;
  while (!AtLineEnd() && !IsSpace(text_[position_]) && !IsLetterOrDigit(text_[position_])) ++position_;
  lastWord_ = {start, position_ - start};
  return text_.substr(start, position_ - start);
}

CProgramCursor::SSpan CProgramCursor::NumberSpan() const {
  size_t at = lastWord_.start, end = lastWord_.start + lastWord_.length;
  while (at < end && IsBlank(text_[at])) ++at;
  size_t digits = at < end && (text_[at] == '-' || text_[at] == '+') ? at + 1 : at;
  size_t stop = digits;
  while (stop < end && IsDigit(text_[stop])) ++stop;
  // A sign without a digit behind it is no number: -x gives an empty span, which reads as 0.
  if (stop == digits) return {at, 0};
  return {at, stop - at};
}

int32_t CProgramCursor::NumberOfLastWord() const {
  SSpan span = NumberSpan();
  if (span.length == 0) return 0;
  bool negative = text_[span.start] == '-';
  // Beyond the range of a vnum the value stays at the nearest limit.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
  long long value = 0;
  for (size_t at = span.start; at < span.start + span.length; ++at) {
    if (!IsDigit(text_[at])) continue;
    value = value * 10 + (text_[at] - '0');
    // Limiting after each digit keeps the next multiplication by ten far inside a long long,
    // however many digits follow.
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

bool CProgramCursor::RewriteNumberOfLastWord(int32_t number) {
  SSpan span = NumberSpan();
  std::string digits = std::to_string(number);
  size_t newLength = text_.size() - span.length + digits.size();
  // Measured against the length at the start, so the growth of all rewrites together is bounded,
  // not that of each one.
  if (newLength > startLength_ + kMaximumGrowth) return false;
  text_.replace(span.start, span.length, digits);
  // Everything rewritten lies before the cursor, so the cursor moves with the text.
  position_ = position_ - span.length + digits.size();
  // The word keeps its start and takes the new length, so its number can be read or rewritten
  // again: 1204 replaced by 99 makes it two characters shorter.
  lastWord_.length = lastWord_.length - span.length + digits.size();
  return true;
}
