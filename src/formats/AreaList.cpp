/*
 * Turns a list file into area paths and runs a loader over them under a progress dialog.
 * LoadAreaList gets the paths from ReadAreaList, then gives OpenListedAreas a callback that reads
 * one document per path and puts it among the loaded areas, or its path among the failed ones. The
 * workspace supplies the prompter, the progress dialog and the open areas whose paths are skipped.
 */
#include "formats/AreaList.h"

#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

// The slash stays on, so a name can be appended directly: "world/area.lst" gives "world/", and a
// bare "area.lst" gives an empty folder.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Ends the progress dialog however the loading ends.
class CProgressDialogScope {
 public:
  CProgressDialogScope(CProgress& progress, const std::string& caption, int upper) : progress_(progress) {
    progress_.BeginProgressDialog(caption, 0, upper);
  }
  ~CProgressDialogScope() { progress_.EndProgressDialog(); }
  // A copy would end the same dialog a second time.
  CProgressDialogScope(const CProgressDialogScope&) = delete;
  CProgressDialogScope& operator=(const CProgressDialogScope&) = delete;

 private:
  CProgress& progress_;
};

}  // namespace

bool IsAreaOpen(const CWorkspace& workspace, const std::string& path) {
  for (const CTarnwickDoc* doc : workspace.openAreas)
    if (EqualsNoCase(doc->pathName, path)) return true;
  return false;
}

std::vector<std::string> AreaListNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line feed still counts; start then passes the end of the text and the
    // loop stops.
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
    workspace.prompter.MessageBox(Format("Unable to read area list file: %s", listPath.c_str()), EIcon::Exclamation);
    return false;
  }
  std::vector<std::string> names = AreaListNames(text);
  if (names.empty()) {
    workspace.prompter.MessageBox("No lines with area file names (*.are) in them", EIcon::Exclamation);
    return false;
  }
  std::string folder = FolderOf(listPath);
  // Cleared only now, so a failed read leaves the caller's paths as they were.
  areaPaths.clear();
  for (const std::string& name : names) areaPaths.push_back(name.front() == '/' ? name : folder + name);
  return true;
}

bool OpenListedAreas(CWorkspace& workspace, const std::vector<std::string>& areaPaths,
                     const std::function<void(const std::string& path)>& open) {
  CProgress& progress = workspace.progress;
  CProgressDialogScope dialog(progress, "Loading areas ...", static_cast<int>(areaPaths.size()));
  CWaitCursor wait(workspace.prompter);
  bool cancelled = false;
  for (size_t n = 0; n < areaPaths.size(); ++n) {
    // Cancel is looked at between files: the file being read is finished first, and areas loaded
    // before it stay loaded.
    if (progress.ProgressDialogCancelled()) {
      cancelled = true;
      break;
    }
    const std::string& path = areaPaths[n];
    if (IsAreaOpen(workspace, path)) continue;
    progress.SetProgressDialogStatus(Format("Loading %s ...", FileNameOf(path).c_str()));
    progress.SetProgressDialogPosition(static_cast<int>(n + 1));
    open(path);
  }
  return !cancelled;
}

bool LoadAreaList(CWorkspace& workspace, const std::string& listPath, EAreaType type, SAreaListLoad& load,
                  EFileText text) {
  std::vector<std::string> paths;
  if (!ReadAreaList(workspace, listPath, paths)) return false;
  load.cancelled = !OpenListedAreas(workspace, paths, [&](const std::string& path) {
    auto doc = std::make_unique<CTarnwickDoc>(workspace);
    // Set before the load, since the reader picks its grammar by the document's type.
    doc->areaType = type;
    doc->pathName = path;
    doc->title = FileNameOf(path);
    EAreaFileLoad read = LoadAreaFile(*doc, path, text);
    if (read == EAreaFileLoad::Loaded) {
      load.areas.push_back(std::move(doc));
      return;
    }
    // An unreadable file has already been reported with its path. Either way doc still owns the
    // document here, so a partly filled one is freed when the callback returns.
    if (read == EAreaFileLoad::Failed) workspace.prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
    load.failed.push_back(path);
  });
  return true;
}
