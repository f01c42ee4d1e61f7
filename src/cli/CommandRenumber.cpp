// `renumber IN OUT [--mobiles N] [--objects N] [--rooms N] [--compact]`: opens an area file in
// the type of the global --type option, renumbers the whole area with these new low vnums
// (kinds not given keep their low vnum; --compact gives every kind consecutive vnums),
// prints the messages and warnings, and saves OUT.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Renumber.h"
#include "cli/Cli.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"

namespace {

// The warnings window of the command line: the title, then the warnings, on standard output.
class CPrintedWarnings : public CWarningsWindow {
 public:
  void ShowWarnings(const std::string& title, const std::string& text) override {
    PrintOut(title + "\r\n\r\n" + text);
  }
};

}  // namespace

int RunRenumberCommand(SCliContext& context) {
  const char* const kinds[] = {"--mobiles", "--objects", "--rooms"};
  std::string newLowTexts[3];
  bool compact = false;
  std::vector<std::string> paths;
  std::string problem;
  const std::vector<SCliOption> options = {CliValue(kinds[0], newLowTexts[0]), CliValue(kinds[1], newLowTexts[1]),
                                           CliValue(kinds[2], newLowTexts[2]), CliFlag("--compact", compact)};
  if (!ParseCliCommandLine(context, options, {"IN", "OUT"}, paths, problem)) return CliUsageError(context, problem);
  long long newLows[3] = {};
  for (size_t kind = 0; kind < 3; ++kind) {
    if (!newLowTexts[kind].empty() &&
        !ParseCliNumber(kinds[kind], newLowTexts[kind], 1, INT32_MAX, newLows[kind], problem))
      return CliUsageError(context, problem);
  }

  CliArea doc = LoadCliArea(context, paths[0], EFileText::Keep);
  if (!doc) return kCliFileError;

  // Kinds not given keep their low vnum.
  SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(*doc));
  SRenumberChoice* choices[] = {&request.mobiles, &request.objects, &request.rooms};
  for (size_t kind = 0; kind < 3; ++kind) {
    if (!newLowTexts[kind].empty()) choices[kind]->newLow = static_cast<int32_t>(newLows[kind]);
    choices[kind]->compact = compact;
  }
  SAreaWriteOptions saveOptions = CliSaveOptions(context, *doc, paths[1]);
  NoteAreaAsRead(*doc, saveOptions);
  CPrintedWarnings window;
  if (!RenumberArea(*doc, request, &window)) return kCliFileError;

  if (!SaveAreaFile(*doc, paths[1], saveOptions)) return kCliFileError;
  if (!doc->warnings.empty()) PrintOut(AreaWarningsTitle(*doc, paths[1]) + "\r\n\r\n" + doc->warnings);
  return kCliDone;
}
