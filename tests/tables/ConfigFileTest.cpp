/*
 * Feeds small configuration texts to the loader and checks what ends up in a headless workspace:
 * the limits, the flag tables, the value lists, the messages shown and the progress and wait
 * cursor calls. Most tests go through the fixture's Load, which passes a string under a fixed file
 * name, so the location message can be predicted exactly; two tests load by path instead. Loads
 * within one test share its workspace, which is how the tests show what a second load resets and
 * what it keeps. The last test reads a section straight from a text reader, without a workspace.
 */
#include <gtest/gtest.h>

#include "text/TextReader.h"
#include "platform/ErrorException.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

const char kPath[] = "config.dat";

// The second message of a failed load, which quotes the last line read in its original case and
// spacing.
std::string ErrorLine(long line, const std::string& lastLine) {
  return Format("Error occurred in file %s at (line %ld) \"%s\"", kPath, line, lastLine.c_str());
}

// GoogleTest builds a new fixture for each test, so every test starts with an unused workspace;
// messages and limits carry over only between loads inside one test.
class ConfigFile : public ::testing::Test {
 protected:
  bool Load(const std::string& text) { return LoadConfigText(workspace, kPath, text); }

  std::vector<std::string> Messages() { return workspace.Prompter().Texts(); }

  // The load failed with message, then the location line, with their icons.
  void ExpectFailure(const std::string& message, long line, const std::string& lastLine) {
    const auto& shown = workspace.Prompter().messages;
    // The size must be asserted before indexing. A failed ASSERT leaves only this helper, so the
    // calling test still goes on to its later checks.
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(shown[0].text, message);
    EXPECT_EQ(shown[0].icon, EIcon::Exclamation);
    EXPECT_EQ(shown[1].text, ErrorLine(line, lastLine));
    EXPECT_EQ(shown[1].icon, EIcon::Information);
  }

  std::string FlagName(EFlags table, int bit) { return workspace.tables.Flags(table).Name(bit); }
  const CValueList& List(EList list) { return workspace.tables.List(list); }

  CHeadlessWorkspace workspace;
};

// Two sets of tables are the same when the flag names agree bit by bit and the lists agree row by
// row in name, value and order.
bool SameTables(const CTables& a, const CTables& b) {
  for (size_t i = 0; i < kFlagTableCount; ++i)
    if (a.Flags(static_cast<EFlags>(i)).Names() != b.Flags(static_cast<EFlags>(i)).Names()) return false;
  for (size_t i = 0; i < kValueListCount; ++i) {
    const auto& x = a.List(static_cast<EList>(i)).Entries();
    const auto& y = b.List(static_cast<EList>(i)).Entries();
    // Comparing the sizes first keeps y[row] in range in the loop below.
    if (x.size() != y.size()) return false;
    for (size_t row = 0; row < x.size(); ++row)
      if (x[row].name != y[row].name || x[row].value != y[row].value) return false;
  }
  return true;
}

// Flattens the limits to lines such as general.maxlevel=50, so that two sets can be compared as
// one string and a mismatch shows which directive differs.
std::string LimitsText(const SLimits& limits) {
  std::string text;
  ForEachLimit(limits, [&text](const SLimitDirective& limit, const std::string& value) {
    text += std::string(limit.section) + "." + limit.name + "=" + value + "\n";
  });
  return text;
}

TEST_F(ConfigFile, EndAloneLeavesEverythingBuiltIn) {
  EXPECT_TRUE(Load("#end\r\n"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(SameTables(workspace.tables, CTables()));
  EXPECT_EQ(LimitsText(workspace.limits), LimitsText(SLimits()));
  // The depth counts nested wait cursors; zero means that each one begun by the load was also
  // ended.
  EXPECT_EQ(workspace.Prompter().waitCursorDepth, 0);
  ASSERT_FALSE(workspace.Progress().calls.empty());
  // The bar's range is the length of the text in bytes: "#end" with CR and LF makes 6.
  EXPECT_EQ(workspace.Progress().calls.front(), "begin Loading Config 6");
  EXPECT_EQ(workspace.Progress().calls.back(), "end");
}

TEST_F(ConfigFile, CommentsCaseAndSpacingAreAccepted) {
  // The first maxvnum adds up to 50 and is then overwritten by 30000. Keywords match in any case,
  // and spaces may follow the #. Reading stops at #END, so the last line raises no error although
  // it would be no valid section.
  EXPECT_TRUE(Load("* a comment line\n"
                   "\n"
                   "#  GENERAL\n"
                   "  MaxLevel 50 this part is ignored\n"
                   "* a comment\n"
                   "maxvnum 40|10\n"
                   "maxvnum 30000\n"  // a later value wins
                   "END\n"
                   "#Mobiles minac -20 maxac +20\n"
                   "end\n"
                   "#END\n"
                   "this is never read\n"));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(workspace.limits.general.maxlevel, 50);
  EXPECT_EQ(workspace.limits.general.maxvnum, 30000);
  EXPECT_EQ(workspace.limits.mobiles.minac, -20);
  EXPECT_EQ(workspace.limits.mobiles.maxac, 300);  // the rest of a directive's line is skipped
}

TEST_F(ConfigFile, NumbersAddUpAcrossBars) {
  EXPECT_TRUE(Load("#general\nmaxlevel 40|10\nend\n#end\n"));
  EXPECT_EQ(workspace.limits.general.maxlevel, 50);
}

TEST_F(ConfigFile, TextValuesSpanLinesJoinedByCrLf) {
  // A text value runs to the tilde and the rest of that line is dropped. The break and the leading
  // spaces of the second line belong to the value, while the space between the directive and its
  // text does not.
  EXPECT_TRUE(Load("#rooms\r\n"
                   "defaultname First line\r\n"
                   "  second line~ ignored\r\n"
                   "defaultdescription Ends with a break\r\n"
                   "~\r\n"
                   "end\r\n"
                   "#exits\n"
                   "defaultkeywords door gate~\n"
                   "defaultdescription ~\n"
                   "end\n"
                   "#end\n"));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(workspace.limits.rooms.defaultname, "First line\r\n  second line");
  // With the tilde on a line of its own, the break before it stays in the value.
  EXPECT_EQ(workspace.limits.rooms.defaultdescription, "Ends with a break\r\n");
  EXPECT_EQ(workspace.limits.exits.defaultkeywords, "door gate");
  // A tilde straight after the directive gives an empty text, which is a valid value and not a
  // missing one.
  EXPECT_EQ(workspace.limits.exits.defaultdescription, "");
}

TEST_F(ConfigFile, FlagSectionReplacesTheWholeTable) {
  // Flag directives count from 1 while bits count from 0, so flag01 sets bit 0 and flag31 sets bit
  // 30. A name is one word unless it is quoted; what follows it on the line is ignored.
  EXPECT_TRUE(Load("#room\n"
                   "flag01 Dark\n"
                   "flag31 Prototype\n"
                   "end\n"
                   "#act\n"
                   "flag01 'Two words' trailing\n"
                   "FLAG64 Last\n"
                   "end\n"
                   "#end\n"));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  // Every bit is checked, because the ones the section leaves out must lose their built-in names
  // too.
  for (int bit = 0; bit < 64; ++bit) {
    std::string expected = bit == 0 ? "Dark" : bit == 30 ? "Prototype" : "";
    EXPECT_EQ(FlagName(EFlags::Room, bit), expected) << bit;
  }
  EXPECT_EQ(FlagName(EFlags::Act, 0), "Two words");
  EXPECT_EQ(FlagName(EFlags::Act, 1), "");
  EXPECT_EQ(FlagName(EFlags::Act, 63), "Last");
  EXPECT_EQ(FlagName(EFlags::Object, 0), "Glow");  // tables not named stay built-in
}

TEST_F(ConfigFile, FlagBeyondCapacityFailsAfterReplacingLowerBits) {
  EXPECT_FALSE(Load("#room\nflag02 Gloomy\nflag33 Beyond\nend\n#end\n"));
  ExpectFailure("Too many flags for this section", 4, "end");
  EXPECT_EQ(FlagName(EFlags::Room, 0), "");
  EXPECT_EQ(FlagName(EFlags::Room, 1), "Gloomy");
  EXPECT_EQ(FlagName(EFlags::Room, 30), "");  // Prototype: below the failing bit, so replaced
  EXPECT_EQ(FlagName(EFlags::Room, 32), "");
}

TEST_F(ConfigFile, ListSectionRowsAreLowerCaseAndCount) {
  // The first row may share the line with the section name. Rows without a value count up from 0.
  EXPECT_TRUE(Load("#sex Neuter\n"
                   "* a comment\n"
                   "Male\n"
                   "Female\n"
                   "End\n"
                   "#constants\nBIG=1000\nend\n"
                   "#race\nGiant=big\nTitan\nend\n"
                   "#end\n"));
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  const std::vector<SValueEntry>& sex = List(EList::Sex).Entries();
  ASSERT_EQ(sex.size(), 3u);
  EXPECT_EQ(sex[0].name, "neuter");
  EXPECT_EQ(sex[0].value, 0);
  EXPECT_EQ(sex[1].name, "male");
  EXPECT_EQ(sex[1].value, 1);
  EXPECT_EQ(sex[2].name, "female");
  EXPECT_EQ(sex[2].value, 2);
  // giant takes 1000 from the constant big, which had to be defined in an earlier section, and
  // titan counts on from there to 1001.
  EXPECT_EQ(List(EList::Race).ValueOf("giant"), 1000);
  EXPECT_EQ(List(EList::Race).ValueOf("titan"), 1001);
  EXPECT_EQ(List(EList::Race).Size(), 2u);
}

TEST_F(ConfigFile, FailuresReportTheMessageAndTheLine) {
  struct SCase {
    const char* text;
    const char* message;
    long line;
    const char* lastLine;
  } cases[] = {
      {"#general\nmaxlevel 50\nend\n", "Unexpected end of file", 3, "end"},
      {"", "Unexpected end of file", 0, ""},
      {"#general\nmaxlevel fifty\nend\n#end\n", "Expected a number", 2, "maxlevel fifty"},
      {"#general\n*comment\nend\n#end\n", "Configuration directive \"*comment\" unknown.", 2, "*comment"},
      {"#general\nMAXLEVELS 3\nend\n#end\n", "Configuration directive \"maxlevels\" unknown.", 2,
       "MAXLEVELS 3"},
      {"#room\nflag1 Dark\nend\n#end\n", "Configuration directive \"flag1\" unknown.", 2, "flag1 Dark"},
      {"\n\nmaxlevel 5\n", "# not found.", 3, "maxlevel 5"},
      {"#general\nend extra\n#end\n", "# not found.", 2, "end extra"},
      {"#Nowhere\n#end\n", "Bad section: nowhere.", 1, "#Nowhere"},
      {"#race\nzombie=ghoul\nend\n#end\n", "Invalid list item format \"zombie=ghoul\" - bad value", 2,
       "zombie=ghoul"},
      {"#race\ngiant=big\nend\n#constants\nbig=1000\nend\n#end\n",
       "Invalid list item format \"giant=big\" - bad value", 2, "giant=big"},
      {"#sex\nmale\nMale=4\nend\n#end\n", "List item \"male\" is already in this list with value 0", 3,
       "Male=4"},
      {"#sex\n=4\nend\n#end\n", "Invalid list item format \"=4\" - null name", 2, "=4"},
      {"#sex\nnone=\nend\n#end\n", "Invalid list item format \"none=\" - null value", 2, "none="},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets its own workspace, as messages left by an earlier case would upset the count
    // of two.
    CHeadlessWorkspace fresh;
    EXPECT_FALSE(LoadConfigText(fresh, kPath, c.text));
    const auto& shown = fresh.Prompter().messages;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].icon, EIcon::Exclamation);
    EXPECT_EQ(shown[1].text, ErrorLine(c.line, c.lastLine));
    EXPECT_EQ(shown[1].icon, EIcon::Information);
    // A failed load must also take down the progress bar and restore the cursor, just as a
    // successful one does.
    EXPECT_FALSE(fresh.Progress().barShown);
    EXPECT_EQ(fresh.Prompter().waitCursorDepth, 0);
  }
}

TEST_F(ConfigFile, WhatWasAppliedBeforeAFailureStays) {
  EXPECT_FALSE(Load("#general\nmaxlevel 50\nend\n"
                    "#sex\nneuter\nmale\nmale=7\nend\n"
                    "#mobiles\nmaxac 99\nbogus 1\nend\n#end\n"));
  ExpectFailure("List item \"male\" is already in this list with value 1", 7, "male=7");
  EXPECT_EQ(workspace.limits.general.maxlevel, 50);
  // neuter and male were added before the failing row and remain; the load is not rolled back.
  EXPECT_EQ(List(EList::Sex).Size(), 2u);
  // Still the built-in 300 and not 99, because the load stopped before it reached #mobiles.
  EXPECT_EQ(workspace.limits.mobiles.maxac, 300);
}

TEST_F(ConfigFile, EachLoadStartsFromBuiltInTablesButKeepsLimits) {
  const std::string first = "#general\nmaxlevel 50\nend\n#sex\nit\nend\n#room\nflag05 Odd\nend\n#end\n";
  ASSERT_TRUE(Load(first));
  // A copy is needed here, since the next load changes the workspace's tables in place.
  CTables once = workspace.tables;
  ASSERT_TRUE(Load(first));
  // Loading the same text twice gives the same tables, so rows and flags do not pile up from one
  // load to the next.
  EXPECT_TRUE(SameTables(workspace.tables, once));

  // This text names no table, so the earlier sex list and room flags give way to the built-in
  // ones. maxlevel keeps the 50 of the first load although this text does not mention it.
  ASSERT_TRUE(Load("#general\nmaxvnum 1000\nend\n#end\n"));
  EXPECT_EQ(workspace.limits.general.maxlevel, 50);
  EXPECT_EQ(workspace.limits.general.maxvnum, 1000);
  EXPECT_TRUE(SameTables(workspace.tables, CTables()));
}

TEST_F(ConfigFile, MissingFileIsReportedAndTablesAreBuiltIn) {
  // Changes a table first, so that the comparison below can tell a reset from tables that were
  // never touched.
  ASSERT_TRUE(Load("#sex\nit\nend\n#end\n"));
  std::string path = testsupport::TempDir() + "/absent.dat";
  EXPECT_FALSE(LoadConfigFile(workspace, path));
  const auto& shown = workspace.Prompter().messages;
  // A file that cannot be opened has no line to point at, so there is one message and no location
  // line.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Unable to open Config file: " + path);
  EXPECT_EQ(shown[0].icon, EIcon::Exclamation);
  EXPECT_TRUE(SameTables(workspace.tables, CTables()));
  EXPECT_EQ(workspace.Prompter().waitCursorDepth, 0);
}

TEST_F(ConfigFile, LoadsFromDisk) {
  std::string path = testsupport::TempDir() + "/config.dat";
  testsupport::WriteFile(path, "#shops\r\nmaxprofitsell 250\r\nend\r\n#end\r\n");
  EXPECT_TRUE(LoadConfigFile(workspace, path));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(workspace.limits.shops.maxprofitsell, 250);
}

TEST(LimitDirectives, CoverEverySectionInSearchOrder) {
  // A section name is recorded whenever it differs from the one before. A section whose directives
  // were split by another would appear twice and fail the comparison.
  std::vector<std::string> sections;
  for (const SLimitDirective& limit : LimitDirectives())
    if (sections.empty() || sections.back() != limit.section) sections.push_back(limit.section);
  EXPECT_EQ(sections, (std::vector<std::string>{"general", "mobiles", "objects", "rooms", "exits",
                                                "repairs", "shops"}));
  // Pins the number of directives; adding or removing one means changing this count.
  EXPECT_EQ(LimitDirectives().size(), 43u);
  // Setting each directive through the file reaches the field the table names.
  for (const SLimitDirective& limit : LimitDirectives()) {
    SCOPED_TRACE(limit.name);
    CHeadlessWorkspace workspace;
    bool number = limit.kind == EConfigKind::Number;
    std::string value = number ? "4242" : "Changed text";
    // A text value needs its closing tilde and a number has none: maxlevel, for example, is
    // written as "maxlevel 4242" inside #general.
    ASSERT_TRUE(LoadConfigText(workspace, kPath,
                               Format("#%s\n%s %s%s\nend\n#end\n", limit.section, limit.name, value.c_str(),
                                      number ? "" : "~")));
    std::string shown;
    ForEachLimit(workspace.limits, [&](const SLimitDirective& each, const std::string& text) {
      // The directive is recognised by its address, not its name, since names such as
      // defaultdescription occur in more than one section. This relies on ForEachLimit walking the
      // same table objects that LimitDirectives returns.
      if (&each == &limit) shown = text;
    });
    EXPECT_EQ(shown, value);
  }
}

TEST(ConfigDirectives, YesNoAndRequiredDirectives) {
  bool flag = false;
  std::string name;
  struct SCase {
    const char* text;
    bool expected;
    const char* error;
  } cases[] = {
      {"flag YES\nname x\nend\n", true, nullptr},     {"flag y\nname x\nend\n", true, nullptr},
      {"flag True\nname x\nend\n", true, nullptr},    {"flag no\nname x\nend\n", false, nullptr},
      {"flag N\nname x\nend\n", false, nullptr},      {"flag FALSE\nname x\nend\n", false, nullptr},
      {"flag Maybe\nname x\nend\n", false, "Directive \"flag\" value \"maybe\" should be YES or NO"},
      {"flag yes\nend\n", true, "Required entry \"name\" not found."},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from the opposite of the expected value, so the check passes only if the directive
    // really wrote the flag.
    flag = !c.expected;
    // The last value marks name as required. A missing required entry is noticed only at the end
    // of the section, after flag has been stored.
    SConfigDirective directives[] = {{"flag", EConfigKind::YesNo, &flag},
                                     {"name", EConfigKind::Word, &name, true}};
    CTextReader reader;
    reader.Begin("", c.text);
    std::string error;
    try {
      ReadDirectiveSection(reader, directives);
    } catch (const CErrorException& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, c.error ? c.error : "");
    // For a value that is neither yes nor no only the message is checked, not what flag then
    // holds.
    if (!c.error || error.starts_with("Required")) {
      EXPECT_EQ(flag, c.expected);
    }
  }
}

}  // namespace
