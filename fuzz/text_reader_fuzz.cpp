// Feeds arbitrary bytes to CTextReader. The first bytes choose the read operations, which
// repeat in a cycle over the rest of the input; any input must end in tokens or a clean
// CErrorException, never a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/TextReader.h"
#include "platform/ErrorException.h"
#include "platform/Recording.h"

namespace {

constexpr size_t kOperationBytes = 8;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Runs one operation; bit 3 of the code is the operation's flag argument.
void Run(CTextReader& reader, uint8_t code) {
  bool flag = (code & 8) != 0;
  switch (code % 8) {
    case 0: reader.ReadChar(); break;
    case 1: Check(reader.ReadWord().find('\n') == std::string::npos); break;
    case 2: reader.ReadString(flag); break;
    case 3: Check(reader.ReadLine().find('\n') == std::string::npos); break;
    case 4: reader.ReadRestOfLine(); break;
    case 5: reader.ReadNumber(flag); break;
    case 6: reader.ReadFlags(flag); break;
    default: reader.AtEndOfData(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  size_t operationCount = bytes[0] % kOperationBytes + 1;
  if (size < operationCount + 1) return 0;
  const uint8_t* operations = bytes + 1;
  std::string data(reinterpret_cast<const char*>(bytes + 1 + operationCount),
                   size - 1 - operationCount);
  long physicalLines = 1;
  for (char c : data) physicalLines += c == '\n';

  CRecordingProgress progress;
  CTextReader reader;
  reader.Begin("Fuzzing", data, &progress);
  // Some operations may consume nothing (an empty rest of line, a letter number before a
  // stray character), so the cycle is bounded rather than run until an error.
  const size_t limit = 4 * data.size() + 16;
  long lastLineNumber = 0;
  try {
    for (size_t step = 0; step < limit; ++step) {
      Run(reader, operations[step % operationCount]);
      Check(reader.LineNumber() >= lastLineNumber && reader.LineNumber() <= physicalLines);
      lastLineNumber = reader.LineNumber();
    }
  } catch (const CErrorException& error) {
    Check(!error.Message().empty());
  }
  reader.End();
  Check(!progress.barShown);
  Check(reader.LastLine().find('\n') == std::string::npos);
  return 0;
}
