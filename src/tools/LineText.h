#pragma once
// Text built line by line, every line ended by CR LF, as the tools' outputs are.
#include <string>
#include <string_view>

class CLineText {
 public:
  // The line followed by `ends` line ends (2 leaves an empty line after it).
  void Line(std::string_view line = {}, int ends = 1) {
    text_.append(line);
    for (int i = 0; i < ends; ++i) text_.append("\r\n");
  }
  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};
