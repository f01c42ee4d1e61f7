/*
 * Expands a pattern into the reused line buffer, copying plain stretches whole and taking the
 * arguments strictly left to right. A missing argument, one of another kind or one left over
 * raises std::logic_error before the line reaches the writer.
 */
#include "formats/AreaWriterLines.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {

const CLineArg& Take(const CLineArg* arguments, size_t count, size_t& next, CLineArg::EKind kind) {
  if (next >= count || arguments[next].Kind() != kind)
    throw std::logic_error("area line pattern does not match its arguments");
  return arguments[next++];
}

void AppendNumber(std::string& line, int64_t number) {
  // The longest int64_t takes 20 characters, 19 digits and a minus sign, so to_chars always has
  // room and its error code needs no check.
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  line.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace

void CAreaLines::Build(const char* pattern, const CLineArg* arguments, size_t count) {
  line_.clear();
  size_t next = 0;
  for (const char* at = pattern;;) {
    const char* percent = std::strchr(at, '%');
    if (!percent) {
      line_.append(at);
      break;
    }
    line_.append(at, static_cast<size_t>(percent - at));
    switch (percent[1]) {
      case 'i':
      case 'd':
        AppendNumber(line_, Take(arguments, count, next, CLineArg::EKind::Number).Number());
        break;
      case 's':
        line_.append(Take(arguments, count, next, CLineArg::EKind::Text).Text());
        break;
      case 'c':
        line_.push_back(Take(arguments, count, next, CLineArg::EKind::Character).Character());
        break;
      case '%':
        line_.push_back('%');
        break;
      default:
        // A pattern that ends in a lone percent sign lands here too, because percent[1] is then
        // the closing null.
        throw std::logic_error("unknown placeholder in an area line pattern");
    }
    at = percent + 2;
  }
  if (next != count) throw std::logic_error("area line pattern does not match its arguments");
}
