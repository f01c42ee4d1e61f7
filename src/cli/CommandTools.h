#pragma once
// What the commands over one area share: opening the area file, and reading the command's
// own arguments and options.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"

class CTarnwickDoc;

// Opens the area file in the form of the global --type option; none, after the reader's
// message, when it cannot be read.
std::unique_ptr<CTarnwickDoc> OpenCliArea(SCliContext& context, const std::string& path);

// A command's arguments: the plain ones in order, and the options given ("--name" → its
// value, empty for a switch).
struct SCommandArgs {
  std::vector<std::string> plain;
  std::map<std::string, std::string> options;

  bool Has(const std::string& option) const { return options.count(option) != 0; }
};

// Splits the arguments; false on an option not among the switches or valued options, or a
// valued option without its value.
bool SplitCommandArgs(const std::vector<std::string>& args, const std::vector<std::string>& switches,
                      const std::vector<std::string>& valued, SCommandArgs& split);

// A whole decimal number; false for anything else.
bool ParseWholeNumber(const std::string& text, long long& value);

// Prints the command's usage line to standard error and gives the usage status.
int CommandUsage(const char* usage);
