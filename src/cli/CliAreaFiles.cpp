// Loading an area file for a command, and the warnings window's text on standard error.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cli/Cli.h"
#include "formats/AreaList.h"
#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "platform/Recording.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The form an area file's first line suggests: "#AREA" alone on its line (ROM, whose file
// name follows on the next line) or followed by the area's name (SMAUG). Unset when the file
// starts otherwise (a file of helps, say).
EAreaType AreaTypeByLook(std::string_view bytes) {
  std::string_view text = TrimLeft(bytes);
  std::string_view line = text.substr(0, text.find('\n'));
  constexpr std::string_view kArea = "#AREA";
  if (!line.starts_with(kArea)) return EAreaType::Unset;
  std::string_view rest = line.substr(kArea.size());
  if (Trim(rest).empty()) return EAreaType::Rom;
  return IsBlank(rest.front()) ? EAreaType::Smaug : EAreaType::Unset;
}

// Whether the file loads in that form with the same tables; its messages are not shown.
bool LoadsAs(const CWorkspace& workspace, EAreaType type, std::string bytes) {
  CRecordingPrompter quiet;
  CRecordingProgress progress;
  CWorkspace trial(quiet, progress, workspace.settings);
  trial.tables = workspace.tables;
  trial.limits = workspace.limits;
  trial.romTables = workspace.romTables;
  trial.romLimits = workspace.romLimits;
  trial.serverData = workspace.serverData;
  CTarnwickDoc doc(trial);
  doc.areaType = type;
  return LoadArea(doc, std::move(bytes));
}

}  // namespace

CliArea LoadCliArea(SCliContext& context, const std::string& path, EFileText text) {
  // Destroyed when the load fails: it leaves the open areas.
  auto doc = std::make_unique<CTarnwickDoc>(context.workspace);
  doc->areaType = context.options.areaType;
  doc->pathName = path;
  doc->title = FileNameOf(path);
  std::string firstLine;
  EAreaFileLoad read = LoadAreaFile(*doc, path, text, &firstLine);
  if (read == EAreaFileLoad::Loaded) return CliArea(doc.release());
  if (read == EAreaFileLoad::Unreadable) return nullptr;

  context.workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
  std::fprintf(stderr, "tarnwick-cli: cannot load area file %s\n", path.c_str());
  // The hint only when the other form reads the file (read again: its bytes may be gone).
  EAreaType look = AreaTypeByLook(firstLine);
  std::string other;
  bool otherLook = look != EAreaType::Unset && look != context.options.areaType;
  if (otherLook && ReadWholeFile(path, other) && LoadsAs(context.workspace, look, std::move(other)))
    std::fprintf(stderr, "tarnwick-cli: %s looks like a %s area; read it with --type %s\n", path.c_str(),
                 AreaTypeName(look), AreaTypeWord(look));
  return nullptr;
}

bool CheckAreaSources(const SCliContext& context, const std::string& listFile, const std::vector<std::string>& paths,
                      std::string& problem) {
  std::string name = context.command ? context.command->name : "the command";
  if (!listFile.empty() && !paths.empty()) problem = name + " takes AREA... or --area-list FILE, not both";
  else if (listFile.empty() && paths.empty()) problem = name + " needs AREA... or --area-list FILE";
  return problem.empty();
}

bool LoadCliAreas(SCliContext& context, const std::string& listFile, const std::vector<std::string>& paths,
                  std::vector<CliArea>& areas) {
  if (!listFile.empty()) {
    SAreaListLoad load;
    if (!LoadAreaList(context.workspace, listFile, context.options.areaType, load, EFileText::Drop)) return false;
    for (auto& area : load.areas) areas.emplace_back(area.release());
    for (const std::string& failed : load.failed)
      std::fprintf(stderr, "tarnwick-cli: cannot load area file %s\n", failed.c_str());
    return load.failed.empty();
  }
  bool loadedAll = true;
  for (const std::string& path : paths) {
    if (auto doc = LoadCliArea(context, path)) areas.push_back(std::move(doc));
    else loadedAll = false;
  }
  return loadedAll;
}

SAreaWriteOptions CliSaveOptions(const SCliContext& context, const CTarnwickDoc& doc, const std::string& path) {
  SAreaWriteOptions options = AreaSaveOptions(doc);
  options.fileName = FileNameOfPath(path);
  options.saveRomPrograms = context.options.saveRomPrograms;
  options.lastSave = true;  // the tool saves an area once and ends
  return options;
}

std::string AreaWarningsTitle(const CTarnwickDoc& doc, const std::string& path) {
  return Format("Problems %s area: ", doc.operationWord.c_str()) + FileNameOf(path);
}

void PrintAreaWarnings(const CTarnwickDoc& doc, const std::string& path) {
  if (doc.warnings.empty()) return;
  std::string text =
      AreaWarningsTitle(doc, path) + "\r\n\r\n" + doc.warnings + "\r\n" + "Press <Esc> to dismiss this window\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}
