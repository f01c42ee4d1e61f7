/*
 * Passes the bytes to the atomic writer and, if that fails, shows its error text before returning
 * false.
 */
#include "tools/ExportFiles.h"

#include "platform/Prompter.h"
#include "platform/Text.h"
#include "text/FileIO.h"

bool WriteOutputFile(CPrompter& prompter, const std::string& path, const std::string& bytes) {
  std::string error;
  if (WriteFileAtomically(path, bytes, error)) return true;
  prompter.MessageBox(Format("Unable to write file: %s\n%s", path.c_str(), error.c_str()), EIcon::Exclamation);
  return false;
}
