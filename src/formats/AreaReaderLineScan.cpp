#include "formats/AreaReaderLineScan.h"

#include "platform/Text.h"

namespace {

// The value of a digit in any base up to 16; 16 for anything else.
uint32_t DigitValue(char c) {
  if (IsDigit(c)) return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  return 16;
}

// One number from position on; false (position unchanged) when none stands there.
bool ScanNumber(std::string_view line, size_t& position, int32_t& number, bool& overlong) {
  size_t i = position;
  while (i < line.size() && IsBlank(line[i])) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  uint32_t base = 10;
  if (i < line.size() && line[i] == '0') {
    bool hexPrefix = i + 2 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X') &&
                     DigitValue(line[i + 2]) < 16;
    if (hexPrefix) {
      base = 16;
      i += 2;
    } else {
      base = 8;  // the "0" itself is the first octal digit
    }
  }
  size_t firstDigit = i;
  uint32_t value = 0;
  for (; i < line.size() && DigitValue(line[i]) < base; ++i) {
    uint64_t wide = uint64_t{value} * base + DigitValue(line[i]);
    overlong = overlong || wide > 0xFFFFFFFFu;
    value = static_cast<uint32_t>(wide);
  }
  if (i == firstDigit) return false;
  number = static_cast<int32_t>(negative ? 0u - value : value);
  position = i;
  return true;
}

}  // namespace

size_t ScanLineNumbers(std::string_view line, std::span<int32_t> numbers, bool* overlong) {
  size_t position = 0;
  size_t read = 0;
  bool tooLong = false;
  for (int32_t& number : numbers) number = 0;
  while (read < numbers.size() && ScanNumber(line, position, numbers[read], tooLong)) ++read;
  if (overlong) *overlong = tooLong;
  return read;
}
