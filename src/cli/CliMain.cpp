#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "analysis/ProgramAnalyser.h"
#include "cli/Cli.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/ConfigFile.h"
#include "text/FileIO.h"

#ifdef TARNWICK_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

const SCliCommand kCommands[] = {
    {"tables", "", RunTablesCommand},
    {"analyse", "FILE", RunAnalyseCommand},
    {"resave", "skills|commands|socials IN OUT", RunResaveCommand},
    {"convert", "IN OUT [--to smaug|rom]", RunConvertCommand},
    {"walk", "AREA [--vnums] [--equipment] [--room VNUM]", RunWalkCommand},
    {"export-mush", "AREA OUT", RunExportMushCommand},
    {"export-xml", "AREA DIR", RunExportXmlCommand},
    {"map", "AREA OUT.svg|OUT.png [--level N]", RunMapCommand},
    {"list", "AREA OUT [--programs]", RunListCommand},
    {"summary", "AREA", RunSummaryCommand},
    {"names", "NAMESFILE [--count N] [--seed S]", RunNamesCommand},
    {"check", "[--format text|gnu|json] [--werror] AREA... | --area-list FILE", RunCheckCommand},
    {"vnums", "AREA... | --area-list FILE", RunVnumsCommand},
    {"renumber", "IN OUT [--mobiles N] [--objects N] [--rooms N] [--compact]", RunRenumberCommand},
};

const char* const kProgram = "tarnwick-cli";

// The command's name and its arguments, as its usage line shows them.
std::string CommandLine(const SCliCommand& command) {
  return *command.usage ? std::string(command.name) + " " + command.usage : std::string(command.name);
}

void PrintUsage(FILE* to) {
  std::fprintf(to,
               "usage: %s [--config FILE] [--smaug-config FILE] [--rom-config FILE]\n"
               "                    [--commands FILE] [--socials FILE] [--skills FILE]\n"
               "                    [--type smaug|rom] [--save-rom-programs] COMMAND [ARGS]\n"
               "       %s --help | --version\n"
               "An option's value may follow it or be joined with '=' (--config=FILE).\n"
               "commands:\n",
               kProgram, kProgram);
  for (const SCliCommand& command : kCommands) std::fprintf(to, "  %s\n", CommandLine(command).c_str());
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", kProgram, problem.c_str());
  PrintUsage(stderr);
  return kCliUsage;
}

const SCliCommand* FindCommand(const std::string& name) {
  for (const SCliCommand& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

struct SGlobalArguments {
  SCliOptions options;
  std::string type;
  bool help = false;
  bool version = false;
  std::vector<std::string> rest;  // the command and its own arguments
};

// Takes the global options out of the whole line, so they may stand before or after the
// command; anything else that looks like an option before the command is unknown.
bool ParseGlobalArguments(const std::vector<std::string>& args, SGlobalArguments& parsed, std::string& problem) {
  SCliOptions& options = parsed.options;
  const std::vector<SCliOption> globals = {
      CliValue("--config", options.configFile),   CliValue("--smaug-config", options.smaugConfigFile),
      CliValue("--rom-config", options.romConfigFile), CliValue("--commands", options.commandsFile),
      CliValue("--socials", options.socialsFile), CliValue("--skills", options.skillsFile),
      CliValue("--type", parsed.type),            CliFlag("--save-rom-programs", options.saveRomPrograms),
      CliFlag("--help", parsed.help),             CliFlag("-h", parsed.help),
      CliFlag("--version", parsed.version)};
  if (!ParseCliArguments(args, globals, parsed.rest, problem, EUnknownOptions::KeepAsOperands)) return false;
  if (!parsed.rest.empty() && parsed.rest.front() == "--") parsed.rest.erase(parsed.rest.begin());
  if (!parsed.type.empty() && !ParseAreaTypeName("--type", parsed.type, options.areaType, problem)) return false;
  if (!parsed.rest.empty() && parsed.rest.front().starts_with("-") && parsed.rest.front() != "-") {
    const std::string& first = parsed.rest.front();
    problem = "unknown option " + first.substr(0, first.find('='));
    return false;
  }
  return true;
}

// Loads the files named by the global options in start-up order; false when one reported
// an error.
bool LoadStartupFiles(SCliContext& context) {
  bool ok = true;
  // Each form's own file, then --config for the form the areas are read in.
  const SCliOptions& options = context.options;
  const std::pair<const std::string&, EAreaType> configFiles[] = {{options.smaugConfigFile, EAreaType::Smaug},
                                                                  {options.romConfigFile, EAreaType::Rom},
                                                                  {options.configFile, options.areaType}};
  for (const auto& [path, form] : configFiles)
    if (!path.empty() && !LoadConfigFile(context.workspace, path, form)) ok = false;
  struct SStartupLoad {
    const std::string& path;
    bool (*load)(CServerDataContext& context, const std::string& path);
  };
  const SStartupLoad serverFiles[] = {{context.options.commandsFile, LoadCommandsFile},
                                      {context.options.socialsFile, LoadSocialsFile},
                                      {context.options.skillsFile, LoadSkillsFile}};
  for (const SStartupLoad& file : serverFiles)
    if (!file.path.empty() && !file.load(context.workspace, file.path)) ok = false;
  return ok;
}

// A large area is millions of small allocations. With the heap in transparent huge pages the
// kernel maps it 2 MB at a time instead of 4 kB, which halves the processor time of a load on
// machines where a page fault is dear; when the files given are large enough to repay the
// coarser pages, the allocator is asked for them. The system may refuse, and then nothing
// changes.
constexpr uintmax_t kHugePageHeapFrom = 4'000'000;

uintmax_t NamedFileBytes(const std::vector<std::string>& args) {
  uintmax_t bytes = 0;
  for (const std::string& arg : args) {
    std::error_code error;
    if (std::filesystem::is_regular_file(arg, error)) bytes += std::filesystem::file_size(arg, error);
  }
  return bytes;
}

void UseHugePageHeap() {
#ifdef TARNWICK_MIMALLOC
  mi_option_set(mi_option_large_os_pages, 1);
#endif
}

}  // namespace

void PrintOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int CliUsageError(const SCliContext& context, const std::string& problem) {
  if (!context.command) return Usage(problem);
  std::fprintf(stderr, "%s: %s\nusage: %s [OPTIONS] %s\nTry '%s --help' for the options and commands.\n",
               kProgram, problem.c_str(), kProgram, CommandLine(*context.command).c_str(), kProgram);
  return kCliUsage;
}

int main(int argc, char** argv) {
  SGlobalArguments parsed;
  std::string problem;
  if (!ParseGlobalArguments({argv + 1, argv + argc}, parsed, problem)) return Usage(problem);
  if (parsed.help) {
    PrintUsage(stdout);
    return kCliDone;
  }
  if (parsed.version) {
    std::printf("%s %s\n", kProgram, TARNWICK_VERSION);
    return kCliDone;
  }
  if (parsed.rest.empty()) return Usage("no command given");
  const SCliCommand* command = FindCommand(parsed.rest.front());
  if (!command) return Usage("unknown command " + parsed.rest.front());
  if (NamedFileBytes(parsed.rest) >= kHugePageHeapFrom) UseHugePageHeap();
  RaiseOpenFileLimit();

  CConsolePrompter prompter;
  prompter.areaType = parsed.options.areaType;
  CSilentProgress progress;
  CMemorySettingsStore settings;
  CWorkspace workspace(prompter, progress, settings);
  CServerProgramAnalyser analyser(workspace.serverData);
  workspace.programAnalyser = &analyser;
  SCliContext context{workspace, prompter, parsed.options, {parsed.rest.begin() + 1, parsed.rest.end()}, command};
  if (!LoadStartupFiles(context)) return kCliFileError;
  return command->run(context);
}
