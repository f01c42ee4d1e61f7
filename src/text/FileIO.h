#pragma once
// Whole-file reading, and writing that never leaves a half-written file: the bytes go to a
// temporary file beside the target, which is renamed over the target once complete.
#include <string>

// False when the file cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// False with an error text when the file could not be written; the old file is untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);
