#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/ProgramAnalyser.h"
#include "cli/Cli.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/ConfigFile.h"

namespace {

const SCliCommand kCommands[] = {
    {"tables", "", RunTablesCommand},
    {"analyse", "FILE", RunAnalyseCommand},
    {"resave", "skills|commands|socials IN OUT", RunResaveCommand},
    {"convert", "IN OUT [--to smaug|rom]", RunConvertCommand},
    {"check", "AREA... | --area-list FILE", RunCheckCommand},
    {"renumber", "IN OUT [--mobiles N] [--objects N] [--rooms N] [--compact]", RunRenumberCommand},
};

void PrintUsage() {
  std::fprintf(stderr,
               "usage: tarnwick-cli [--config FILE] [--commands FILE] [--socials FILE] [--skills FILE]\n"
               "                    [--type smaug|rom] [--save-rom-programs] COMMAND [ARGS]\n"
               "commands:\n");
  for (const SCliCommand& command : kCommands)
    std::fprintf(stderr, "  %s %s\n", command.name, command.usage);
}

int Usage(const char* problem) {
  if (problem) std::fprintf(stderr, "tarnwick-cli: %s\n", problem);
  PrintUsage();
  return kCliUsage;
}

// Loads the files named by the global options in start-up order; false when one reported
// an error.
bool LoadStartupFiles(SCliContext& context) {
  bool ok = true;
  if (!context.options.configFile.empty() && !LoadConfigFile(context.workspace, context.options.configFile))
    ok = false;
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

}  // namespace

void PrintOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int main(int argc, char** argv) {
  SCliOptions options;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--config" || arg == "--commands" || arg == "--socials" || arg == "--skills") {
      std::string& into = arg == "--config" ? options.configFile
                          : arg == "--commands" ? options.commandsFile
                          : arg == "--socials"  ? options.socialsFile
                                                : options.skillsFile;
      if (!value(into)) return Usage(("missing file after " + arg).c_str());
    } else if (arg == "--type") {
      std::string type;
      if (!value(type) || (type != "smaug" && type != "rom")) return Usage("--type takes smaug or rom");
      options.areaType = type == "rom" ? EAreaType::Rom : EAreaType::Smaug;
    } else if (arg == "--save-rom-programs") {
      options.saveRomPrograms = true;
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return kCliDone;
    } else {
      rest.push_back(arg);
    }
  }
  if (rest.empty()) return Usage("no command given");

  const SCliCommand* command = nullptr;
  for (const SCliCommand& candidate : kCommands)
    if (rest.front() == candidate.name) command = &candidate;
  if (!command) return Usage(("unknown command " + rest.front()).c_str());

  CConsolePrompter prompter;
  prompter.areaType = options.areaType;
  CSilentProgress progress;
  CMemorySettingsStore settings;
  CWorkspace workspace(prompter, progress, settings);
  CServerProgramAnalyser analyser(workspace.serverData);
  workspace.programAnalyser = &analyser;
  SCliContext context{workspace, prompter, options, {rest.begin() + 1, rest.end()}};
  if (!LoadStartupFiles(context)) return kCliFileError;
  return command->run(context);
}
