// Option parsing shared by the global options and every command's own options.
#include <charconv>
#include <limits>

#include "cli/Cli.h"
#include "platform/Text.h"

namespace {

// A lone "-" has size 1 and so is an operand, but "-5" standing by itself counts as an option.
bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

const SCliOption* FindOption(const std::vector<SCliOption>& options, const std::string& name) {
  for (const SCliOption& option : options)
    if (name == option.name) return &option;
  return nullptr;
}

// "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<const char*>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 puts ", " before the second and i = 2 puts " and " before the last.
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return joined;
}

}  // namespace

// Appends to operands without clearing them, and stores values as it meets them, so options before
// a faulty argument are already set when it returns false.
bool ParseCliArguments(const std::vector<std::string>& args, const std::vector<SCliOption>& options,
                       std::vector<std::string>& operands, std::string& problem, EUnknownOptions unknown) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The global pass keeps "--" so that the command's own pass still sees it: "check -- -a"
    // leaves "--" and "-a" after the command, and the second pass drops "--" and takes "-a" as an
    // operand.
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
    // Only a double-dash argument is split at "="; otherwise equals is npos and substr yields the
    // whole argument as the name.
    size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    std::string name = arg.substr(0, equals);
    const SCliOption* option = FindOption(options, name);
    if (!option) {
      if (unknown == EUnknownOptions::Refuse) {
        problem = "unknown option " + name;
        return false;
      }
      // Pushed whole, with any "=value" part, and in its place, so the command's pass can parse it
      // again.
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
      // Reached for "--to=", where equals is 4 and equals + 1 is the size 5. A value in the next
      // argument is taken whatever it looks like, so "-5" can be given to an option.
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
  if (std::optional<EAreaType> named = AreaTypeOfWord(name)) {
    type = *named;
    return true;
  }
  problem = option + " takes smaug or rom, not \"" + name + "\"";
  return false;
}

bool ParseCliCommandLine(const SCliContext& context, const std::vector<SCliOption>& options,
                         const std::vector<const char*>& operandNames, std::vector<std::string>& operands,
                         std::string& problem) {
  if (!ParseCliArguments(context.args, options, operands, problem)) return false;
  if (operands.size() < operandNames.size()) {
    // The operands fill the names from the left, so the missing ones start at operands.size(): one
    // operand for IN and OUT leaves "OUT".
    std::vector<const char*> missing(operandNames.begin() + static_cast<std::ptrdiff_t>(operands.size()),
                                     operandNames.end());
    problem = std::string(context.command->name) + " needs " + JoinNames(missing);
    return false;
  }
  if (operands.size() > operandNames.size()) {
    // The first surplus operand: with two names and three operands it is operands[2].
    problem = "unexpected argument " + operands[operandNames.size()];
    return false;
  }
  return true;
}

bool ParseCliNumber(const std::string& option, const std::string& text, long long low, long long high,
                    long long& value, std::string& problem) {
  const char* end = text.data() + text.size();
  long long parsed = 0;
  auto [stop, error] = std::from_chars(text.data(), end, parsed);
  // from_chars skips no blanks and takes no "+", and stop == end refuses trailing text such as
  // "12x". A number too large for long long sets error. value is left untouched on failure.
  if (!text.empty() && error == std::errc() && stop == end && parsed >= low && parsed <= high) {
    value = parsed;
    return true;
  }
  // The largest long long as high means no upper limit, so the message names only the lower one.
  problem = high == std::numeric_limits<long long>::max()
                ? Format("%s takes a whole number of at least %lld, not \"", option.c_str(), low)
                : Format("%s takes a whole number from %lld to %lld, not \"", option.c_str(), low, high);
  problem += text + "\"";
  return false;
}
