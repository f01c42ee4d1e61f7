/*
 * Runs short MUD programs through AnalyseProgram against small hand-made command, social and skill
 * tables and checks what comes back. The analysis returns true on failure, puts its message in the
 * error text, gathers the vnums that commands name, raises usage counts in the table entries and,
 * when given a renumber map, rewrites the program text in place. Most tests go from MakeTables
 * through Analyse to an SResult that holds these outputs together. Because usage counts stay in
 * the tables between analyses, tests that compare counts or lists of cases start from fresh
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/IfTests.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/RenumberMap.h"
#include "platform/Text.h"
#include "serverdata/ServerTables.h"

namespace {

using Vnums = std::vector<int32_t>;

// The kinds are bits that say how the words after the command are read. With 0 they are not looked
// at, so "mpecho if endif xyzzy" is sound and a number after mpecho is no vnum.
CCommand MakeCommand(const char* name, uint32_t kinds = 0) {
  CCommand command;
  command.name = name;
  command.argumentKinds = kinds;
  return command;
}

// The type decides where a name may stand: a skill such as kick works as a command, a spell is
// accepted after cast, and a weapon such as sword is refused as a command.
CSkill MakeSkill(const char* name, int32_t type) {
  CSkill skill;
  skill.name = name;
  skill.type = type;
  return skill;
}

// The order matters to the results, since an abbreviated word takes the first entry that begins
// with it. The sort is stable, so entries whose names differ in case alone keep the order they
// were given.
template <class TRecord>
void SortByName(std::vector<TRecord>& table) {
  std::stable_sort(table.begin(), table.end(),
                   [](const TRecord& a, const TRecord& b) { return CompareNoCase(a.name, b.name) < 0; });
}

// Small tables as a load leaves them: sorted by name, ignoring case.
CServerTables MakeTables() {
  CServerTables tables;
  // Kinds combine when a command takes several things. mptransfer skips a name and then reads a
  // room, so "mptransfer $n 3003" gives room 3003; mpat reads a room and then analyses the rest of
  // the line as a command of its own, which may nest again.
  tables.commands = {
      MakeCommand("mpmload", kArgumentMobileVnum),
      MakeCommand("mpoload", kArgumentObjectVnum),
      MakeCommand("mpoput", kArgumentObjectVnum),
      MakeCommand("mpforce", kArgumentSkipName | kArgumentCommand),
      MakeCommand("mpat", kArgumentRoomVnum | kArgumentCommand),
      MakeCommand("mptransfer", kArgumentSkipName | kArgumentRoomVnum),
      MakeCommand("mpgoto", kArgumentRoomVnum),
      MakeCommand("mpechoaround", kArgumentSkipName),
      MakeCommand("cast", kArgumentSpellName),
      MakeCommand("mpecho"),
      MakeCommand("say"),
      MakeCommand("north"),
      MakeCommand("'"),
      MakeCommand("zap"),
  };
  // zzz here, zap among the commands and zigzag among the skills sort last in their tables, so
  // that a search which stops one entry short is noticed.
  tables.socials.resize(3);
  tables.socials[0].name = "smile";
  tables.socials[1].name = "wave";
  tables.socials[2].name = "zzz";
  tables.skills = {
      MakeSkill("cure blindness", kSkillTypeSpell), MakeSkill("cure light", kSkillTypeSpell),
      MakeSkill("curse", kSkillTypeSpell),          MakeSkill("kick", kSkillTypeSkill),
      MakeSkill("sword", kSkillTypeWeapon),         MakeSkill("zigzag", kSkillTypeSkill),
  };
  // After sorting, mpecho stands before mpechoaround. The full word mpecho is also a prefix of the
  // longer name, so with the two the other way round it would lead to mpechoaround.
  SortByName(tables.commands);
  SortByName(tables.socials);
  SortByName(tables.skills);
  return tables;
}

// Pairs from[i] with to[i]. Both lists must have the same length, because the loop runs over the
// first one and indexes the second without a check.
void AddPairs(CVnumPairs& pairs, const Vnums& from, const Vnums& to) {
  for (size_t i = 0; i < from.size(); ++i) pairs.Add(from[i], to[i]);
}

// The text is both input and output: it starts as the program and holds the renumbered program
// afterwards.
struct SResult {
  bool failed = false;
  std::string error;
  std::string text;
  SProgramVnums vnums;
};

// Works on a copy of the program, so the caller's string stays as it was for comparison. The
// tables are not const because the analysis raises their usage counts; without a map no number is
// changed.
SResult Analyse(CServerTables& tables, const std::string& program, const CRenumberMap* map = nullptr) {
  SResult result;
  result.text = program;
  result.failed = AnalyseProgram(tables, result.text, result.error, result.vnums, map);
  return result;
}

// Compares the whole name with its case, unlike the lookups under test. A missing name fails the
// test and gives -1, so a misspelt name can't pass as an entry with no uses.
template <class TRecord>
int32_t UsageOf(const std::vector<TRecord>& table, const std::string& name) {
  for (const TRecord& record : table)
    if (record.name == name) return record.usageCount;
  ADD_FAILURE() << "no entry " << name;
  return -1;
}

// Without all three tables a sound word can't be told from an unknown one, so the analysis must
// report nothing rather than flood the user with errors.
TEST(ProgramAnalyser, AnyEmptyTableMeansNoAnalysis) {
  void (*emptiers[])(CServerTables&) = {
      [](CServerTables& t) { t.commands.clear(); },
      [](CServerTables& t) { t.socials.clear(); },
      [](CServerTables& t) { t.skills.clear(); },
  };
  for (auto empty : emptiers) {
    CServerTables tables = MakeTables();
    empty(tables);
    SResult result;
    // Nearly every line here would fail or yield a vnum if it were read, so a clean result shows
    // that the program was not analysed at all. The old error and vnums must still be emptied, or
    // they would look like results of this run.
    result.text = "xyzzy\r\nendif\r\nif nonsense(\r\nmpmload 3001\r\n";
    result.error = "old error";
    result.vnums.mobiles = {1, 2};
    result.failed = AnalyseProgram(tables, result.text, result.error, result.vnums);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.vnums.mobiles.empty());
    // Has nothing to go through when the commands are the emptied table; the other two cases are
    // the ones that prove no command was counted.
    for (const CCommand& command : tables.commands) EXPECT_EQ(command.usageCount, 0);
  }
}

// The analysis stops at the first error, so each program shows one message at most. A missing
// ENDIF is known only at the end of the text, which is why that message carries no line number.
TEST(ProgramAnalyser, StructureAndWords) {
  struct SCase {
    const char* program;
    const char* error;  // "" when the program is sound
  };
  const SCase cases[] = {
      // IF blocks
      {"if ispc($n)\r\nmpecho hi\r\nendif\r\n", ""},
      {"if ispc($n)\r\nmpecho hi\r\n", "There is 1 IF without a corresponding ENDIF"},
      {"if ispc($n)\r\nif isnpc($i)\r\nmpecho hi\r\n", "There are 2 IFs without corresponding ENDIFs"},
      {"IF ISPC($N)\r\nOR isnpc($t)\r\nAND level($r) >= 3\r\nELSE\r\nbreak\r\nENDIF\r\n", ""},
      {"if ispc($n)\r\nif isnpc($n)\r\nelse\r\nelse\r\nendif\r\nendif\r\n", ""},
      {"if ispc($n)\r\nif isnpc($n)\r\nelse\r\nelse\r\nelse\r\nendif\r\nendif\r\n", "Too many ELSES at line 5 of program"},
      {"mpecho a\r\nendif\r\n", "ENDIF without corresponding IF at line 2 of program"},
      {"else\r\n", "ELSE without corresponding IF at line 1 of program"},
      {"or ispc($n)\r\n", "OR without corresponding IF at line 1 of program"},
      {"and ispc($n)\r\n", "AND without corresponding IF at line 1 of program"},
      // IF tests
      {"if level($n) 5\r\nendif\r\n", "expected operator (eg. ==) at line 1 of program"},
      {"if level($n) = 5\r\nendif\r\n", "improper operator \"=\" at line 1 of program"},
      {"if level($n)==5\r\nendif\r\n", ""},
      {"if level($n) >\r\nendif\r\n", ""},  // a missing value is not reported
      {"if rand(50) junk\r\nendif\r\n", ""},
      {"if rand(50\r\nendif\r\n", "no \")\" symbol at line 1 of program"},
      {"if rand 50)\r\n", "No \"(\" symbol at line 1 of program"},
      {"if rand(\r\n", "No argument supplied in brackets at line 1 of program"},
      {"if foo($n)\r\n", "Unknown IF test \"foo\" at line 1 of program"},
      {"if\r\n", "Unknown IF test \"\" at line 1 of program"},
      {"if isopen(north)\r\nendif\r\n", "Bad direction \"north\" at line 1 of program"},
      {"if isopen(N)\r\nendif\r\nif islocked(somewhere)\r\nendif\r\n", ""},
      {"if isopen($n)\r\nendif\r\n", ""},
      {"if ispc($x)\r\nendif\r\n", "Bad argument character \"$x\" at line 1 of program"},
      {"if ispc($)\r\nendif\r\n", "$ must be followed by a letter at line 1 of program"},
      {"if ispc( $p )\r\nendif\r\n", ""},
      // commands, socials, skills
      {"mpecho a\r\n\r\n  \r\nsmile\r\nkick\r\nxyzzy\r\n", "Unknown MUD program command \"xyzzy\" at line 6 of program"},
      {"mpecho a\nsmile\nXyzzy\n", "Unknown MUD program command \"xyzzy\" at line 3 of program"},
      {"cure light\r\n", "Unknown MUD program command \"cure\" at line 1 of program"},  // spells are no commands
      {"sword\r\n", "Unknown MUD program command \"sword\" at line 1 of program"},
      {"!bang\r\n", "Unknown MUD program command \"!\" at line 1 of program"},
      {"'hello there\r\n", ""},
      {"mpecho if endif xyzzy\r\n", ""},
      {"zap\r\nzzz\r\nzigzag\r\n", ""},  // the last entry of each table
      {"mpforce $n xyzzy\r\n", "Unknown MUD program command \"xyzzy\" at line 1 of program"},
      {"mpat 3001 mpforce $n smile\r\n", ""},
      {"mpforce $n\r\nxyzzy\r\n", "Unknown MUD program command \"xyzzy\" at line 2 of program"},
      // spells
      {"cast 'cure light' $n\r\ncast curse\r\ncast \"CURE B\"\r\n", ""},
      {"cast 'fireball' $n\r\n", "Unknown spell \"fireball\" at line 1 of program"},
      {"cast kick\r\n", "Unknown spell \"kick\" at line 1 of program"},
      {"cast\r\n", "Unknown spell \"\" at line 1 of program"},
      {"cast 'cure light\r\nxyzzy\r\n", "Unknown MUD program command \"xyzzy\" at line 2 of program"},
  };
  for (const SCase& c : cases) {
    CServerTables tables = MakeTables();
    SResult result = Analyse(tables, c.program);
    EXPECT_EQ(result.error, c.error) << c.program;
    // Failure and message must go together: a failed analysis without a message, or a message
    // without failure, breaks this check.
    EXPECT_EQ(result.failed, *c.error != '\0') << c.program;
    EXPECT_EQ(result.text, c.program) << "analysis without a map never changes the text";
  }
}

TEST(ProgramAnalyser, CollectsVnumsOfCommands) {
  struct SCase {
    const char* program;
    Vnums rooms, objects, mobiles;
  };
  // Vnums are listed in order of first use and without repeats, so 10, 2, 10 gives {10, 2}. Quotes
  // and trailing letters are passed over ('3001', 3002x), and a negative number is kept, while 0,
  // $n and a missing word give nothing. Numbers in IF tests are not collected.
  const SCase cases[] = {
      {"mpmload 3001\r\n", {}, {}, {3001}},
      {"mpat 3001 mpoload 3005\r\n", {3001}, {3005}, {}},
      {"mpforce $n mpgoto 3002\r\n", {3002}, {}, {}},
      {"mptransfer $n 3003\r\nmpechoaround $n 3004\r\n", {3003}, {}, {}},
      {"mpoload 3005 10\r\nmpoput 3006\r\nmpoload 3005\r\nmpoload 0\r\nmpoload $n\r\nmpoload\r\n", {}, {3005, 3006}, {}},
      {"mpmload 10\r\nmpmload 2\r\nmpmload 10\r\n", {}, {}, {10, 2}},
      {"mpmload '3001'\r\nmpmload 3002x\r\nmpmload -7\r\n", {}, {}, {3001, 3002, -7}},
      {"mpm 3001\r\n", {}, {}, {3001}},  // abbreviated command
      {"if inroom($n) == 3001\r\nmpecho 3002\r\nendif\r\n", {}, {}, {}},
      {"mpmload 5\r\nxyzzy\r\nmpmload 6\r\n", {}, {}, {5}},  // kept up to the failure
  };
  // Failure is not checked here, since the last program stops at xyzzy: 5, read before it, stays
  // in the list and 6 is never reached.
  for (const SCase& c : cases) {
    CServerTables tables = MakeTables();
    SResult result = Analyse(tables, c.program);
    EXPECT_EQ(result.vnums.rooms, c.rooms) << c.program;
    EXPECT_EQ(result.vnums.objects, c.objects) << c.program;
    EXPECT_EQ(result.vnums.mobiles, c.mobiles) << c.program;
  }
}

TEST(ProgramAnalyser, EmptiesOldVnumsFirst) {
  CServerTables tables = MakeTables();
  SResult result;
  result.text = "mpmload 7\r\n";
  result.vnums.rooms = {1};
  result.vnums.objects = {2};
  // The 7 is there both as an old entry and in the program. It must come out once, found anew, and
  // the 3 must be gone.
  result.vnums.mobiles = {3, 7};
  AnalyseProgram(tables, result.text, result.error, result.vnums);
  EXPECT_TRUE(result.vnums.rooms.empty());
  EXPECT_TRUE(result.vnums.objects.empty());
  EXPECT_EQ(result.vnums.mobiles, Vnums{7});
}

TEST(ProgramAnalyser, RaisesUsageCountsPerUse) {
  CServerTables tables = MakeTables();
  // "c" abbreviates cast, and its "cur" fits three spells and takes the first. The smile given to
  // mpforce counts like the one on its own line, which makes two, and mpforce itself counts once.
  SResult result = Analyse(tables,
                           "mpecho a\r\nmpecho b\r\nsmile\r\nkick\r\nc cur\r\ncast 'CURE L' $n\r\n"
                           "mpforce $n smile\r\nif ispc($n)\r\nwave\r\nendif\r\n");
  ASSERT_FALSE(result.failed) << result.error;
  EXPECT_EQ(UsageOf(tables.commands, "mpecho"), 2);
  EXPECT_EQ(UsageOf(tables.commands, "cast"), 2);
  EXPECT_EQ(UsageOf(tables.commands, "mpforce"), 1);
  EXPECT_EQ(UsageOf(tables.commands, "say"), 0);
  EXPECT_EQ(UsageOf(tables.socials, "smile"), 2);
  EXPECT_EQ(UsageOf(tables.socials, "wave"), 1);
  EXPECT_EQ(UsageOf(tables.skills, "kick"), 1);
  EXPECT_EQ(UsageOf(tables.skills, "cure blindness"), 1);  // "cur": the first spell beginning so
  // "CURE L" passes over cure blindness, which doesn't begin with it, so the quoted text is
  // matched as a whole and not by its first word.
  EXPECT_EQ(UsageOf(tables.skills, "cure light"), 1);
  EXPECT_EQ(UsageOf(tables.skills, "curse"), 0);

  Analyse(tables, "mpecho again\r\n");
  EXPECT_EQ(UsageOf(tables.commands, "mpecho"), 3) << "counts add up over analyses";
}

// A word takes the first entry in table order whose name begins with it, also in a table
// that was filled out of order.
TEST(ProgramAnalyser, AbbreviationTakesFirstEntryInTableOrder) {
  struct SCase {
    std::vector<const char*> order;  // mpmload (mobile), mpoload (object), mpgoto (room)
    const char* program;
    Vnums rooms, objects, mobiles;
  };
  // The same "mp 5" means room 5 when mpgoto comes first and object 5 when mpoload does. A longer
  // word passes over earlier entries that no longer fit, so "mpm" reaches mpmload from second
  // place.
  const SCase cases[] = {
      {{"mpgoto", "mpmload", "mpoload"}, "mp 5\r\n", {5}, {}, {}},
      {{"mpoload", "mpmload", "mpgoto"}, "mp 5\r\n", {}, {5}, {}},
      {{"mpoload", "mpmload", "mpgoto"}, "mpm 5\r\n", {}, {}, {5}},
      {{"mpmload", "mpoload", "mpgoto"}, "MP 5\r\n", {}, {}, {5}},
      {{"mpoload", "mpgoto", "mpmload"}, "mpmload 5\r\n", {}, {}, {5}},
  };
  for (const SCase& c : cases) {
    CServerTables tables = MakeTables();
    // Only the commands are replaced, and they are left unsorted. The socials and skills must stay
    // filled, because an empty table would switch the analysis off and no vnums would be found.
    tables.commands.clear();
    for (const char* name : c.order) {
      std::string n = name;
      uint32_t kinds = n == "mpmload" ? kArgumentMobileVnum : n == "mpoload" ? kArgumentObjectVnum : kArgumentRoomVnum;
      tables.commands.push_back(MakeCommand(name, kinds));
    }
    SResult result = Analyse(tables, c.program);
    EXPECT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.vnums.rooms, c.rooms) << c.program << " order " << c.order[0];
    EXPECT_EQ(result.vnums.objects, c.objects) << c.program << " order " << c.order[0];
    EXPECT_EQ(result.vnums.mobiles, c.mobiles) << c.program << " order " << c.order[0];
  }
}

// Lookups can be prepared once and used for many programs. They must notice when a table has
// changed since, or they would lead to the wrong entries.
TEST(ProgramAnalyser, PreparedLookupsFollowAGrowingTable) {
  CServerTables tables = MakeTables();
  CProgramLookups lookups(tables);
  std::string text = "aardvark\r\n", error;
  SProgramVnums vnums;
  EXPECT_TRUE(AnalyseProgram(lookups, text, error, vnums));
  // Inserting at the front moves every other command one place on, mpmload from index 7 to 8, and
  // may move the whole table in memory. Positions or pointers kept from the first analysis would
  // then be wrong.
  tables.commands.insert(tables.commands.begin(), MakeCommand("aardvark", kArgumentMobileVnum));
  text = "aardvark 12\r\nmpmload 13\r\n";
  EXPECT_FALSE(AnalyseProgram(lookups, text, error, vnums)) << error;
  // 12 shows that the new entry is found, and 13 that an old entry is still found after its move.
  EXPECT_EQ(vnums.mobiles, (Vnums{12, 13}));
  EXPECT_EQ(tables.commands.front().usageCount, 1);
}

// Every IF test, its argument kind, its value kind and whether it stands alone, from the
// groups of the test table; checked through the analysis of one line per test.
TEST(ProgramAnalyser, EveryIfTestReadsItsKinds) {
  using A = EIfArgument;
  using V = EIfValue;
  struct SGroup {
    A argument;
    V value;
    std::vector<const char*> names;
  };
  const SGroup groups[] = {
      {A::kPlain, V::kNone, {"rand"}},
      {A::kPlain, V::kPlain, {"otypehere", "otyperoom", "otypecarry", "otypewear", "otypeinv", "number", "name"}},
      {A::kRoomVnum, V::kPlain, {"economy"}},
      // The servers count the mobiles of that vnum in the room: a mobile vnum.
      {A::kMobileVnum, V::kPlain, {"mobinroom"}},
      {A::kMobileVnum, V::kNone, {"ismobinvis", "ispc", "isnpc", "ispkill", "isdevoted", "canpkill", "ismounted",
                                  "isgood", "isneutral", "isevil", "isfight", "isimmort", "ischarmed", "isfollow"}},
      {A::kMobileVnum, V::kPlain, {"timeskilled", "mobinvislevel", "isaffected", "hitprcnt", "norecall", "sex",
                                   "position", "doingquest", "ishelled", "level", "goldamt", "class", "race",
                                   "clan", "deity", "guild", "clantype", "favor", "str", "wis", "int", "dex",
                                   "con", "cha", "lck"}},
      {A::kMobileVnum, V::kRoomVnum, {"inroom", "wasinroom"}},
      {A::kMobileVnum, V::kObjectVnum, {"iswearing", "iscarrying"}},
      {A::kObjectVnum, V::kPlain, {"ovnumhere", "ovnumroom", "ovnumwear", "ovnumcarry", "ovnuminv", "objtype",
                                   "objval0", "objval1", "objval2", "objval3", "objval4", "objval5"}},
      {A::kDirection, V::kNone, {"isclosed", "islocked", "isopen", "isunlocked"}},
  };
  // 7 becomes 71 as a mobile, 72 as an object and 73 as a room.
  CRenumberMap map;
  AddPairs(map.mobiles, {7}, {71});
  AddPairs(map.objects, {7}, {72});
  AddPairs(map.rooms, {7}, {73});
  // Gives the text that 7 must turn into for a kind; plain values stay 7. It serves both enums,
  // and the constexpr test keeps the branch written for the other enum from being compiled.
  auto moved = [](auto kind) {
    if constexpr (std::is_same_v<decltype(kind), A>) {
      return kind == A::kMobileVnum ? "71" : kind == A::kObjectVnum ? "72" : kind == A::kRoomVnum ? "73" : "7";
    } else {
      return kind == V::kObjectVnum ? "72" : kind == V::kRoomVnum ? "73" : "7";
    }
  };

  size_t count = 0;
  for (const SGroup& group : groups) {
    for (const char* name : group.names) {
      ++count;
      CServerTables tables = MakeTables();
      std::string test = name;
      std::string argument = group.argument == A::kDirection ? "sw" : "7";
      std::string expectedArgument = group.argument == A::kDirection ? "sw" : moved(group.argument);
      if (group.value == V::kNone) {
        // Such a test ends at its bracket. The 7 behind it must stay 7 even though the map
        // renumbers 7 in all three kinds, which shows that it is not read as a value.
        SResult result = Analyse(tables, "if " + test + "(" + argument + ") 7\r\nendif\r\n", &map);
        EXPECT_EQ(result.error, "") << name;
        EXPECT_EQ(result.text, "if " + test + "(" + expectedArgument + ") 7\r\nendif\r\n") << name;
      } else {
        // Argument and value are renumbered each by its own kind: "if inroom(7) != 7" becomes "if
        // inroom(71) != 73", while "if level(7) != 7" becomes "if level(71) != 7".
        SResult result = Analyse(tables, "if " + test + "(" + argument + ") != 7\r\nendif\r\n", &map);
        EXPECT_EQ(result.error, "") << name;
        EXPECT_EQ(result.text, "if " + test + "(" + expectedArgument + ") != " + moved(group.value) + "\r\nendif\r\n")
            << name;
        EXPECT_EQ(Analyse(tables, "if " + test + "(" + argument + ") 7\r\n").error,
                  "expected operator (eg. ==) at line 1 of program")
            << name;
      }
      if (group.argument == A::kDirection) {
        EXPECT_EQ(Analyse(tables, "if " + test + "(7)\r\n").error, "Bad direction \"7\" at line 1 of program");
      }
    }
  }
  // Each name above was accepted by the analysis, so equal counts mean that no test of the table
  // is left out here. A test added to the table must also be added to a group.
  EXPECT_EQ(count, 69u);
  EXPECT_EQ(IfTests().size(), 69u);
}

TEST(ProgramAnalyser, RenumbersVnumsInPlace) {
  CRenumberMap map;
  // 3001 is mapped in all three kinds to different numbers, so a number renumbered as the wrong
  // kind shows at once: 30010 is the mobile, 4001 the object and 5001 the room.
  AddPairs(map.mobiles, {3001, 3100}, {30010, 9});
  AddPairs(map.objects, {3005, 3001}, {4005, 4001});
  AddPairs(map.rooms, {3001, 3002}, {5001, 3002});
  struct SCase {
    const char* program;
    const char* expected;
    Vnums rooms, objects, mobiles;
  };
  // The collected vnums are the new ones, and repeats are dropped after renumbering, so 3100 used
  // twice gives {9}. A number that is not in the map, such as room 3999, stays in the text and is
  // still collected. Quotes, trailing letters and plain numbers such as the 10 after an object are
  // kept.
  const SCase cases[] = {
      {"mpmload 3001\r\n", "mpmload 30010\r\n", {}, {}, {30010}},
      {"mpmload 3100\r\nmpmload 3100\r\n", "mpmload 9\r\nmpmload 9\r\n", {}, {}, {9}},
      {"mpat 3001 mpoload 3001 10\r\n", "mpat 5001 mpoload 4001 10\r\n", {5001}, {4001}, {}},
      {"mpoload '3005' 10\r\nmpmload 3001x\r\nmpgoto 3002\r\nmpgoto 3999\r\n",
       "mpoload '4005' 10\r\nmpmload 30010x\r\nmpgoto 3002\r\nmpgoto 3999\r\n", {3002, 3999}, {4005}, {30010}},
      {"if inroom($n) == 3001\r\nmpecho 3001\r\nendif\r\n", "if inroom($n) == 5001\r\nmpecho 3001\r\nendif\r\n", {}, {}, {}},
      {"if ovnumhere(3005) > 3005\r\nendif\r\n", "if ovnumhere(4005) > 3005\r\nendif\r\n", {}, {}, {}},
      {"if level(3001) > 3001\r\nendif\r\nif rand(3001)\r\nendif\r\n",
       "if level(30010) > 3001\r\nendif\r\nif rand(3001)\r\nendif\r\n", {}, {}, {}},
      {"if iscarrying(3100) == 3001\r\nendif\r\n", "if iscarrying(9) == 4001\r\nendif\r\n", {}, {}, {}},
  };
  for (const SCase& c : cases) {
    CServerTables tables = MakeTables();
    SResult result = Analyse(tables, c.program, &map);
    EXPECT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.vnums.rooms, c.rooms) << c.program;
    EXPECT_EQ(result.vnums.objects, c.objects) << c.program;
    EXPECT_EQ(result.vnums.mobiles, c.mobiles) << c.program;
  }
}

TEST(ProgramAnalyser, RenumberingMayGrowTheTextBy1000Characters) {
  CRenumberMap map;
  AddPairs(map.mobiles, {1}, {100001});  // five characters longer each time
  std::string lines;
  // 200 lines that each grow by five characters use up the 1000 exactly, which must still fit.
  for (int i = 0; i < 200; ++i) lines += "mpmload 1\r\n";

  CServerTables tables = MakeTables();
  SResult fits = Analyse(tables, lines, &map);
  EXPECT_FALSE(fits.failed) << fits.error;
  EXPECT_EQ(fits.text.size(), lines.size() + 1000);

  SResult overflows = Analyse(tables, lines + "mpecho\r\nmpmload 1\r\nmpmload 1\r\n", &map);
  EXPECT_TRUE(overflows.failed);
  EXPECT_EQ(overflows.error, "Insufficient internal buffer space to renumber program vnums at line 202 of program");
  EXPECT_EQ(overflows.text.substr(0, fits.text.size()), fits.text) << "what was rewritten before stays";
  // The number that doesn't fit is left whole, not half written, and nothing after it is touched.
  EXPECT_EQ(overflows.text.substr(fits.text.size()), "mpecho\r\nmpmload 1\r\nmpmload 1\r\n");

  // Shrinking numbers make room for growing ones.
  AddPairs(map.objects, {123456}, {1});
  // 201 growing numbers need 1005 characters, but 123456 becoming 1 gives five back, so the total
  // is 1000 again. The shrinking line must come first, because the room is checked at each number
  // and not at the end.
  SResult balanced = Analyse(tables, "mpoload 123456\r\n" + lines + "mpmload 1\r\n", &map);
  EXPECT_FALSE(balanced.failed) << balanced.error;
}

// Whatever the bytes, the analysis ends, reports in its own words, and changes nothing
// without a map.
TEST(ProgramAnalyser, ArbitraryBytesNeverBreakIt) {
  // Made of the letters and signs of real programs, so that many random lines get past the first
  // word into IF tests, quotes and numbers.
  const std::string alphabet = "if(el)sendor $nitp'\"\r\n\t 0123456789=<>!/&|mpat load force cast smile kick zap\x01\xe9";
  // The fixed seed gives the same programs in each run, so a failure can be repeated.
  std::mt19937 random(20240611);
  CRenumberMap map;
  // Covers a number that grows by eight characters, one that becomes 0 and, for rooms, one that
  // becomes negative.
  AddPairs(map.mobiles, {1, 2}, {123456789, 0});
  AddPairs(map.rooms, {3}, {-4});
  CServerTables tables = MakeTables();
  for (int round = 0; round < 3000; ++round) {
    std::string program;
    // Lengths run from 0 to 119, so the empty program is among them.
    size_t length = random() % 120;
    for (size_t i = 0; i < length; ++i) {
      if (random() % 4 == 0) program += static_cast<char>(random() % 256);
      else program += alphabet[random() % alphabet.size()];
    }
    SResult plain = Analyse(tables, program);
    EXPECT_EQ(plain.text, program);
    // Odd rounds compare a run with the map to one without; even rounds repeat the plain run,
    // which must give the same error although usage counts have risen in between.
    SResult mapped = Analyse(tables, program, round % 2 ? &map : nullptr);
    // This can't fail for lack of room: even if each of the 119 characters were a number growing
    // by eight, the text would gain 952 characters, below the limit of 1000.
    EXPECT_EQ(plain.error, mapped.error) << "a map changes numbers only";
    for (const SResult* result : {&plain, &mapped}) {
      if (!result->failed) continue;
      // Messages tied to a line end in " of program"; the one about missing ENDIFs has no line and
      // begins with "There is" or "There are".
      bool ownWords = result->error.find(" of program") != std::string::npos || StartsWithNoCase(result->error, "There ");
      EXPECT_TRUE(ownWords) << result->error;
    }
  }
}

}  // namespace
