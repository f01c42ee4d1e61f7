#pragma once
// Writing the tools' output files: whole, through a temporary file beside the target, with a
// failure reported through the prompter.
#include <string>

class CPrompter;

// False, after the message "Unable to write file: PATH" and the system's reason, when the
// file could not be written; an old file of that name is then left as it was.
bool WriteOutputFile(CPrompter& prompter, const std::string& path, const std::string& bytes);
