#include "text/TextWriter.h"

#include <charconv>
#include <cstdarg>

#include "platform/Progress.h"
#include "platform/Text.h"

namespace {
constexpr long long kItemsPerProgressStep = 32;
}

void CTextWriter::Begin(const std::string& caption, std::string* output, long long total,
                        CProgress* progress) {
  output_ = output;
  count_ = 0;
  progress_ = progress;
  showProgress_ = !caption.empty() && progress_ != nullptr;
  if (showProgress_) progress_->BeginStatusProgress(caption, total);
}

void CTextWriter::Step() {
  // Tested before counting, so the bar moves at items 1, 33, 65 and so on.
  bool moveBar = count_ % kItemsPerProgressStep == 0;
  ++count_;
  if (showProgress_ && moveBar) progress_->SetStatusProgress(count_);
}

void CTextWriter::End() {
  if (showProgress_) progress_->EndStatusProgress();
  showProgress_ = false;
  progress_ = nullptr;
}

void CTextWriter::WriteLine(std::string_view text) {
  if (lineEnds_ != ELineEnd::Lf) {
    output_->append(text);
    output_->append("\r\n");
    return;
  }
  // The CR LF pairs inside multi-line texts become LF as well.
  for (size_t pair; (pair = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(pair + 2)) {
    // A lone CR or LF is copied unchanged.
    output_->append(text.substr(0, pair));
    output_->push_back('\n');
  }
  output_->append(text);
  output_->push_back('\n');
}

void CTextWriter::WriteLineF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string line = VFormat(format, args);
  va_end(args);
  WriteLine(line);
}

std::string FlagsToNumberText(uint64_t flags) {
  auto low = static_cast<int32_t>(static_cast<uint32_t>(flags));
  auto high = static_cast<int32_t>(static_cast<uint32_t>(flags >> 32));
  char digits[12];
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, low).ptr);
  if (high == 0) return text;
  text.push_back('&');
  return text.append(digits, std::to_chars(digits, digits + sizeof digits, high).ptr);
}

std::string FlagsToLetters(uint64_t flags) {
  std::string letters;
  for (int bit = 0; bit < 32; ++bit) {
    if ((flags & (uint64_t{1} << bit)) == 0) continue;
    // Bits 0 and 26 together give "Aa".
    letters += bit < 26 ? static_cast<char>('A' + bit) : static_cast<char>('a' + bit - 26);
  }
  return letters.empty() ? "0" : letters;
}

std::string QuoteWord(std::string_view text) {
  // Any white space, not only the blank, would split the word when it is read back.
  bool needsQuotes = text.empty();
  for (char c : text) needsQuotes = needsQuotes || IsBlank(c);
  return needsQuotes ? std::string("'").append(text).append("'") : std::string(text);
}
