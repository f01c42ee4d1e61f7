// `convert IN OUT [--to smaug|rom]`: opens an area file in the type of the global --type
// option and saves it in the --to form (by default the form it was read in). The warnings of
// the load and of the save go to standard error as the warnings window words them.
#include <cstdio>
#include <string>

#include "cli/Cli.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

struct SConvertArgs {
  std::string in;
  std::string out;
  EAreaType toType = EAreaType::Unset;  // Unset: the type read
};

bool ParseConvertArgs(const std::vector<std::string>& args, SConvertArgs& parsed) {
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--to") {
      paths.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return false;
    const std::string& form = args[++i];
    if (form != "smaug" && form != "rom") return false;
    parsed.toType = form == "rom" ? EAreaType::Rom : EAreaType::Smaug;
  }
  if (paths.size() != 2) return false;
  parsed.in = paths[0];
  parsed.out = paths[1];
  return true;
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The warnings window's text after a load or a save, when there were warnings.
void PrintWarnings(const CTarnwickDoc& doc, const std::string& path) {
  if (doc.warnings.empty()) return;
  std::string text = Format("Problems %s area: ", doc.operationWord.c_str()) + FileNameOf(path) + "\r\n\r\n" +
                     doc.warnings + "\r\n" + "Press <Esc> to dismiss this window\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int RunConvertCommand(SCliContext& context) {
  SConvertArgs args;
  if (!ParseConvertArgs(context.args, args)) {
    std::fprintf(stderr, "usage: tarnwick-cli [--type smaug|rom] [--save-rom-programs] convert IN OUT "
                         "[--to smaug|rom]\n");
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
  PrintWarnings(doc, args.in);

  if (args.toType != EAreaType::Unset) doc.areaType = args.toType;
  if (!SaveAreaFile(doc, args.out)) return kCliFileError;
  PrintWarnings(doc, args.out);
  return kCliDone;
}
