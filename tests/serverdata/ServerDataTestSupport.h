#pragma once
// Small helpers for the server data file tests.
#include <initializer_list>
#include <string>

#include "support/TestSupport.h"

namespace serverdatatest {

// The lines joined with CR LF, each line ended by one.
inline std::string CrLfLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Writes the bytes to a fresh temporary file and gives its path.
inline std::string TempFile(const std::string& bytes, const std::string& name = "table.dat") {
  std::string path = testsupport::TempDir() + "/" + name;
  testsupport::WriteFile(path, bytes);
  return path;
}

}  // namespace serverdatatest
