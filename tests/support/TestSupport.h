#pragma once
// Helpers shared by every test program: where fixtures and the real-world corpus live,
// reading whole files and running the command-line driver.
#include <string>

namespace testsupport {

// tests/fixtures/<name>
std::string FixturePath(const std::string& name);

// The folder of real-world files (env TARNWICK_CORPUS, else ../shared/corpus beside the
// project); empty when it is not there, so corpus tests can skip. A TARNWICK_CORPUS that names
// no folder fails the calling test, naming the folder.
std::string CorpusDir();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A fresh empty folder under the system temp folder, removed at exit.
std::string TempDir();

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};
// Runs tarnwick-cli with the given arguments (already shell-quoted where needed).
CliResult RunCli(const std::string& arguments);
// The same with another copy of the program.
CliResult RunCliAt(const std::string& program, const std::string& arguments);

std::string ShellQuote(const std::string& text);

}  // namespace testsupport
