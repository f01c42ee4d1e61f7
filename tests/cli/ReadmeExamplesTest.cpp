// Every example of the README's command-line section runs as written (pipes included), each in a
// folder of its own, and prints or writes what the README says it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ShellQuote;

const std::string kRun = "scripts/cli ";

// A synopsis such as "scripts/cli ARGS" names its arguments in capitals; an example does not.
bool IsSynopsis(const std::string& command) {
  // Words of one letter are passed over, so a lone capital does not make a synopsis. "convert IN
  // OUT" is one because of IN; "convert a.are b.are" is not.
  std::istringstream words(command);
  std::string word;
  while (words >> word)
    if (word.size() > 1 && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) return true;
  return false;
}

// Every example among the README's indented lines that runs scripts/cli, as the first command
// or after a pipe, continuation lines joined.
std::vector<std::string> ReadmeExamples() {
  std::istringstream readme(testsupport::ReadFile(std::string(TARNWICK_SOURCE_DIR) + "/README.md"));
  std::vector<std::string> commands;
  std::string line;
  bool continued = false;
  while (std::getline(readme, line)) {
    // A line with less indent, an empty one included, also ends a continuation.
    if (!line.starts_with("    ")) {
      continued = false;
      continue;
    }
    std::string text = line.substr(line.find_first_not_of(' '));
    // Two spaces are required before the "#", so one that follows a single space stays in the
    // command. Without a comment, find returns npos and the whole text is kept.
    text = text.substr(0, text.find("  #"));  // a trailing comment
    // The continuation is tested first because its line need not mention scripts/cli. It is set
    // only after a command was stored, so back() has an element to return.
    if (continued) commands.back() += " " + text;
    else if (text.starts_with(kRun) || text.find("| " + kRun) != std::string::npos) commands.push_back(text);
    else continue;
    continued = commands.back().ends_with("\\");
    if (continued) commands.back().pop_back();
  }
  // Done after the joining, so that a synopsis spread over several lines is judged as a whole.
  std::erase_if(commands, IsSynopsis);
  return commands;
}

// The example with tarnwick-cli in place of scripts/cli (which would also install packages
// and build), and every /tmp path, the bare folder included, moved into the example's folder.
std::string Rewritten(const std::string& example, const std::string& folder) {
  std::string command;
  size_t at = 0;
  while (at < example.size()) {
    // Replacements happen only at the start of a word, so the "/tmp" inside "/var/tmp" is left as
    // it is.
    bool wordStart = at == 0 || example[at - 1] == ' ';
    if (wordStart && example.compare(at, kRun.size(), kRun) == 0) {
      command += ShellQuote(TARNWICK_CLI) + " ";
      at += kRun.size();
    } else if (wordStart && example.compare(at, 4, "/tmp") == 0 &&
               (at + 4 == example.size() || example[at + 4] == '/' || example[at + 4] == ' ')) {
      // "/tmp/a.are" becomes the folder followed by "/a.are", while "/tmpfile" is not touched. The
      // folder goes in unquoted, and CliWords later splits at white space, so its path must hold
      // no spaces.
      command += folder;
      at += 4;
    } else {
      command += example[at++];
    }
  }
  return command;
}

// The words of the example's tarnwick-cli call, after its moved paths.
std::vector<std::string> CliWords(const std::string& rewritten) {
  // In a pipe the last call counts, as its output is what the example shows. The split knows
  // nothing of shell quoting: quotation marks and redirections remain in the words.
  std::string call = rewritten.substr(rewritten.rfind(ShellQuote(TARNWICK_CLI)) + ShellQuote(TARNWICK_CLI).size());
  std::istringstream stream(call);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The global options before the command and the command's own words.
struct SCall {
  std::vector<std::string> options;
  std::string command;
  std::vector<std::string> arguments;
};

// Takes words that start with "-" as global options until the command. "--type rom tables" gives
// the options "--type" and "rom" and the command "tables"; "--type=rom" stays one word.
SCall Parse(const std::vector<std::string>& words) {
  // A global option that takes a separate value must be listed here, or its value is taken for the
  // command.
  static const std::vector<std::string> kValued = {"--config", "--commands", "--socials", "--skills", "--type"};
  SCall call;
  size_t i = 0;
  // --help is left out of the options so that it becomes the command and finds its own entry in
  // Checks.
  for (; i < words.size() && words[i].starts_with("-") && words[i] != "--help"; ++i) {
    call.options.push_back(words[i]);
    if (std::find(kValued.begin(), kValued.end(), words[i]) != kValued.end() && i + 1 < words.size())
      call.options.push_back(words[++i]);
  }
  if (i < words.size()) call.command = words[i++];
  call.arguments.assign(words.begin() + static_cast<long>(i), words.end());
  return call;
}

struct SRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The parentheses send the output of the whole pipeline to the two files, not just that of its
// last command. Paths relative to the project resolve because of the cd. A second run in the same
// folder overwrites both files, so their contents are returned as strings.
SRun RunShell(const std::string& command, const std::string& folder) {
  std::string outPath = folder + "/.stdout", errPath = folder + "/.stderr";
  std::string line = "cd " + ShellQuote(TARNWICK_SOURCE_DIR) + " && (" + command + ") >" + ShellQuote(outPath) +
                     " 2>" + ShellQuote(errPath);
  int raw = std::system(line.c_str());
  // WEXITSTATUS has a meaning only after a normal exit; otherwise the status is -1, which no check
  // accepts.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testsupport::ReadFile(outPath), testsupport::ReadFile(errPath)};
}

// Each word is followed by a space, so the next part of a command can be appended directly, and an
// empty list adds nothing.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + " ";
  return text;
}

// The cd in RunShell affects only the child shell, so a project path that the test itself opens
// must be made absolute.
std::string Source(const std::string& relative) { return std::string(TARNWICK_SOURCE_DIR) + "/" + relative; }

// What an example must have printed or written, by its command.
using FCheck = std::function<void(const SCall&, const SRun&, const std::string& folder)>;

// Keyed by SCall::command and built on first use. A command that is new to the README needs an
// entry here, or the test fails. The entries read arguments with at(), so a missing one throws
// instead of reading past the end.
const std::map<std::string, FCheck>& Checks() {
  static const std::map<std::string, FCheck> checks = {
      {"--help", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_TRUE(run.out.starts_with("usage: tarnwick-cli ")) << run.out;
       }},
      {"tables", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_TRUE(run.out.starts_with("#flags act\n")) << run.out.substr(0, 200);
         EXPECT_NE(run.out.find("\n#limits\n"), std::string::npos);
       }},
      {"resave", [](const SCall& call, const SRun&, const std::string&) {
         // The arguments are the kind, IN and OUT. OUT is already absolute after Rewritten, while
         // IN is relative to the project. Saving again must reproduce the input byte for byte.
         EXPECT_EQ(testsupport::ReadFile(call.arguments.at(2)), testsupport::ReadFile(Source(call.arguments.at(1))));
       }},
      {"analyse", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_TRUE(run.out.starts_with("OK\nrooms: ")) << run.out;
       }},
      // The converted file reads back, in the form it was written in, as the same world.
      {"convert", [](const SCall& call, const SRun&, const std::string& folder) {
         // Without --to the result is expected in the SMAUG form.
         std::string target = "smaug";
         for (size_t i = 0; i + 1 < call.arguments.size(); ++i)
           if (call.arguments[i] == "--to") target = call.arguments[i + 1];
         SRun before = RunShell(ShellQuote(TARNWICK_CLI) + " " + Joined(call.options) + "summary " +
                                    ShellQuote(call.arguments.at(0)), folder);
         // The input's form need not be the output's, so --type is dropped in both spellings:
         // {"--config", "c", "--type", "rom"} leaves {"--config", "c"}. The target form is added
         // below.
         std::vector<std::string> options;  // those of the call without its --type
         for (size_t i = 0; i < call.options.size(); ++i) {
           if (call.options[i] == "--type") ++i;
           else if (!call.options[i].starts_with("--type=")) options.push_back(call.options[i]);
         }
         SRun after = RunShell(ShellQuote(TARNWICK_CLI) + " " + Joined(options) + "--type " + target + " summary " +
                                   ShellQuote(call.arguments.at(1)), folder);
         EXPECT_EQ(after.status, 0) << after.err;
         // Equal summaries prove something only if the first one is a real summary.
         EXPECT_TRUE(before.out.starts_with("Helps: ")) << before.out;
         // ROM's flag affects have no SMAUG line: the conversion leaves them out, with a warning.
         auto counts = [&target](const std::string& summary) {
           // The line is removed from both summaries, so that a difference in affects alone does
           // not fail a conversion to SMAUG. For ROM they are compared whole.
           if (target != "smaug") return summary;
           std::istringstream lines(summary);
           std::string kept;
           for (std::string line; std::getline(lines, line);)
             if (!line.starts_with("Affects:")) kept += line + "\n";
           return kept;
         };
         EXPECT_EQ(counts(after.out), counts(before.out));
       }},
      {"summary", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_TRUE(run.out.starts_with("Helps: ")) << run.out;
         EXPECT_NE(run.out.find("\nRooms: "), std::string::npos) << run.out;
       }},
      {"walk", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_NE(run.out.find("Exits:"), std::string::npos) << run.out;
       }},
      {"export-mush", [](const SCall& call, const SRun& run, const std::string&) {
         EXPECT_NE(testsupport::ReadFile(call.arguments.at(1)).find("[dig({"), std::string::npos);
         EXPECT_TRUE(run.err.starts_with("Exported ")) << run.err;
       }},
      {"export-xml", [](const SCall& call, const SRun&, const std::string&) {
         for (const char* name : {"rooms.xml", "mobs.xml", "objects.xml", "resets.xml"})
           EXPECT_TRUE(testsupport::ReadFile(call.arguments.at(1) + "/" + name).starts_with("<?xml")) << name;
       }},
      {"list", [](const SCall& call, const SRun&, const std::string&) {
         EXPECT_FALSE(testsupport::ReadFile(call.arguments.at(1)).empty());
       }},
      {"names", [](const SCall& call, const SRun& run, const std::string&) {
         // One name is expected when --count is absent, and each name takes one line.
         std::string count = "1";
         for (size_t i = 0; i + 1 < call.arguments.size(); ++i)
           if (call.arguments[i] == "--count") count = call.arguments[i + 1];
         EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), std::stol(count)) << run.out;
       }},
      // The report, or as compilers write: the example worlds give the server nothing to report.
      {"check", [](const SCall& call, const SRun& run, const std::string&) {
         // Only the joined spelling "--format=gnu" is recognised here; any other call is expected
         // to print the report's closing line.
         bool gnu = std::find(call.arguments.begin(), call.arguments.end(), "--format=gnu") != call.arguments.end();
         if (gnu) EXPECT_EQ(run.out.find(": error: "), std::string::npos) << run.out;
         else EXPECT_NE(run.out.find("End of area check."), std::string::npos) << run.out;
       }},
      {"vnums", [](const SCall&, const SRun& run, const std::string&) {
         EXPECT_TRUE(run.out.starts_with("File ")) << run.out;
         EXPECT_NE(run.out.find("\ntarnwick.are "), std::string::npos) << run.out;
         EXPECT_NE(run.out.find("\nOverlapping ranges\n"), std::string::npos) << run.out;
       }},
      {"renumber", [](const SCall& call, const SRun&, const std::string&) {
         std::string rooms;
         for (size_t i = 0; i + 1 < call.arguments.size(); ++i)
           if (call.arguments[i] == "--rooms") rooms = call.arguments[i + 1];
         std::string saved = testsupport::ReadFile(call.arguments.at(1));
         size_t at = saved.find("\n#" + rooms);
         ASSERT_NE(at, std::string::npos) << "no room #" << rooms;
         // The line break and "#" take two characters, so for "9000" the character at at + 6 is
         // tested. It must end the line, otherwise #90001 would pass for #9000.
         EXPECT_TRUE(std::string("\r\n").find(saved.at(at + 2 + rooms.size())) != std::string::npos);
       }},
  };
  return checks;
}

TEST(ReadmeExamplesTest, EveryExampleRunsAsWrittenAndDoesWhatTheReadmeSays) {
  std::vector<std::string> examples = ReadmeExamples();
  ASSERT_FALSE(examples.empty()) << "the README's examples were not found";
  bool piped = false;
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    piped = piped || example.find("| " + kRun) != std::string::npos;
    std::string folder = testsupport::TempDir();
    std::string command = Rewritten(example, folder);
    // Only the example's folder and the project's own files (which may lie under /tmp) are allowed.
    std::string outside = command;
    // The example's folder may itself lie under /tmp, so the allowed paths are erased first; a
    // "/tmp" that is left belongs to some other path. This happens before the run, so such an
    // example is never started.
    for (const std::string& allowed : {folder, std::string(TARNWICK_CLI), std::string(TARNWICK_SOURCE_DIR)})
      for (size_t at = outside.find(allowed); at != std::string::npos; at = outside.find(allowed))
        outside.erase(at, allowed.size());
    ASSERT_EQ(outside.find("/tmp"), std::string::npos) << "a path outside the example's folder: " << command;
    SRun run = RunShell(command, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    SCall call = Parse(CliWords(command));
    auto check = Checks().find(call.command);
    // An unknown command stops the test here, before the missing entry would be used.
    ASSERT_NE(check, Checks().end()) << "no check for the command " << call.command;
    // An ASSERT that fails inside a check leaves only that check, and the remaining examples still
    // run.
    check->second(call, run, folder);
  }
  // Guards the search for calls after a pipe: if it stopped finding them, the other examples would
  // still pass.
  EXPECT_TRUE(piped) << "the piped examples were not found";
}

}  // namespace
