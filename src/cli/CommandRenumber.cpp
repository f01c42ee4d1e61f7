// `renumber IN OUT [--mobiles N] [--objects N] [--rooms N] [--compact]`: opens an area file in
// the type of the global --type option, renumbers the whole area with these new low vnums
// (kinds not given keep their low vnum; --compact gives every kind consecutive vnums),
// prints the messages and warnings, and saves OUT.
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Renumber.h"
#include "cli/Cli.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

struct SRenumberArgs {
  std::string in;
  std::string out;
  const int32_t* newLow[3] = {};  // mobiles, objects, rooms; null when not given
  int32_t values[3] = {};
  bool compact = false;
};

bool ParseVnum(const std::string& text, int32_t& vnum) {
  if (text.empty()) return false;
  size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (...) {
    return false;
  }
  if (used != text.size() || value < 1 || value > 2147483647LL) return false;
  vnum = static_cast<int32_t>(value);
  return true;
}

bool ParseRenumberArgs(const std::vector<std::string>& args, SRenumberArgs& parsed) {
  static const char* const kKinds[] = {"--mobiles", "--objects", "--rooms"};
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--compact") {
      parsed.compact = true;
      continue;
    }
    bool isKind = false;
    for (size_t kind = 0; kind < 3; ++kind) {
      if (args[i] != kKinds[kind]) continue;
      if (i + 1 >= args.size() || !ParseVnum(args[++i], parsed.values[kind])) return false;
      parsed.newLow[kind] = &parsed.values[kind];
      isKind = true;
    }
    if (isKind) continue;
    if (args[i].rfind("--", 0) == 0) return false;
    paths.push_back(args[i]);
  }
  if (paths.size() != 2) return false;
  parsed.in = paths[0];
  parsed.out = paths[1];
  return true;
}

// The warnings window of the command line: the title, then the warnings, on standard output.
class CPrintedWarnings : public CWarningsWindow {
 public:
  void ShowWarnings(const std::string& title, const std::string& text) override {
    PrintOut(title + "\r\n\r\n" + text);
  }
};

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int RunRenumberCommand(SCliContext& context) {
  SRenumberArgs args;
  if (!ParseRenumberArgs(context.args, args)) {
    std::fprintf(stderr, "usage: tarnwick-cli [--type smaug|rom] renumber IN OUT [--mobiles N] [--objects N] "
                         "[--rooms N] [--compact]\n");
    return kCliUsage;
  }
  CWorkspace& workspace = context.workspace;
  SetSaveRomPrograms(workspace.settings, context.options.saveRomPrograms);

  CTarnwickDoc doc(workspace);
  doc.areaType = context.options.areaType;
  doc.pathName = args.in;
  doc.title = FileNameOf(args.in);
  std::string bytes;
  if (!ReadAreaFileBytes(doc, args.in, bytes)) return kCliFileError;
  if (!LoadArea(doc, std::move(bytes))) {
    workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
    return kCliFileError;
  }

  SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(doc));
  SRenumberChoice* choices[] = {&request.mobiles, &request.objects, &request.rooms};
  for (size_t kind = 0; kind < 3; ++kind) {
    if (args.newLow[kind]) choices[kind]->newLow = *args.newLow[kind];
    choices[kind]->compact = args.compact;
  }
  CPrintedWarnings window;
  if (!RenumberArea(doc, request, &window)) return kCliFileError;

  if (!SaveAreaFile(doc, args.out)) return kCliFileError;
  if (!doc.warnings.empty()) {
    PrintOut(Format("Problems %s area: ", doc.operationWord.c_str()) + FileNameOf(args.out) + "\r\n\r\n" +
             doc.warnings);
  }
  return kCliDone;
}
