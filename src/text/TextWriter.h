#pragma once
// Line writer for every data file: lines end with CR LF, or with LF when asked (texts then
// have their CR LF pairs written as LF too); the progress bar moves every 32 items. Output
// collects in memory; the caller writes it out atomically.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/LineEnds.h"

class CProgress;

class CTextWriter {
 public:
  void Begin(const std::string& caption, std::string* output, long long total,
             CProgress* progress = nullptr);
  void Step();
  void End();
  // Lf or CrLf (Unset writes CR LF); kept until changed.
  void SetLineEnds(ELineEnd lineEnds) { lineEnds_ = lineEnds; }
  ELineEnd LineEnds() const { return lineEnds_; }
  void WriteLine(std::string_view text);
  // printf-style line.
  void WriteLineF(const char* format, ...) __attribute__((format(printf, 2, 3)));

 private:
  std::string* output_ = nullptr;
  long long count_ = 0;
  CProgress* progress_ = nullptr;
  bool showProgress_ = false;
  ELineEnd lineEnds_ = ELineEnd::CrLf;
};

// "%d&%d" of the two 32-bit halves, or "%d" of the low half when the high half is 0.
std::string FlagsToNumberText(uint64_t flags);
// ROM letters of the low 32 bits: A-Z for bits 0-25, a-f for bits 26-31; "0" when empty.
std::string FlagsToLetters(uint64_t flags);
// The text unchanged when it is not empty and has no blank; otherwise in single quotes.
std::string QuoteWord(std::string_view text);
