// Each source folder may include only its own layer and the layers below it; the core
// includes no Qt header. A failure names the file, the line and the include.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lowest first. The Qt layers (app, views) may include anything of the core.
constexpr std::array<const char*, 9> kCoreLayers = {
    "platform", "text", "tables", "serverdata", "model", "analysis", "formats", "tools", "cli"};
constexpr std::array<const char*, 2> kQtLayers = {"views", "app"};

int Rank(const std::string& folder) {
  auto core = std::find(kCoreLayers.begin(), kCoreLayers.end(), folder);
  if (core != kCoreLayers.end()) return static_cast<int>(core - kCoreLayers.begin());
  auto qt = std::find(kQtLayers.begin(), kQtLayers.end(), folder);
  if (qt != kQtLayers.end()) return static_cast<int>(kCoreLayers.size() + (qt - kQtLayers.begin()));
  return -1;
}

TEST(LayerOrder, IncludesPointOnlyDownward) {
  const fs::path src = fs::path(TARNWICK_SOURCE_DIR) / "src";
  const std::regex projectInclude(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/)re");
  const std::regex qtInclude(R"re(^\s*#\s*include\s*<Q)re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string folder = fs::relative(entry.path(), src).begin()->string();
    const int rank = Rank(folder);
    const std::string where = fs::relative(entry.path(), src).string();
    ASSERT_GE(rank, 0) << where << ": folder \"" << folder << "\" is in no layer";
    ++files;
    const bool core = rank < static_cast<int>(kCoreLayers.size());
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (std::regex_search(line, match, projectInclude)) {
        const int target = Rank(match[1].str());
        EXPECT_TRUE(target >= 0 && (target <= rank || !core))
            << where << ":" << number << ": " << line << " points above the " << folder << " layer";
      }
      if (core) {
        EXPECT_FALSE(std::regex_search(line, qtInclude)) << where << ":" << number << ": Qt in the core";
      }
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
