#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using testsupport::RunCli;
using testsupport::ShellQuote;

std::string WriteConfig(const std::string& text) {
  std::string path = testsupport::TempDir() + "/config.dat";
  testsupport::WriteFile(path, text);
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(TablesCommand, PrintsTheBuiltInsInRegistryOrder) {
  testsupport::CliResult result = RunCli("tables");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::string& out = result.out;
  EXPECT_TRUE(out.starts_with("#flags act\n0 Npc\n1 Sentinel\n2 Scavenger\n5 Aggressive\n"));
  const char* excerpts[] = {
      "24 Noassist\n30 Prototype\n#flags affect\n",
      "#flags exit\n0 isdoor\n5 pickproof\n10 nopass\n#flags area\n0 Nopkill\n#flags form\n",
      "#flags portal\n0 Normal_exit\n1 Nocurse\n2 Gowith\n3 Buggy\n4 Random\n#list constants\n#list sex\n"
      "0 none\n1 male\n2 female\n3 either\n#list size\n",
      "#list wearlist\n-1 (none)\n0 Light\n",
      "18 Dual Wield\n",
      "8 greet_prog\n",
      "24 greet_prog\n",
      "#list romskill\n-1 (none)\n0 reserved\n1 acid blast\n",
      "133 wands\n134 recall\n#list program\n0 in_file_prog\n",
      "36 use_prog\n#limits\ngeneral.maxlevel=65\ngeneral.maxvnum=2147483647\n",
      "mobiles.minac=-300\n",
      "mobiles.defaultdescription=Someone has abandoned a new mob here\\r\\n\n",
      "exits.defaultkeywords=\nexits.defaultdescription=Exit description\n",
  };
  for (const char* excerpt : excerpts) EXPECT_TRUE(Contains(out, excerpt)) << excerpt;
  EXPECT_TRUE(out.ends_with("shops.minprofitsell=1\nshops.maxprofitsell=1000\n"));
}

TEST(TablesCommand, ShowsWhatTheConfigFileChanged) {
  std::string path = WriteConfig("* changed tables\r\n"
                                 "#sex\r\nNeuter\r\nMale\r\nend\r\n"
                                 "#room\r\nflag03 Gloomy\r\nend\r\n"
                                 "#general\r\nmaxlevel 50\r\nend\r\n"
                                 "#rooms\r\ndefaultname Two\r\nlines~\r\nend\r\n"
                                 "#end\r\n");
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(Contains(result.out, "#list sex\n0 neuter\n1 male\n#list size\n"));
  EXPECT_TRUE(Contains(result.out, "#flags room\n2 Gloomy\n#flags exit\n"));
  EXPECT_TRUE(Contains(result.out, "\ngeneral.maxlevel=50\n"));
  EXPECT_TRUE(Contains(result.out, "\nrooms.defaultname=Two\\r\\nlines\n"));
}

TEST(TablesCommand, BrokenConfigReportsBothMessagesAndFails) {
  std::string path = WriteConfig("#general\nbogus 1\nend\n#end\n");
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Configuration directive \"bogus\" unknown.\n"
                        "Error occurred in file " + path + " at (line 2) \"bogus 1\"\n");
}

TEST(TablesCommand, MissingConfigIsReportedAndFails) {
  std::string path = testsupport::TempDir() + "/no-such-config.dat";
  testsupport::CliResult result = RunCli("--config " + ShellQuote(path) + " tables");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Unable to open Config file: " + path + "\n");
}

TEST(TablesCommand, UsageErrorsExitWithTwo) {
  for (const char* arguments : {"tables extra", "tables --config"}) {
    testsupport::CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
    EXPECT_NE(result.err, "") << arguments;
  }
}

}  // namespace
