#pragma once
// Area list files (by convention "area.lst"): one area file name a line, up to a line "$".
// A line counts when, trimmed and lowered, it contains ".are"; its name is taken relative to
// the list file's folder. Opening the list loads every named area in turn, with the progress
// dialog and its Cancel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/AreaReader.h"
#include "platform/AreaType.h"

class CTarnwickDoc;
class CWorkspace;

// The paths of the area files the list names, in list order. False, with the reason shown
// through the workspace's prompter, when the list cannot be read or names no area file.
bool ReadAreaList(CWorkspace& workspace, const std::string& listPath, std::vector<std::string>& areaPaths);

// The names of the lines of a list's text that count, as written (trimmed), up to "$".
std::vector<std::string> AreaListNames(const std::string& text);

// True when an open area has this path (compared without case).
bool IsAreaOpen(const CWorkspace& workspace, const std::string& path);

// Opens each listed path that no open area has yet through open, in list order, with the
// progress dialog "Loading areas ..." and its Cancel. Gives false when Cancel stopped it.
bool OpenListedAreas(CWorkspace& workspace, const std::vector<std::string>& areaPaths,
                     const std::function<void(const std::string& path)>& open);

struct SAreaListLoad {
  std::vector<std::unique_ptr<CTarnwickDoc>> areas;  // loaded, in list order
  std::vector<std::string> failed;                   // paths that did not load
  bool cancelled = false;
};

// Loads every area the list names in the given type, skipping a path that an open area
// already has (compared without case). A file that fails to load has shown its messages and
// is left out. `text`: whether the areas keep their files' bytes for a save (AreaReader.h).
bool LoadAreaList(CWorkspace& workspace, const std::string& listPath, EAreaType type, SAreaListLoad& load,
                  EFileText text = EFileText::Keep);
