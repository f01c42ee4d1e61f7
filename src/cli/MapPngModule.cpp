// PNG maps of tarnwick-cli. The program links no Qt, so that every other command starts small:
// the map painter is a module of its own (linking Qt Gui), loaded only here. It is looked for
// by the program's own path alone, never on the library path or in the working folder: first
// beside the program (the build tree), then where the installed program's modules are
// installed (TARNWICK_MAP_PNG_MODULE_DIR, relative to the program's folder).
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/MapDrawing.h"

namespace {

std::vector<std::string> ModulePaths(std::string& problem) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    problem = "the program's own path is unknown (/proc/self/exe: " + error.message() + ")";
    return {};
  }
  const std::filesystem::path folder = self.parent_path();
  return {(folder / TARNWICK_MAP_PNG_MODULE).string(),
          (folder / TARNWICK_MAP_PNG_MODULE_DIR / TARNWICK_MAP_PNG_MODULE).lexically_normal().string()};
}

// The module's writer; nullptr with each place's reason when none of them gives it. What is
// loaded stays loaded for the rest of the run (Qt is not made to be unloaded).
MapPngWriter* LoadWriter(std::string& problem) {
  const auto noteFailure = [&problem](const std::string& path) {
    const char* reason = dlerror();
    problem += (problem.empty() ? "" : "; ") + std::string(reason ? reason : path);
  };
  for (const std::string& path : ModulePaths(problem)) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      noteFailure(path);
      continue;
    }
    if (void* entry = dlsym(module, kMapPngEntry)) return reinterpret_cast<MapPngWriter*>(entry);
    noteFailure(path);
  }
  return nullptr;
}

}  // namespace

bool WriteMapPng(const std::vector<SMapLevelDrawing>& levels, const std::string& path, std::string& error) {
  std::string problem;
  MapPngWriter* writer = LoadWriter(problem);
  if (!writer) {
    error = "the PNG module could not be loaded: " + problem;
    return false;
  }
  return writer(levels, path, error);
}
