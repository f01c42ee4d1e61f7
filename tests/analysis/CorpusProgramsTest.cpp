// Every MUD program of the real-world SMAUG areas, analysed against the real-world commands,
// socials and skills tables. The failures are the programs' own faults, each checked by
// hand; any new failure or a vanished one is a change in the analyser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "analysis/ProgramAnalyser.h"
#include "analysis/RenumberMap.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct SProgram {
  std::string owner;    // "#803"
  std::string trigger;  // "greet_prog"
  std::string text;     // lines joined by CR LF, as the area reader gives it
};

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.emplace_back(TrimRight(std::string_view(bytes).substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// The program blocks of the mobiles, objects and rooms sections: each program is a line
// "> trigger arguments~" and its text up to the next "~"; a line "|" ends the block.
std::vector<SProgram> ProgramsOfArea(const std::string& bytes) {
  std::vector<SProgram> programs;
  std::vector<std::string> lines = SplitLines(bytes);
  std::string section, owner;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() > 1 && line[0] == '#') {
      if (IsDigit(line[1])) owner = line;
      else section = line;
      continue;
    }
    bool hasPrograms = section == "#MOBILES" || section == "#OBJECTS" || section == "#ROOMS";
    if (!hasPrograms || line.empty() || line[0] != '>') continue;
    SProgram program;
    program.owner = owner;
    std::string_view header = TrimLeft(std::string_view(line).substr(1));
    program.trigger = std::string(header.substr(0, header.find(' ')));
    while (i < lines.size() && lines[i].find('~') == std::string::npos) ++i;  // the arguments
    for (++i; i < lines.size(); ++i) {
      size_t tilde = lines[i].find('~');
      program.text += lines[i].substr(0, tilde);
      if (tilde != std::string::npos) break;
      program.text += "\r\n";
    }
    programs.push_back(program);
  }
  return programs;
}

struct SAreaProgram {
  std::string area;  // file name
  SProgram program;
};

class CorpusPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string corpus = testsupport::CorpusDir();
    if (corpus.empty()) GTEST_SKIP() << "no corpus";
    fs::path dir = fs::path(corpus) / "smaug14";
    ASSERT_TRUE(LoadCommandsFile(workspace_, (dir / "commands.dat").string()));
    ASSERT_TRUE(LoadSocialsFile(workspace_, (dir / "socials.dat").string()));
    ASSERT_TRUE(LoadSkillsFile(workspace_, (dir / "skills.dat").string()));

    std::vector<fs::path> areas;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".are") areas.push_back(entry.path());
    std::sort(areas.begin(), areas.end());
    for (const fs::path& area : areas)
      for (SProgram& program : ProgramsOfArea(testsupport::ReadFile(area.string())))
        programs_.push_back({area.filename().string(), std::move(program)});
  }

  CHeadlessWorkspace workspace_;
  std::vector<SAreaProgram> programs_;
};

TEST_F(CorpusPrograms, OnlyTheProgramsOwnFaultsAreReported) {
  CProgramLookups lookups(workspace_.serverData);
  std::set<std::string> failures;
  for (const SAreaProgram& entry : programs_) {
    std::string text = entry.program.text, error;
    SProgramVnums vnums;
    if (AnalyseProgram(lookups, text, error, vnums))
      failures.insert(entry.area + " " + entry.program.owner + " " + entry.program.trigger + ": " + error);
  }
  EXPECT_EQ(programs_.size(), 544u);

  const std::set<std::string> genuine = {
      // "sing" and "fart" are in none of the three tables: the server would not know them.
      "gallery.are #24809 rand_prog: Unknown MUD program command \"sing\" at line 2 of program",
      "srefuge.are #1502 rand_prog: Unknown MUD program command \"sing\" at line 1 of program",
      "srefuge.are #1526 rand_prog: Unknown MUD program command \"fart\" at line 1 of program",
      "srefuge.are #1550 rand_prog: Unknown MUD program command \"fart\" at line 1 of program",
      // An mpecho wrapped onto a second line, which begins "the room.".
      "gallery.are #24828 greet_prog: Unknown MUD program command \"the\" at line 2 of program",
      // A misspelt "mpechoaround".
      "srefuge.are #1507 bribe_prog: Unknown MUD program command \"mpschoaround\" at line 7 of program",
  };
  EXPECT_EQ(failures, genuine);
}

// Moving every vnum a program names far up and back again gives the program back byte for
// byte, and the moved program names the moved vnums.
TEST_F(CorpusPrograms, RenumberingThereAndBackRestoresEveryProgram) {
  const int32_t kShift = 1000000;
  auto shifted = [kShift](std::vector<int32_t> vnums) {
    for (int32_t& vnum : vnums) vnum += kShift;
    return vnums;
  };
  size_t rewritten = 0;
  for (const SAreaProgram& entry : programs_) {
    std::string text = entry.program.text, error;
    SProgramVnums before;
    if (AnalyseProgram(workspace_.serverData, text, error, before)) continue;

    CRenumberMap there, back;
    auto pair = [&shifted](const std::vector<int32_t>& from, CVnumPairs& forth, CVnumPairs& returning) {
      std::vector<int32_t> to = shifted(from);
      for (size_t i = 0; i < from.size(); ++i) {
        forth.Add(from[i], to[i]);
        returning.Add(to[i], from[i]);
      }
    };
    pair(before.rooms, there.rooms, back.rooms);
    pair(before.objects, there.objects, back.objects);
    pair(before.mobiles, there.mobiles, back.mobiles);

    SProgramVnums moved, restored;
    ASSERT_FALSE(AnalyseProgram(workspace_.serverData, text, error, moved, &there)) << error;
    if (text != entry.program.text) ++rewritten;
    EXPECT_EQ(moved.rooms, there.rooms.NewVnums()) << entry.area << " " << entry.program.owner;
    EXPECT_EQ(moved.objects, there.objects.NewVnums()) << entry.area << " " << entry.program.owner;
    EXPECT_EQ(moved.mobiles, there.mobiles.NewVnums()) << entry.area << " " << entry.program.owner;
    ASSERT_FALSE(AnalyseProgram(workspace_.serverData, text, error, restored, &back)) << error;
    EXPECT_EQ(text, entry.program.text) << entry.area << " " << entry.program.owner;
    EXPECT_EQ(restored.rooms, before.rooms);
    EXPECT_EQ(restored.objects, before.objects);
    EXPECT_EQ(restored.mobiles, before.mobiles);
  }
  EXPECT_GT(rewritten, 100u);
}

}  // namespace
