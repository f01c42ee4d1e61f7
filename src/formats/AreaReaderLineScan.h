#pragma once
// Numbers taken from a single line in C integer notation, for the area sections whose
// numbers must stand on one line: blanks are skipped, an optional sign is taken, then "0x"
// or "0X" introduces hexadecimal digits, a leading "0" octal digits, otherwise decimal.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Fills numbers from the start of the line. Scanning stops at the first number that cannot
// be read; every number not read is 0, and whatever follows the last one is ignored. Values
// wrap in 32 bits, so "-1" and "0xFFFFFFFF" are the same bit pattern. Gives how many were read.
// overlong, when given, is set when a number read does not fit in 32 bits.
size_t ScanLineNumbers(std::string_view line, std::span<int32_t> numbers, bool* overlong = nullptr);
