// The edit oracle of the fuzz target area_edit_fuzz, replayed over the example world and the
// fixtures with a few edit scripts each, so that every build runs what the fuzzer checks.
#include <gtest/gtest.h>

#include <string>

#include "EditOracle.h"
#include "support/TestSupport.h"

namespace {

TEST(EditOracleReplay, EditedAreasUndoRedoAndReadBack) {
  const std::string root = TARNWICK_SOURCE_DIR;
  struct SSeed {
    std::string path;
    uint8_t options;
  };
  const SSeed seeds[] = {
      {root + "/examples/smaug/tarnwick.are", kOracleConfig | kOracleServerTables},
      {root + "/examples/rom/tarnwick_rom.are", kOracleRom | kOracleConfig | kOracleRomPrograms},
      {testsupport::FixturePath("areas/smaug_hamlet.are"), kOracleServerTables},
      {testsupport::FixturePath("areas/rom_hamlet.are"), kOracleRom},
  };
  int runs = 0;
  int loaded = 0;
  int edits = 0;
  for (const SSeed& seed : seeds) {
    std::string area = testsupport::ReadFile(seed.path);
    // Scripts of a few bytes; the oracle's generator, seeded from them, chooses the rest.
    for (char script = 0; script < 12; ++script) {
      std::string input = EditOracleInput(seed.options, area, std::string(3, static_cast<char>(script * 37)));
      SOracleRun run = RunEditOracle(reinterpret_cast<const uint8_t*>(input.data()), input.size(), 24,
                                     [&](const std::string& what) { ADD_FAILURE() << seed.path << ": " << what; });
      ++runs;
      loaded += run.loaded;
      edits += run.edits;
    }
  }
  EXPECT_EQ(loaded, runs);
  EXPECT_GE(edits, runs * 2) << "the oracle made too few edits to check anything";
}

}  // namespace
