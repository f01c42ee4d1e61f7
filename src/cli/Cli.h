#pragma once
// The command-line driver: global options, the shared start-up, and one function per command.
//
// A command is one row of the command table in CliMain.cpp, {name, usage, run}: `usage` is
// the text after the command's name in its usage line ("IN OUT [--to smaug|rom]"), and `run`
// gets the command's own arguments in SCliContext::args (the global options, which may stand
// anywhere on the line, are already taken out). A command parses its arguments with
// ParseCliCommandLine (its options, then the operands it names) and reports a wrong call with
// CliUsageError, which says what was wrong and then prints the command's usage line:
//
//   int RunFrobCommand(SCliContext& context) {
//     std::string to;
//     bool quiet = false;
//     std::vector<std::string> paths;
//     std::string problem;
//     if (!ParseCliCommandLine(context, {CliValue("--to", to), CliFlag("--quiet", quiet)}, {"IN", "OUT"}, paths,
//                              problem))
//       return CliUsageError(context, problem);
//     ...
//   }
//
// A command whose operands vary calls ParseCliArguments and counts them itself; numbers are
// read with ParseCliNumber, area files with LoadCliArea.
//
// A command's own option names must differ from the global ones (--config, --commands,
// --socials, --skills, --type, --save-rom-programs, --help, -h, --version).
#include <memory>
#include <string>
#include <vector>

#include "cli/Console.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/Workspace.h"

class CTarnwickDoc;

// The exit status: 0 done, 1 when a file reported an error (and, for analyse, when the
// program has one; for check, when the server would report a problem), 2 for a usage error.
enum ECliStatus { kCliDone = 0, kCliFileError = 1, kCliUsage = 2 };

struct SCliOptions {
  std::string configFile;  // for the tables of the --type form
  std::string smaugConfigFile;
  std::string romConfigFile;
  std::string commandsFile;
  std::string socialsFile;
  std::string skillsFile;
  EAreaType areaType = EAreaType::Smaug;
  bool saveRomPrograms = false;
};

struct SCliContext;

struct SCliCommand {
  const char* name;
  const char* usage;  // arguments, for the usage text
  int (*run)(SCliContext& context);
};

struct SCliContext {
  CWorkspace& workspace;
  CConsolePrompter& prompter;
  SCliOptions options;
  std::vector<std::string> args;  // the command's own arguments
  const SCliCommand* command = nullptr;  // the row being run, for its usage line
};

// One option of a command line: a value option (`--name value` or `--name=value`) stores its
// value, a flag (`--name`) sets its bool. Given again, an option keeps the last value.
struct SCliOption {
  const char* name;  // with its dashes: "--to", "-h"
  std::string* value;
  bool* flag;
};
inline SCliOption CliValue(const char* name, std::string& value) { return {name, &value, nullptr}; }
inline SCliOption CliFlag(const char* name, bool& flag) { return {name, nullptr, &flag}; }

// What ParseCliArguments does with an argument that looks like an option but is not listed.
enum class EUnknownOptions { Refuse, KeepAsOperands };

// Takes the listed options out of args and puts every other argument, in order, in
// operands; "-" is an operand, and after "--" every argument is one. False with the problem
// worded for the user ("unknown option --frob", "--to needs a value", "--quiet takes no
// value") on a usage error.
bool ParseCliArguments(const std::vector<std::string>& args, const std::vector<SCliOption>& options,
                       std::vector<std::string>& operands, std::string& problem,
                       EUnknownOptions unknown = EUnknownOptions::Refuse);

// ParseCliArguments, then checks that the operands are exactly the ones named, in the words
// "convert needs IN and OUT", "convert needs OUT" or "unexpected argument X".
bool ParseCliCommandLine(const SCliContext& context, const std::vector<SCliOption>& options,
                         const std::vector<const char*>& operandNames, std::vector<std::string>& operands,
                         std::string& problem);

// A whole decimal number from low to high given to option; false with the problem worded
// for the user ("--rooms takes a whole number from 1 to 2147483647, not \"0\"").
bool ParseCliNumber(const std::string& option, const std::string& text, long long low, long long high,
                    long long& value, std::string& problem);

// The area type a --type or --to value names; false with the problem worded for the user.
bool ParseAreaTypeName(const std::string& option, const std::string& name, EAreaType& type, std::string& problem);

// Prints "tarnwick-cli: PROBLEM" and then the running command's usage to standard error;
// gives kCliUsage.
int CliUsageError(const SCliContext& context, const std::string& problem);

// Writes bytes to standard output as they are.
void PrintOut(const std::string& text);

// An area a command loaded. The tool ends right after its command and the system takes its
// memory back at once, where freeing a large area item by item costs a good part of a convert:
// so an area is let go at the end, not destroyed.
struct SLeaveToExit {
  void operator()(CTarnwickDoc*) const {}
};
using CliArea = std::unique_ptr<CTarnwickDoc, SLeaveToExit>;

// Reads and loads the area file at path in the form of the global --type option; none on
// failure, when the reader's messages are followed by "Unexpected file format.", a line
// naming the file and, when the file looks like the other form, a hint to use --type. Only a
// command that saves the area keeps the file's bytes for it (EFileText::Keep).
CliArea LoadCliArea(SCliContext& context, const std::string& path, EFileText text = EFileText::Drop);

// The areas of a command that takes AREA... or --area-list FILE: a problem worded for the user
// ("check needs AREA... or --area-list FILE", "... not both") unless exactly one is given.
bool CheckAreaSources(const SCliContext& context, const std::string& listFile, const std::vector<std::string>& paths,
                      std::string& problem);
// Loads them in the form of the global --type option, in list or argument order. A file that
// fails to load is reported on standard error and left out; false when any failed. None keeps
// its file's bytes: the commands that load several areas save none.
bool LoadCliAreas(SCliContext& context, const std::string& listFile, const std::vector<std::string>& paths,
                  std::vector<CliArea>& areas);

// The options of a save of the document to path in its own type, keeping programs in ROM
// files when --save-rom-programs was given.
SAreaWriteOptions CliSaveOptions(const SCliContext& context, const CTarnwickDoc& doc, const std::string& path);

// "Problems loading area: NAME", the title of the warnings window for the file at path.
std::string AreaWarningsTitle(const CTarnwickDoc& doc, const std::string& path);

// The warnings window's text after a load or a save, when there were warnings, to standard error.
void PrintAreaWarnings(const CTarnwickDoc& doc, const std::string& path);

int RunTablesCommand(SCliContext& context);
int RunAnalyseCommand(SCliContext& context);
int RunResaveCommand(SCliContext& context);
int RunConvertCommand(SCliContext& context);
int RunWalkCommand(SCliContext& context);
int RunExportMushCommand(SCliContext& context);
int RunExportXmlCommand(SCliContext& context);
int RunMapCommand(SCliContext& context);
int RunListCommand(SCliContext& context);
int RunSummaryCommand(SCliContext& context);
int RunNamesCommand(SCliContext& context);
int RunCheckCommand(SCliContext& context);
int RunRenumberCommand(SCliContext& context);
int RunVnumsCommand(SCliContext& context);
