#include "formats/AreaList.h"

#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsOpen(const CWorkspace& workspace, const std::string& path) {
  for (const CTarnwickDoc* doc : workspace.openAreas)
    if (EqualsNoCase(doc->pathName, path)) return true;
  return false;
}

}  // namespace

std::vector<std::string> AreaListNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = Trim(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (line == "$") break;
    // Names keep their case: file systems here tell "Midgaard.are" from "midgaard.are".
    if (ToLower(line).find(".are") != std::string::npos) names.emplace_back(line);
  }
  return names;
}

bool ReadAreaList(CWorkspace& workspace, const std::string& listPath, std::vector<std::string>& areaPaths) {
  std::string text;
  if (!ReadWholeFile(listPath, text)) {
    workspace.prompter.MessageBox(Format("Cannot read the area list %s", listPath.c_str()), EIcon::Exclamation);
    return false;
  }
  std::vector<std::string> names = AreaListNames(text);
  if (names.empty()) {
    workspace.prompter.MessageBox("No lines with area file names (*.are) in them", EIcon::Exclamation);
    return false;
  }
  std::string folder = FolderOf(listPath);
  areaPaths.clear();
  for (const std::string& name : names) areaPaths.push_back(name.front() == '/' ? name : folder + name);
  return true;
}

bool LoadAreaList(CWorkspace& workspace, const std::string& listPath, EAreaType type, SAreaListLoad& load) {
  std::vector<std::string> paths;
  if (!ReadAreaList(workspace, listPath, paths)) return false;
  CProgress& progress = workspace.progress;
  CWaitCursor wait(workspace.prompter);
  progress.BeginProgressDialog("Loading areas ...", 0, static_cast<int>(paths.size()));
  for (size_t n = 0; n < paths.size(); ++n) {
    if (progress.ProgressDialogCancelled()) {
      load.cancelled = true;
      break;
    }
    const std::string& path = paths[n];
    if (IsOpen(workspace, path)) continue;
    progress.SetProgressDialogStatus(Format("Loading %s ...", path.c_str()));
    progress.SetProgressDialogPosition(static_cast<int>(n + 1));
    auto doc = std::make_unique<CTarnwickDoc>(workspace);
    doc->areaType = type;
    doc->pathName = path;
    doc->title = FileNameOf(path);
    std::string bytes;
    bool read = ReadAreaFileBytes(*doc, path, bytes);
    if (read && LoadArea(*doc, std::move(bytes))) {
      load.areas.push_back(std::move(doc));
      continue;
    }
    if (read) workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
    load.failed.push_back(path);
  }
  progress.EndProgressDialog();
  return true;
}
