#pragma once
// The rules a text field obeys when a form saves it: no stored line wider than the screen,
// and no tilde in a field that is written as a tilde-terminated string. Edit controls
// supply their text and where each displayed (possibly soft-wrapped) line starts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Widest line, in characters, a multi-line text field may hold.
constexpr size_t kMaxTextLineWidth = 79;

// Message when a displayed line is too wide; %i is the line number from 1.
extern const char kLineWidthMessage[];
extern const char kNoTildeMessage[];

struct SLineWidthCheck {
  bool passed = true;
  int failedLine = 0;   // from 1, when not passed
  std::string message;  // the formatted message, when not passed
  std::string text;     // passed: the rebuilt text; failed: the text unchanged
};

// Applies the line-width rule to text (hard lines separated by CR LF) displayed as lines
// starting at the given offsets, in ascending order. On success every displayed line
// becomes a hard line; leading empty lines are dropped; the text then ends with exactly one
// CR LF when endWithLineBreak is set, or loses one final CR LF when it is not.
SLineWidthCheck CheckLineWidth(const std::string& text,
                               const std::vector<size_t>& displayedLineStarts,
                               bool endWithLineBreak);

// Line starts of text shown without wrapping: 0, and the offset after every CR LF.
std::vector<size_t> HardLineStarts(std::string_view text);

bool ContainsTilde(std::string_view text);
