#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCli;
using testsupport::ShellQuote;

// A SMAUG area whose load warns (an over-long long description) and whose ROM save warns (a
// race the race list lacks); its mobile has a program.
const char* const kSmaugArea =
    "#AREA Test~\n"
    "#MOBILES\n"
    "#3001\n"
    "guard~\n"
    "the guard~\n"
    "A guard stands here, leaning on a halberd and watching everyone who passes by the gate.\n"
    "~\n"
    "Desc.\n"
    "~\n"
    "0 0 0 C\n"
    "1 20 10 1d4+0 1d2+0\n"
    "0 0\n"
    "8 8 0\n"
    "13 13 13 13 13 13 13\n"
    "0 0 0 0 0\n"
    "999 3 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "> greet_prog 100~\n"
    "say hi\n"
    "~\n"
    "|\n"
    "#0\n"
    "#$\n";

const char* const kWindowEnd = "\r\nPress <Esc> to dismiss this window\n";

class ConvertCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::TempDir();
    in_ = dir_ + "/in.are";
    testsupport::WriteFile(in_, kSmaugArea);
  }
  testsupport::CliResult Convert(const std::string& options, const std::string& in, const std::string& out,
                                 const std::string& tail = "") {
    return RunCli(options + " convert " + ShellQuote(in) + " " + ShellQuote(out) + tail);
  }

  std::string dir_;
  std::string in_;
};

TEST_F(ConvertCliTest, PrintsLoadThenSaveWarningsAndWritesTheOtherForm) {
  std::string out = dir_ + "/out.are";
  testsupport::CliResult result = Convert("", in_, out, " --to rom");
  ASSERT_EQ(result.status, 0) << result.err;
  std::string loading = "Problems loading area: in.are\r\n\r\n[line ";
  std::string saving =
      "Problems saving area: out.are\r\n\r\n"
      // The area's level ranges default to SMAUG's highest level.
      "** Area: Area: Level range 65 is above ROM's highest level, written as 60\r\n"
      "** Area: Area: Level range 65 is above ROM's highest level, written as 60\r\n"
      "** Mobile: #3001 the guard: Race 999 has no ROM counterpart, written as \"human\"\r\n"
      "** Mobile: #3001 the guard: SMAUG only: thac0 20, armour class 10 - not kept in ROM\r\n"
      "** Program: greet 100: Programs are not saved in ROM areas (see Preferences), program not saved\r\n" +
      std::string(kWindowEnd);
  EXPECT_EQ(result.err.substr(0, loading.size()), loading);
  size_t loadEnd = result.err.find(std::string("more than 79 characters\r\n") + kWindowEnd);
  ASSERT_NE(loadEnd, std::string::npos) << result.err;
  EXPECT_EQ(result.err.substr(result.err.find(kWindowEnd, loadEnd) + std::string(kWindowEnd).size()), saving);

  std::string rom = testsupport::ReadFile(out);
  // The input has LF line ends: so has the file it becomes, in either form.
  // The ROM file name is that of the file written.
  EXPECT_TRUE(rom.starts_with("#AREA\nout.are~\nTest~\n")) << rom;
  EXPECT_EQ(rom.find("greet_prog"), std::string::npos) << "programs need --save-rom-programs";

  ASSERT_EQ(Convert("--save-rom-programs", in_, out, " --to rom").status, 0);
  EXPECT_NE(testsupport::ReadFile(out).find("> greet_prog 100~\nsay hi\n~\n|\n"), std::string::npos);

  // The ROM file reads back with --type rom and converts to SMAUG again.
  std::string back = dir_ + "/back.are";
  result = Convert("--type rom", out, back, " --to smaug");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(testsupport::ReadFile(back).find("#AREA Test~\n"), std::string::npos);
}

TEST_F(ConvertCliTest, KeepsTheFormReadByDefaultAndASecondSaveIsIdentical) {
  std::string once = dir_ + "/once.are";
  std::string twice = dir_ + "/twice.are";
  ASSERT_EQ(Convert("", in_, once).status, 0);
  testsupport::CliResult result = Convert("", once, twice);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(testsupport::ReadFile(once).starts_with("#AREA Test~\n"));
  EXPECT_EQ(testsupport::ReadFile(twice), testsupport::ReadFile(once));
}

TEST_F(ConvertCliTest, FilesThatCannotBeReadOrWrittenExitWithOne) {
  std::string missing = dir_ + "/absent.are";
  testsupport::CliResult result = Convert("", missing, dir_ + "/out.are");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Unable to open area file: " + missing + "\n" + std::strerror(ENOENT) + "\n");

  std::string broken = dir_ + "/broken.are";
  testsupport::WriteFile(broken, "#AREA Test~\n#MOB/ILE\n#$\n");
  result = Convert("", broken, dir_ + "/out.are");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Unrecognised area section header: MOB/ILE\nError occurred at (line 2) \"#MOB/ILE\"\n"
                        "Unexpected file format.\ntarnwick-cli: cannot load area file " + broken + "\n");

  std::string unwritable = dir_ + "/no folder/out.are";
  result = Convert("", in_, unwritable);
  EXPECT_EQ(result.status, 1);
  std::string reason = "Unable to write area file: " + unwritable + "\n";
  EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
  EXPECT_TRUE(result.err.ends_with("Failed to save document.\n")) << result.err;
  EXPECT_EQ(result.err.find("Problems saving area"), std::string::npos);

  // A named pipe (like a device) is refused, not replaced by a regular file.
  std::string pipe = dir_ + "/pipe.are";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  result = Convert("", in_, pipe);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Unable to write area file: " + pipe + "\nNot a regular file but a named pipe; nothing was "
                            "written\n"),
            std::string::npos)
      << result.err;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// A file that fails to load in one form and loads in the other, which its first line suggests,
// gets a hint to use --type.
TEST_F(ConvertCliTest, AFileReadInTheWrongFormGetsAHint) {
  struct SCase {
    std::string type;
    const char* fixture;
    const char* hint;
  };
  // The SMAUG hamlet names spells, which a SMAUG load looks up in the skills table.
  const SCase cases[] = {
      {"", "areas/rom_hamlet.are", "looks like a ROM area; read it with --type rom\n"},
      {"--type rom --skills " + ShellQuote(testsupport::FixturePath("serverdata/skills.dat")), "areas/smaug_hamlet.are",
       "looks like a SMAUG area; read it with --type smaug\n"},
  };
  for (const SCase& c : cases) {
    std::string path = testsupport::FixturePath(c.fixture);
    testsupport::CliResult result = Convert(c.type, path, dir_ + "/out.are");
    EXPECT_EQ(result.status, 1);
    std::string tail = "Unexpected file format.\ntarnwick-cli: cannot load area file " + path + "\ntarnwick-cli: " + path +
                       " " + c.hint;
    EXPECT_TRUE(result.err.ends_with(tail)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/out.are"));
  }
  // Without the skills table the SMAUG form does not load it either: no hint. Nor for an older
  // form that neither reader takes, whatever its first line looks like.
  std::string smaug = testsupport::FixturePath("areas/smaug_hamlet.are");
  EXPECT_TRUE(Convert("--type rom", smaug, dir_ + "/out.are").err.ends_with("cannot load area file " + smaug + "\n"));
  std::string old = testsupport::FixturePath("areas/old_hamlet.are");
  testsupport::CliResult result = Convert("--type rom", old, dir_ + "/out.are");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.ends_with("tarnwick-cli: cannot load area file " + old + "\n")) << result.err;
}

TEST_F(ConvertCliTest, WrongArgumentsExitWithTwo) {
  for (const char* arguments : {"convert", "convert a.are", "convert a.are b.are c.are", "convert a.are b.are --to",
                                "convert a.are b.are --to circle"}) {
    SCOPED_TRACE(arguments);
    testsupport::CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("convert IN OUT [--to smaug|rom]"), std::string::npos) << result.err;
  }
}

}  // namespace
