/*
 * Checks a form field's text before it is stored and turns its displayed lines into hard ones. The
 * caller passes the line starts to CheckLineWidth, using HardLineStarts for text that is not
 * wrapped.
 */
#include "text/TextRules.h"

#include <algorithm>

#include "platform/Text.h"

const char kLineWidthMessage[] =
    "The contents of line %i exceeds the maximum permitted line width.\n"
    "Please use the \"Edit\" button to edit the text.";
const char kNoTildeMessage[] = "This field is not permitted to have a tilde (~) character in it";

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string WithoutLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the whole pair is dropped; a lone CR or LF stays and counts towards the width.
    if (text.substr(i, 2) == kLineBreak) {
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

bool EndsWithLineBreak(const std::string& text) {
  return text.size() >= kLineBreak.size() &&
         std::string_view(text).substr(text.size() - kLineBreak.size()) == kLineBreak;
}

}  // namespace

SLineWidthCheck CheckLineWidth(const std::string& text,
                               const std::vector<size_t>& displayedLineStarts,
                               bool endWithLineBreak) {
  SLineWidthCheck check;
  std::string rebuilt;
  for (size_t i = 0; i < displayedLineStarts.size(); ++i) {
    // Limiting both ends keeps the cut inside the text: a start beyond the end gives an empty
    // line.
    size_t begin = std::min(displayedLineStarts[i], text.size());
    size_t end = i + 1 < displayedLineStarts.size()
                     ? std::clamp(displayedLineStarts[i + 1], begin, text.size())
                     : text.size();
    // The line's own CR LF does not count: 79 characters plus the break pass, 80 fail.
    std::string line = WithoutLineBreaks(std::string_view(text).substr(begin, end - begin));
    if (line.size() > kMaxTextLineWidth) {
      check.passed = false;
      check.failedLine = static_cast<int>(i + 1);
      check.message = Format(kLineWidthMessage, check.failedLine);
      check.text = text;
      return check;
    }
    if (!rebuilt.empty()) rebuilt += kLineBreak;
    rebuilt += line;
  }
  if (endWithLineBreak) {
    // An empty last line has already left a break: "ab\r\n" with starts 0 and 4 rebuilds to
    // "ab\r\n", and none is added.
    if (!EndsWithLineBreak(rebuilt)) rebuilt += kLineBreak;
  } else if (EndsWithLineBreak(rebuilt)) {
    rebuilt.resize(rebuilt.size() - kLineBreak.size());
  }
  check.text = std::move(rebuilt);
  return check;
}

// A text ending in CR LF gets a last start equal to its size: "ab\r\n" gives 0 and 4.
std::vector<size_t> HardLineStarts(std::string_view text) {
  std::vector<size_t> starts{0};
  for (size_t at = text.find(kLineBreak); at != std::string_view::npos;
       at = text.find(kLineBreak, at + kLineBreak.size()))
    starts.push_back(at + kLineBreak.size());
  return starts;
}

bool ContainsTilde(std::string_view text) { return text.find('~') != std::string_view::npos; }
