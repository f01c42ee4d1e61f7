// Option parsing shared by the global options and every command's own options.
#include "cli/Cli.h"

namespace {

bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

const SCliOption* FindOption(const std::vector<SCliOption>& options, const std::string& name) {
  for (const SCliOption& option : options)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

bool ParseCliArguments(const std::vector<std::string>& args, const std::vector<SCliOption>& options,
                       std::vector<std::string>& operands, std::string& problem, EUnknownOptions unknown) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Kept for the command when the caller passes unknown options on, dropped otherwise.
      size_t from = unknown == EUnknownOptions::KeepAsOperands ? i : i + 1;
      operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(from), args.end());
      return true;
    }
    if (!LooksLikeOption(arg)) {
      operands.push_back(arg);
      continue;
    }
    size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    std::string name = arg.substr(0, equals);
    const SCliOption* option = FindOption(options, name);
    if (!option) {
      if (unknown == EUnknownOptions::Refuse) {
        problem = "unknown option " + name;
        return false;
      }
      operands.push_back(arg);
      continue;
    }
    if (option->flag) {
      if (equals != std::string::npos) {
        problem = name + " takes no value";
        return false;
      }
      *option->flag = true;
    } else if (equals != std::string::npos && equals + 1 < arg.size()) {
      *option->value = arg.substr(equals + 1);
    } else if (equals != std::string::npos) {
      problem = name + " needs a value";
      return false;
    } else if (i + 1 < args.size()) {
      *option->value = args[++i];
    } else {
      problem = name + " needs a value";
      return false;
    }
  }
  return true;
}

bool ParseAreaTypeName(const std::string& option, const std::string& name, EAreaType& type, std::string& problem) {
  if (name == "smaug" || name == "rom") {
    type = name == "rom" ? EAreaType::Rom : EAreaType::Smaug;
    return true;
  }
  problem = option + " takes smaug or rom, not \"" + name + "\"";
  return false;
}
