/*
 * Turns a path into a loaded area, and a command's arguments into plain operands and options.
 * Opening fills in the document's type, path and title, reads the bytes, then parses them, giving
 * null if either step fails. The two parsing helpers report failure only through their result,
 * leaving the caller to print its usage line through CommandUsage and return that status.
 */
#include "cli/CommandTools.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"

std::unique_ptr<CTarnwickDoc> OpenCliArea(SCliContext& context, const std::string& path) {
  auto doc = std::make_unique<CTarnwickDoc>(context.workspace);
  doc->areaType = context.options.areaType;
  doc->pathName = path;
  // The title is what follows the last slash: "areas/town.are" gives "town.are", and a path
  // without a slash is used whole.
  size_t slash = path.find_last_of('/');
  doc->title = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string bytes;
  if (!ReadAreaFileBytes(*doc, path, bytes)) return nullptr;
  if (!LoadArea(*doc, std::move(bytes))) {
    context.workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
    return nullptr;
  }
  return doc;
}

bool SplitCommandArgs(const std::vector<std::string>& args, const std::vector<std::string>& switches,
                      const std::vector<std::string>& valued, SCommandArgs& split) {
  auto among = [](const std::vector<std::string>& names, const std::string& arg) {
    return std::find(names.begin(), names.end(), arg) != names.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (among(switches, arg)) {
      split.options[arg];
    } else if (among(valued, arg)) {
      if (i + 1 >= args.size()) return false;
      // The next argument is taken as the value even if it starts with "--". A repeated option
      // keeps its last value.
      split.options[arg] = args[++i];
    } else if (arg.size() > 2 && arg.starts_with("--")) {
      return false;
    } else {
      split.plain.push_back(arg);
    }
  }
  return true;
}

bool ParseWholeNumber(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // All three tests matter: "12x" stops early and fails although value already holds 12, so
  // callers must not use value after false.
  return !text.empty() && error == std::errc() && stop == end;
}

int CommandUsage(const char* usage) {
  std::fprintf(stderr, "usage: tarnwick-cli [options] %s\n", usage);
  return kCliUsage;
}
