// The edit oracle (EditOracle.h) as a libFuzzer target: every input is an area file with the
// options byte before it and, after a NUL byte, the bytes that choose the edits. A failed check
// prints what went wrong and aborts, so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "EditOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  RunEditOracle(bytes, size, 24, [](const std::string& what) {
    std::fprintf(stderr, "edit oracle: %s\n", what.c_str());
    std::abort();
  });
  return 0;
}
