// `tables`: prints every flag table, every value list and every limit as they stand after
// the built-ins and the configuration file.
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/Text.h"
#include "tables/ConfigFile.h"

namespace {

// A CR LF inside a text is shown as the four characters \r\n, so each limit stays on one line.
std::string ShowLineBreaks(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      shown += "\\r\\n";
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

void AppendFlagTables(const CTables& tables, std::string& out) {
  for (size_t i = 0; i < kFlagTableCount; ++i) {
    EFlags table = static_cast<EFlags>(i);
    out += Format("#flags %s\n", CTables::SectionName(table));
    for (int bit = 0; bit < 64; ++bit) {
      const std::string& name = tables.Flags(table).Name(bit);
      if (!name.empty()) out += Format("%d ", bit) + name + "\n";
    }
  }
}

void AppendValueLists(const CTables& tables, std::string& out) {
  for (size_t i = 0; i < kValueListCount; ++i) {
    EList list = static_cast<EList>(i);
    out += Format("#list %s\n", CTables::SectionName(list));
    for (const SValueEntry& entry : tables.List(list)) out += Format("%d ", entry.value) + entry.name + "\n";
  }
}

void AppendLimits(const SLimits& limits, std::string& out) {
  out += "#limits\n";
  ForEachLimit(limits, [&out](const SLimitDirective& limit, const std::string& value) {
    out += Format("%s.%s=", limit.section, limit.name) + ShowLineBreaks(value) + "\n";
  });
}

}  // namespace

int RunTablesCommand(SCliContext& context) {
  std::vector<std::string> args;
  std::string problem;
  if (!ParseCliArguments(context.args, {}, args, problem)) return CliUsageError(context, problem);
  if (!args.empty()) return CliUsageError(context, "tables takes no arguments");
  std::string out;
  EAreaType form = context.options.areaType;
  AppendFlagTables(context.workspace.TablesFor(form), out);
  AppendValueLists(context.workspace.TablesFor(form), out);
  AppendLimits(context.workspace.LimitsFor(form), out);
  PrintOut(out);
  return kCliDone;
}
