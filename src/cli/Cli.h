#pragma once
// The command-line driver: global options, the shared start-up, and one function per command.
#include <string>
#include <vector>

#include "cli/Console.h"
#include "model/Workspace.h"

enum ECliStatus { kCliDone = 0, kCliFileError = 1, kCliUsage = 2 };

struct SCliOptions {
  std::string configFile;
  std::string commandsFile;
  std::string socialsFile;
  std::string skillsFile;
  EAreaType areaType = EAreaType::Smaug;
  bool saveRomPrograms = false;
};

struct SCliContext {
  CWorkspace& workspace;
  CConsolePrompter& prompter;
  SCliOptions options;
  std::vector<std::string> args;  // the command's own arguments
};

struct SCliCommand {
  const char* name;
  const char* usage;  // arguments, for the usage text
  int (*run)(SCliContext& context);
};

// Writes bytes to standard output as they are.
void PrintOut(const std::string& text);

int RunTablesCommand(SCliContext& context);
int RunAnalyseCommand(SCliContext& context);
int RunResaveCommand(SCliContext& context);
int RunConvertCommand(SCliContext& context);
int RunCheckCommand(SCliContext& context);
int RunRenumberCommand(SCliContext& context);
