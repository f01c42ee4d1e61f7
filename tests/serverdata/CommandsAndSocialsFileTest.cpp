/*
 * Loads command and social files into a workspace's tables, writes them back and compares the
 * bytes. The fixtures check a full round trip, and short texts written to temporary files check
 * single rules and errors. Each load reports through its return value and, on failure, through the
 * workspace's prompter, so a test uses a new workspace wherever earlier records or messages would
 * disturb it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/ServerDataTestSupport.h"
#include "support/TestSupport.h"

namespace {

using serverdatatest::CrLfLines;
using serverdatatest::TempFile;

// Takes the writer as a function pointer so that both file kinds share it. It returns a value, so
// it can only use EXPECT; the ASSERT macros need a void function.
std::string Written(CHeadlessWorkspace& workspace, bool (*write)(CServerDataContext&, const std::string&)) {
  std::string path = testsupport::TempDir() + "/written.dat";
  EXPECT_TRUE(write(workspace, path));
  return testsupport::ReadFile(path);
}

TEST(CommandsFileTest, LoadsTheFixtureSortedAndWritesItBackUnchanged) {
  CHeadlessWorkspace workspace;
  std::string fixture = testsupport::FixturePath("serverdata/commands.dat");
  ASSERT_TRUE(LoadCommandsFile(workspace, fixture));
  const std::vector<CCommand>& commands = workspace.serverData.commands;
  ASSERT_EQ(commands.size(), 3u);
  // The order ignores case: "North" comes after "mpat", though by byte value its capital would put
  // it first.
  EXPECT_EQ(commands[0], (CCommand{"at", "do_at", 0, 51, 0, 0, 0, 0}));
  EXPECT_EQ(commands[1], (CCommand{"mpat", "do_mpat", 100, 58, 1, 3, 18, 0}));
  EXPECT_EQ(commands[2], (CCommand{"North", "do_north", 106, -2, 0, 0, 0, 0}));
  // Flags 0 is not written, and reads back as 0.
  EXPECT_EQ(Written(workspace, WriteCommandsFile), testsupport::ReadFile(fixture));
}

TEST(CommandsFileTest, ArgumentKindsFollowTheCodeExactly) {
  struct SCase {
    const char* code;
    uint32_t kinds;
  };
  // The kinds are bits that add up: do_mpforce has 16 and 8, which is 24, and do_mpat has 16 and
  // 2, which is 18. The match is on the whole name with its case, so "DO_MPAT" and "do_mpat2" give
  // 0.
  const SCase cases[] = {
      {"do_mpmload", 4}, {"do_mpoload", 1},  {"do_mpforce", 24},     {"do_mpat", 18}, {"do_mptransfer", 10},
      {"do_mpgoto", 2},  {"do_mpechoaround", 8}, {"do_cast", 32}, {"do_mpoput", 1},  {"DO_MPAT", 0},
      {"do_mpat2", 0},   {"do_look", 0},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.code);
    CHeadlessWorkspace workspace;
    // Name and Code are enough for a record; the other fields may be left out.
    std::string text = std::string("#COMMAND\nName x~\nCode ") + c.code + "\nEnd\n#END\n";
    ASSERT_TRUE(LoadCommandsFile(workspace, TempFile(text)));
    ASSERT_EQ(workspace.serverData.commands.size(), 1u);
    EXPECT_EQ(workspace.serverData.commands[0].argumentKinds, c.kinds);
  }
}

TEST(SocialsFileTest, LoadsTheFixtureAndWritesOnlyTheMessagesThatAreSet) {
  CHeadlessWorkspace workspace;
  std::string fixture = testsupport::FixturePath("serverdata/socials.dat");
  ASSERT_TRUE(LoadSocialsFile(workspace, fixture));
  const std::vector<CSocial>& socials = workspace.serverData.socials;
  ASSERT_EQ(socials.size(), 2u);
  EXPECT_EQ(socials[0], (CSocial{"bow", "You bow deeply.", "$n bows deeply.", "You bow before $M.",
                                 "$n bows before $N.", "$n bows before you.", "You kneel before yourself.",
                                 "$n kneels before $mself.", 0}));
  // Messages missing from the file load as empty strings, and the writer leaves empty ones out, so
  // the file comes back unchanged.
  EXPECT_EQ(socials[1], (CSocial{"Shrug", "You shrug.", "", "", "", "", "", "", 0}));
  EXPECT_EQ(Written(workspace, WriteSocialsFile), testsupport::ReadFile(fixture));

  // A social with only a name and the actor's message has exactly those two lines.
  workspace.serverData.socials.erase(workspace.serverData.socials.begin());
  // Removing the first record leaves "Shrug" alone. The text is compared in full, which fixes the
  // column padding, the blank line after End and the CR LF line ends.
  EXPECT_EQ(Written(workspace, WriteSocialsFile),
            CrLfLines({"#SOCIAL", "Name        Shrug~", "CharNoArg   You shrug.~", "End", "", "#END"}));
}

// Record errors of both files: the message, and an empty table afterwards.
TEST(CommandsAndSocialsFileTest, IncompleteRecordsFailTheLoad) {
  struct SCase {
    bool (*load)(CServerDataContext&, const std::string&);
    const char* text;
    const char* message;
  };
  // The third row has a complete record before the broken one, and the table must still end up
  // empty: a load keeps all records or none. Keys are matched with their case, so "level" and
  // "Victfound" are errors while "Level" is accepted. The last row lacks "#END", which is an error
  // even though its record is complete.
  const SCase cases[] = {
      {LoadCommandsFile, "#COMMAND\nName look~\nLevel 0\nEnd\n#END\n", "Function not found"},
      {LoadCommandsFile, "#COMMAND\nCode do_look\nEnd\n#END\n", "Name not found"},
      {LoadCommandsFile, "#COMMAND\nName look~\nCode do_look\nEnd\n#COMMAND\nName x~\nEnd\n#END\n",
       "Function not found"},
      {LoadCommandsFile, "#COMMAND\nName look~\nCode do_look\nlevel 3\nEnd\n#END\n", "No match: level"},
      {LoadCommandsFile, "#SOCIAL\n#END\n", "Bad section."},
      {LoadSocialsFile, "#SOCIAL\nName bow~\nEnd\n#END\n", "CharNoArg not found"},
      {LoadSocialsFile, "#SOCIAL\nEnd\n#END\n", "Name not found"},
      {LoadSocialsFile, "#SOCIAL\nName bow~\nCharNoArg bow~\nVictfound x~\nEnd\n#END\n", "No match: Victfound"},
      {LoadSocialsFile, "#SOCIAL\nName bow~\nCharNoArg bow~\nEnd\n", "Unexpected end of file"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.text);
    CHeadlessWorkspace workspace;
    EXPECT_FALSE(c.load(workspace, TempFile(c.text)));
    EXPECT_TRUE(workspace.serverData.commands.empty());
    EXPECT_TRUE(workspace.serverData.socials.empty());
    std::vector<std::string> texts = workspace.Prompter().Texts();
    // A failure gives two messages, the cause and then the place. This has to be an ASSERT, since
    // the lines below index both.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], c.message);
    EXPECT_TRUE(texts[1].starts_with("Error occurred in file ")) << texts[1];
  }
}

}  // namespace
