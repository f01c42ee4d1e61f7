#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/TestSupport.h"

namespace {

using testsupport::ShellQuote;

const std::string kRun = "scripts/cli ";

// A synopsis such as "scripts/cli ARGS" names its arguments in capitals; an example does not.
bool IsSynopsis(const std::string& command) {
  std::istringstream words(command);
  std::string word;
  while (words >> word)
    if (word.size() > 1 && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) return true;
  return false;
}

// Every `scripts/cli ...` example among the README's indented lines, continuation lines
// joined.
std::vector<std::string> ReadmeExamples() {
  std::istringstream readme(testsupport::ReadFile(std::string(TARNWICK_SOURCE_DIR) + "/README.md"));
  std::vector<std::string> commands;
  std::string line;
  bool continued = false;
  while (std::getline(readme, line)) {
    if (!line.starts_with("    ")) {
      continued = false;
      continue;
    }
    std::string text = line.substr(line.find_first_not_of(' '));
    text = text.substr(0, text.find("  #"));  // a trailing comment
    if (continued) commands.back() += " " + text;
    else if (text.starts_with(kRun)) commands.push_back(text);
    else continue;
    continued = commands.back().ends_with("\\");
    if (continued) commands.back().pop_back();
  }
  std::erase_if(commands, IsSynopsis);
  return commands;
}

// Runs an example as written from the project folder, with tarnwick-cli in place of
// scripts/cli (which would also install packages and build) and its /tmp/ outputs moved
// into a test folder. Gives the exit status and what went to standard error.
int RunExample(const std::string& example, const std::string& tempDir, std::string& err) {
  std::string arguments = example.substr(kRun.size());
  for (size_t at = arguments.find("/tmp/"); at != std::string::npos; at = arguments.find("/tmp/", at + tempDir.size()))
    arguments.replace(at, 5, tempDir + "/");
  std::string errPath = tempDir + "/stderr";
  std::string command = "cd " + ShellQuote(TARNWICK_SOURCE_DIR) + " && " + ShellQuote(TARNWICK_CLI) + " " +
                        arguments + " >/dev/null 2>" + ShellQuote(errPath);
  int raw = std::system(command.c_str());
  err = testsupport::ReadFile(errPath);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ReadmeExamplesTest, EveryExampleRunsAsWritten) {
  std::vector<std::string> examples = ReadmeExamples();
  ASSERT_FALSE(examples.empty()) << "the README's examples were not found";
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    std::string err;
    EXPECT_EQ(RunExample(example, testsupport::TempDir(), err), 0) << err;
  }
}

}  // namespace
