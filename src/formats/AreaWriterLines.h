#pragma once
// Builds the area writer's lines from printf-like patterns: "%i" and "%d" a signed integer,
// "%s" a text as stored, "%c" one character, "%%" a percent sign. Area files run to millions
// of lines, so each line is built in one reused buffer without the C library's printf.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/TextWriter.h"

// One argument of a line pattern; it must match its placeholder's kind.
class CLineArg {
 public:
  enum class EKind { Number, Text, Character };

  CLineArg(int32_t number) : kind_(EKind::Number), number_(number) {}
  CLineArg(int64_t number) : kind_(EKind::Number), number_(number) {}
  CLineArg(std::string_view text) : kind_(EKind::Text), text_(text) {}
  CLineArg(const std::string& text) : kind_(EKind::Text), text_(text) {}
  CLineArg(const char* text) : kind_(EKind::Text), text_(text) {}
  CLineArg(char character) : kind_(EKind::Character), character_(character) {}

  EKind Kind() const { return kind_; }
  int64_t Number() const { return number_; }
  std::string_view Text() const { return text_; }
  char Character() const { return character_; }

 private:
  EKind kind_;
  int64_t number_ = 0;
  std::string_view text_;
  char character_ = 0;
};

class CAreaLines {
 public:
  explicit CAreaLines(CTextWriter& writer) : writer_(writer) {}

  // Writes one line; a pattern whose placeholders do not match the arguments is a
  // programming error and raises std::logic_error.
  template <class... Args>
  void Line(const char* pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      writer_.WriteLine(pattern);
    } else {
      const CLineArg arguments[] = {CLineArg(args)...};
      Build(pattern, arguments, sizeof...(Args));
      writer_.WriteLine(line_);
    }
  }

  CTextWriter& Writer() { return writer_; }

 private:
  void Build(const char* pattern, const CLineArg* arguments, size_t count);

  CTextWriter& writer_;
  std::string line_;
};
