/*
 * Gives tests their file access, scratch folders and runs of a command-line program. One temporary
 * root serves the whole process, and TempDir hands out numbered folders beneath it. A program run
 * goes through the shell with both output streams redirected into such a folder, then read back
 * with ReadFile, so a missing output file throws.
 */
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace testsupport {

std::string FixturePath(const std::string& name) {
  return std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string CorpusDir() {
  // A variable that is set but empty still counts as named, so it fails the test and does not fall
  // back.
  if (const char* env = std::getenv("TARNWICK_CORPUS")) {
    if (fs::is_directory(env)) return env;
    // A corpus asked for by name must be there: skipping would hide that nothing was tested.
    ADD_FAILURE() << "TARNWICK_CORPUS names " << env << ", which is not a folder";
    return {};
  }
  fs::path dir = fs::path(TARNWICK_SOURCE_DIR).parent_path() / "shared" / "corpus";
  return fs::is_directory(dir) ? dir.string() : std::string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << bytes;
}

namespace {
struct TempRoot {
  fs::path path;
  TempRoot() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~TempRoot() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};
}  // namespace

std::string TempDir() {
  static TempRoot root;
  static int counter = 0;
  fs::path dir = root.path / std::to_string(++counter);
  fs::create_directories(dir);
  return dir.string();
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    // Closes the quote, adds an escaped one and reopens: it's becomes 'it'\''s'.
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

CliResult RunCli(const std::string& arguments) { return RunCliAt(TARNWICK_CLI, arguments); }

CliResult RunCliAt(const std::string& program, const std::string& arguments) {
  std::string dir = TempDir();
  std::string outPath = dir + "/stdout", errPath = dir + "/stderr";
  // The arguments go in unquoted so that the shell splits them into words.
  std::string command = ShellQuote(program) + " " + arguments + " >" + ShellQuote(outPath) +
                        " 2>" + ShellQuote(errPath);
  int raw = std::system(command.c_str());
  CliResult result;
  // system returns a wait status, not the exit code: on Linux exit code 3 arrives as 768.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

}  // namespace testsupport
