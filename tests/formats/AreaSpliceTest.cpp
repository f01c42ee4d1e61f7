// A save changes only the lines of what was changed: a file saved without an edit is the file
// read, byte for byte; an edit changes the lines of its item and what follows from it; an
// undone edit saves the file read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "analysis/Renumber.h"
#include "model/FieldTable.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/Edit.h"
#include "model/TarnwickDoc.h"
#include "serverdata/ServerDataFiles.h"
#include "formats/AreaReaderTest.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

const std::string kRoot = TARNWICK_SOURCE_DIR;

std::string Saved(const CTarnwickDoc& doc) { return std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes()); }

// Splits at LF and drops one CR before it, so the LF-only text expected by the tests matches files
// with CR LF. What is lost is the kind of line end and whether the last line has one: "a\r\nb" and
// "a\n" + "b\n" both give {a, b}. Tests that need exact bytes compare the strings themselves.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines that differ, as a unified diff without context: "@@ -a +b" before each change,
// then its "-" and "+" lines. The common start and end are set aside first, so the longest
// common subsequence is taken over the changed middle only.
std::string ChangedLines(const std::string& before, const std::string& after) {
  std::vector<std::string> a = SplitLines(before);
  std::vector<std::string> b = SplitLines(after);
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  // The tail may only use lines the head left over, or a repeated line would be counted twice.
  // With before {x, x} and after {x}, the head takes one line, nothing is left of after for a
  // tail, and the middle is one deleted line.
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  // Sizes of the changed middles; either may be 0, for a pure insertion or deletion, and both are
  // 0 for equal texts, which give an empty diff.
  size_t n = a.size() - head - tail;
  size_t m = b.size() - head - tail;
  // common[i][j]: the longest common subsequence of the middles from i and j on.
  std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
  // Filled from the end backwards, since a cell needs its neighbours at i + 1 and j + 1. The extra
  // last row and column stay 0: nothing is in common with an empty rest.
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      common[i][j] = a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::string diff;
  // True while consecutive "-" and "+" lines belong to one change; a common line ends the change,
  // so the next difference gets its own "@@" line.
  bool inHunk = false;
  size_t i = 0;
  size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[head + i] == b[head + j]) {
      ++i;
      ++j;
      inHunk = false;
      continue;
    }
    // Positions count from 1 in the whole files, hence the head is added back. They also show how
    // far the texts have shifted: when the 14 lines of room 7203 move further down, "-416" stands
    // against "+402" until they are written again at "+516", after which "-533" stands against
    // "+533".
    if (!inHunk) diff += "@@ -" + std::to_string(head + i + 1) + " +" + std::to_string(head + j + 1) + "\n";
    inHunk = true;
    // Takes the step that keeps the longer common rest. A tie goes to the deletion, so a replaced
    // line shows as "-" and then "+". The tests j == m and i < n come first to keep the indexes in
    // range when one side is used up; the loop condition then ensures the other side still has a
    // line.
    if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1]))
      diff += "-" + a[head + i++] + "\n";
    else
      diff += "+" + b[head + j++] + "\n";
  }
  return diff;
}

// Loads the tables a form's files need: the stock SMAUG skills and commands, or the ROM tables.
void LoadTables(CHeadlessWorkspace& workspace, EAreaType type, const std::string& smaugFolder) {
  // The ASSERT macros need a function returning void, and a failed one leaves only this function,
  // not the test that called it. The folder matters for SMAUG alone, so callers loading the ROM
  // tables may pass an empty one.
  if (type == EAreaType::Smaug) {
    ASSERT_TRUE(LoadCommandsFile(workspace, smaugFolder + "/commands.dat"));
    ASSERT_TRUE(LoadSkillsFile(workspace, smaugFolder + "/skills.dat"));
  } else {
    ASSERT_TRUE(LoadConfigFile(workspace, kRoot + "/config/rom24.dat", EAreaType::Rom));
  }
}

// One edit, and the lines its save changes.
struct SSingleEdit {
  // Shown as the trace of a failure, to tell which edit of the table it was.
  const char* name;
  // Builds the edit without applying it. It is a function because the edit works on items of one
  // document, and each run loads a new one.
  std::function<std::unique_ptr<CEdit>(CTarnwickDoc&)> make;
  // The exact output of ChangedLines, line numbers included, so adding or removing lines in the
  // area file shifts the numbers expected here.
  const char* changedLines;
};

class AreaSpliceTest : public ::testing::Test {
 protected:
  // Runs before the test body, so the setting is in place before a document is loaded or saved.
  void SetUp() override { SetSaveRomPrograms(workspace_.Settings(), true); }

  // Each edit on the file read afresh: the lines its save changes, and the file itself once
  // it is undone.
  template <size_t N>
  void ExpectSingleEdits(EAreaType type, const std::string& original, const SSingleEdit (&edits)[N]) {
    for (const SSingleEdit& single : edits) {
      SCOPED_TRACE(single.name);
      // Frees the document of the previous round, whose edit has already been destroyed at the end
      // of that round. References to the earlier document are invalid from here on.
      docs_.clear();
      CTarnwickDoc& doc = LoadText(type, original);
      std::unique_ptr<CEdit> edit = single.make(doc);
      // A missing edit ends the whole loop, so the entries after it are not tried.
      ASSERT_NE(edit, nullptr);
      edit->Apply();
      EXPECT_EQ(ChangedLines(original, Saved(doc)), single.changedLines);
      edit->Revert();
      std::string undone = Saved(doc);
      // Compares bytes, as ChangedLines does not see a change of line ends. The plain == keeps a
      // failure from printing both files whole; only the differing lines are shown.
      EXPECT_TRUE(undone == original) << ChangedLines(original, undone);
    }
  }

  // The document belongs to docs_, and the reference returned holds until docs_ is cleared.
  // Further loads leave it valid, because the vector holds pointers. A failed load is recorded but
  // the document is still returned, as ASSERT cannot be used in a function that gives a value.
  CTarnwickDoc& LoadText(EAreaType type, const std::string& text) {
    docs_.push_back(std::make_unique<CTarnwickDoc>(workspace_));
    CTarnwickDoc& doc = *docs_.back();
    doc.areaType = type;
    doc.title = "edited.are";
    EXPECT_TRUE(LoadArea(doc, text));
    return doc;
  }

  // The file's bytes held in memory, or (fromFile) read from the file, which the document keeps
  // open instead of its bytes.
  CTarnwickDoc& Load(EAreaType type, const std::string& path, bool fromFile = false) {
    docs_.push_back(std::make_unique<CTarnwickDoc>(workspace_));
    CTarnwickDoc& doc = *docs_.back();
    doc.areaType = type;
    doc.title = std::filesystem::path(path).filename().string();
    doc.pathName = path;
    EXPECT_TRUE(fromFile ? LoadAreaFile(doc, path) : LoadArea(doc, testsupport::ReadFile(path))) << path;
    return doc;
  }

  // The area file, or every area file in the folder (not its subfolders), saves as it was
  // read. Gives the number of files.
  int ExpectSavedAsRead(const std::string& place, EAreaType type) {
    std::vector<std::string> paths;
    if (std::filesystem::is_regular_file(place)) paths.push_back(place);
    if (std::filesystem::is_directory(place))
      for (const auto& entry : std::filesystem::directory_iterator(place))
        if (entry.path().extension() == ".are" && entry.path().filename() != "proto.are")
          paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      // A last save (the command-line tool's) judges the file as read from the places alone.
      SAreaWriteOptions last = AreaSaveOptions(Load(type, path));
      last.lastSave = true;
      EXPECT_EQ(WriteArea(*docs_.back(), last).keptFile, docs_.back()->originalText->SharedBytes());
      CTarnwickDoc& doc = Load(type, path);
      std::string original = testsupport::ReadFile(path);
      std::string saved = Saved(doc);
      EXPECT_TRUE(saved == original) << ChangedLines(original, saved).substr(0, 2000);
      // The save is the file's own bytes, not a second copy of them.
      EXPECT_EQ(WriteArea(doc, AreaSaveOptions(doc)).keptFile, doc.originalText->SharedBytes()) << path;
      // Kept in the file, they are not even read again: the save copies the file.
      CTarnwickDoc& fromFile = Load(type, path, true);
      SAreaWriteResult whole = WriteArea(fromFile, AreaSaveOptions(fromFile));
      EXPECT_EQ(whole.keptSource, fromFile.originalText->KeptFile());
      EXPECT_FALSE(fromFile.originalText->HasBytes());
      EXPECT_TRUE(whole.Bytes() == original);
      docs_.clear();
    }
    return static_cast<int>(paths.size());
  }

  CHeadlessWorkspace workspace_;
  // Declared after workspace_, so the documents are destroyed before the workspace they were made
  // with.
  std::vector<std::unique_ptr<CTarnwickDoc>> docs_;
};

// A last save gives the file a save that learns from itself gives, kept whole or not: a file
// whose rooms stand out of vnum order is read sorted, so even unedited it is not the file as
// read; an edited one is spliced.
TEST_F(AreaSpliceTest, ALastSaveWritesWhatAnySaveWrites) {
  LoadTables(workspace_, EAreaType::Smaug, kRoot + "/examples/smaug");
  const std::string unsorted = areatest::Lines({"#AREA Order~", "#AUTHOR Quill~", "#RANGES", "0 65 0 65", "$", "",
                                                   "#ROOMS", "#1001", "Second~", "Two.", "~", "0 0 0 0 0 0", "S",
                                                   "#1000", "First~", "One.", "~", "0 0 0 0 0 0", "S", "#0", "", "#$"});
  const std::string hamlet = testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are"));
  for (const std::string& text : {unsorted, hamlet}) {
    for (bool edited : {false, true}) {
      std::string saves[2];
      for (bool last : {false, true}) {
        docs_.clear();
        CTarnwickDoc& doc = LoadText(EAreaType::Smaug, text);
        if (edited) {
          CRoom& room = *doc.roomList.front();
          MakeSetFieldsEdit(room, {{FieldTableOf(room).Find("name"), std::string("Renamed")}})->Apply();
        }
        SAreaWriteOptions options = AreaSaveOptions(doc);
        options.lastSave = last;
        saves[last] = std::string(WriteArea(doc, options).Bytes());
      }
      EXPECT_TRUE(saves[0] == saves[1]) << ChangedLines(saves[0], saves[1]);
      EXPECT_EQ(saves[0] == text, !edited && text == hamlet);
    }
  }
}

// A file that spreads a record's numbers over its lines otherwise than the writer (the last
// saving throw on the race line): keeping its own lines around the changed one would read the
// race from the wrong line, so the save, read back before it is kept, writes that mobile in the
// writer's layout and loses nothing.
TEST_F(AreaSpliceTest, ASpliceThatWouldNotReadBackIsWrittenInTheWritersLayout) {
  LoadTables(workspace_, EAreaType::Smaug, kRoot + "/examples/smaug");
  const std::string text = areatest::Lines(
      {"#AREA Spread~", "#AUTHOR Quill~", "#RANGES", "0 65 0 65", "$", "", "#MOBILES", "#400001", "warden~",
       "a warden~", "A warden stands here.", "~", "A warden.", "~", "225 0 -556 C", "10 0 0 10d8+59 4d6+4",
       "959 1959", "8 8 0", "13 13 13 13 13 13 13", "0 0 0 0", "0 9 0 0 0 0 0 0", "0 0 0 0 0 0 0 0", "#0", "", "#$"});
  CTarnwickDoc& doc = LoadText(EAreaType::Smaug, text);
  CMobile& warden = *doc.mobileList.front();
  ASSERT_EQ(warden.race, 9);
  MakeSetFieldsEdit(warden, {{FieldTableOf(warden).Find("saveSpellStaff"), int64_t{5}}})->Apply();
  std::string saved = Saved(doc);
  EXPECT_NE(saved.find("\r\n0 0 0 0 5\r\n9 0 0 0 0 0 0\r\n"), std::string::npos) << saved;
  CTarnwickDoc& again = LoadText(EAreaType::Smaug, saved);
  const CMobile& read = *again.mobileList.front();
  EXPECT_EQ((std::array{read.saveSpellStaff, read.race}), (std::array{5, 9}));
}

// A document keeps its file open rather than its bytes. A file replaced since (renamed over,
// as saves and checkouts do) still gives the text that was read, edited or not; one changed in
// place is not read again: the save takes the writer's layout, says so, and loses nothing.
TEST_F(AreaSpliceTest, AKeptFileReplacedStillGivesItsTextAndOneChangedInPlaceIsNotUsed) {
  LoadTables(workspace_, EAreaType::Smaug, kRoot + "/examples/smaug");
  const std::string hamlet = testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are"));
  const std::string folder = testsupport::TempDir();
  const std::string path = folder + "/kept.are";
  for (bool inPlace : {false, true}) {
    for (bool edited : {false, true}) {
      SCOPED_TRACE(std::string(inPlace ? "changed in place" : "replaced") + (edited ? ", edited" : ""));
      docs_.clear();
      testsupport::WriteFile(path, hamlet);
      CTarnwickDoc& held = LoadText(EAreaType::Smaug, hamlet);
      CTarnwickDoc& kept = Load(EAreaType::Smaug, path, true);
      if (inPlace) {
        // Bytes changed, the size kept; a later time, as a later edit has.
        std::string changed = hamlet;
        changed[changed.find("a")] = 'A';
        testsupport::WriteFile(path, changed);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
      } else {
        testsupport::WriteFile(path + ".new", "#AREA Someone else's~\n#$\n");
        std::filesystem::rename(path + ".new", path);
      }
      for (CTarnwickDoc* doc : edited ? std::vector<CTarnwickDoc*>{&held, &kept} : std::vector<CTarnwickDoc*>{}) {
        CRoom& room = *doc->roomList.front();
        MakeSetFieldsEdit(room, {{FieldTableOf(room).Find("name"), std::string("Renamed")}})->Apply();
      }
      ASSERT_TRUE(SaveAreaFile(kept, folder + "/saved.are"));
      EXPECT_EQ(kept.warnings.find("could not be read again") != std::string::npos, inPlace) << kept.warnings;
      if (inPlace) held.originalText.reset();  // the writer's layout
      const std::string expected = Saved(held);
      const std::string saved = testsupport::ReadFile(folder + "/saved.are");
      EXPECT_TRUE(saved == expected) << ChangedLines(expected, saved);
      EXPECT_EQ(expected == hamlet, !inPlace && !edited);
    }
  }
}

// The lower bounds make an empty or misplaced folder fail instead of passing with no file
// compared. Each form's tables are loaded just before its own areas are read.
TEST_F(AreaSpliceTest, EveryStockAreaSavesByteForByteAsRead) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  LoadTables(workspace_, EAreaType::Smaug, corpus + "/smaug14");
  EXPECT_GT(ExpectSavedAsRead(corpus + "/smaug14", EAreaType::Smaug), 20);
  LoadTables(workspace_, EAreaType::Rom, corpus + "/smaug14");
  EXPECT_GT(ExpectSavedAsRead(corpus + "/rom24", EAreaType::Rom), 40);
}

TEST_F(AreaSpliceTest, ExamplesAndFixturesSaveByteForByteAsRead) {
  LoadTables(workspace_, EAreaType::Smaug, kRoot + "/examples/smaug");
  ExpectSavedAsRead(kRoot + "/examples/smaug", EAreaType::Smaug);
  for (const char* name : {"areas/smaug_hamlet.are", "check/keep.are", "check/Field.are"})
    ExpectSavedAsRead(testsupport::FixturePath(name), EAreaType::Smaug);
  LoadTables(workspace_, EAreaType::Rom, "");
  ExpectSavedAsRead(kRoot + "/examples/rom", EAreaType::Rom);
  ExpectSavedAsRead(testsupport::FixturePath("areas/rom_hamlet.are"), EAreaType::Rom);
}


// Gives the room as the general item type. The vnum must exist in the document, as the result of
// the search is dereferenced unchecked.
CMUDitem& Room(CTarnwickDoc& doc, int32_t vnum) { return *doc.FindRoom(vnum); }

// The callback a vnum edit is given to change the references to the old number, one vnum at a
// time. It holds the document by reference and so must not be called once the document is gone.
FRenumberReferences Renumberer(CTarnwickDoc& doc) {
  return [&doc](EVnumKind kind, int32_t oldVnum, int32_t newVnum) {
    return RenumberArea(doc, SRenumberRequest::OneVnum(RenumberModeOf(kind), oldVnum, newVnum));
  };
}

// Edits of the ROM example area, used by two tests. Each expectation stands for itself, as the
// file is loaded again for each entry. The raw strings open directly with "@@" and end with a line
// end, just as ChangedLines writes them.
const SSingleEdit kSingleEdits[] = {
    {"one field of a mobile",
     [](CTarnwickDoc& doc) {
       CMobile& keeper = *doc.FindMobile(7200);
       // Fields are found by name; numbers are passed as int64_t and texts as std::string.
       return MakeSetFieldsEdit(keeper, {{FieldTableOf(keeper).Find("level"), int64_t{15}}});
     },
     R"(@@ -20 +20
-14 4 14d10+120 10d10+100 2d6+3 beating
+15 4 14d10+120 10d10+100 2d6+3 beating
)"},
    {"an added exit",
     [](CTarnwickDoc& doc) { return MakeAddExitsEdit({{doc.FindRoom(7200), 3, 7202}}); },
     R"(@@ -351 +351
+D3
+Exit description~
+~
+0 0 7202
)"},
    {"a deleted exit",
     [](CTarnwickDoc& doc) { return MakeDeleteEdit(*doc.FindRoom(7200)->exits.front(), {}); },
     R"(@@ -342 +342
-D1
-The lighthouse rises ahead.
-~
-~
-0 0 7204
)"},
    {"a new reset",
     [](CTarnwickDoc& doc) {
       SNewReset reset;
       reset.command = 'G';
       reset.extra = 1;
       reset.argument1 = 7201;
       return MakeAddResetEdit(doc, reset, doc.resetList.front().get());
     },
     R"(@@ -534 +534
+G 1 7201 1 ; -- Give:  #7201 an oilskin coat
)"},
    {"a room vnum that moves the room and the resets that name it",
     [](CTarnwickDoc& doc) { return MakeVnumChangeEdit(Room(doc, 7203), 7217, Renumberer(doc)); },
     R"(@@ -387 +387
-#7203
-The Keeper's Cottage~
-A snug whitewashed room with a peat fire, a table covered in wicks and oil
-cans, and a high-backed settle. Storm lanterns hang from every hook.
-~
-0 DK 0
-D0
-The door opens onto the foot of the light.
-~
-door~
-1 0 7204
-H 120
-O Maud Tallow~
-S
@@ -416 +402
-1 0 7203
+1 0 7217
@@ -530 +516
+#7217
+The Keeper's Cottage~
+A snug whitewashed room with a peat fire, a table covered in wicks and oil
+cans, and a high-backed settle. Storm lanterns hang from every hook.
+~
+0 DK 0
+D0
+The door opens onto the foot of the light.
+~
+door~
+1 0 7204
+H 120
+O Maud Tallow~
+S
@@ -533 +533
-M 0 7200 1 7203 1 ; Maud Tallow in her cottage
+M 0 7200 1 7217 1 ; Maud Tallow in her cottage
@@ -536 +536
-O 0 7214 1 7203  ; the settle by the fire
-D 0 7203 0 1  ; her door is kept closed
+O 0 7214 1 7217  ; the settle by the fire
+D 0 7217 0 1  ; her door is kept closed
)"},
    {"a mobile vnum beyond the header's range",
     [](CTarnwickDoc& doc) { return MakeVnumChangeEdit(*doc.FindMobile(7202), 7250, Renumberer(doc)); },
     R"(@@ -5 +5
-7200 7218
+7200 7250
@@ -41 +41
-#7202
-dog marsh salt~
-a salt-marsh dog~
-A wiry salt-marsh dog noses along the tideline.
-~
-A rough-coated grey dog with one blue eye and one brown. It belongs to
-the light, in the sense that it sleeps there.
-~
-dog~
-ACG 0 0 0
-3 0 3d8+12 1d10+0 1d4+1 bite
-2 2 2 4
-H 0 0 0
-stand stand male 0
-AGV ABCDEFHJKUV small 0
-F off F
@@ -149 +133
+#7250
+dog marsh salt~
+a salt-marsh dog~
+A wiry salt-marsh dog noses along the tideline.
+~
+A rough-coated grey dog with one blue eye and one brown. It belongs to
+the light, in the sense that it sleeps there.
+~
+dog~
+ACG 0 0 0
+3 0 3d8+12 1d10+0 1d4+1 bite
+2 2 2 4
+H 0 0 0
+stand stand male 0
+AGV ABCDEFHJKUV small 0
+F off F
@@ -543 +543
-M 0 7202 2 7208 2 ; dogs on the spit
+M 0 7250 2 7208 2 ; dogs on the spit
@@ -576 +576
-M 7202 spec_fido   ; a salt-marsh dog
@@ -580 +579
+M 7250 spec_fido   ; a salt-marsh dog
)"},
};

TEST_F(AreaSpliceTest, AnEditChangesOnlyItsLinesAndUndoGivesTheFileBack) {
  LoadTables(workspace_, EAreaType::Rom, "");
  const std::string path = kRoot + "/examples/rom/tarnwick_rom.are";
  // The expectations hold for this file only, so the table and the example area have to be changed
  // together.
  ExpectSingleEdits(EAreaType::Rom, testsupport::ReadFile(path), kSingleEdits);
}

// What a document still as read notes of itself before a change must be what the first save
// would otherwise learn by reading the file again: the saves after each edit agree.
TEST_F(AreaSpliceTest, KeysNotedBeforeAnEditSaveAsKeysReadFromTheFile) {
  LoadTables(workspace_, EAreaType::Rom, "");
  const std::string original = testsupport::ReadFile(kRoot + "/examples/rom/tarnwick_rom.are");
  for (const SSingleEdit& single : kSingleEdits) {
    SCOPED_TRACE(single.name);
    docs_.clear();
    std::string saves[2];
    // Both rounds make the same edit on a fresh document, first without and then with the note;
    // the bool also picks the place in saves.
    for (bool noted : {false, true}) {
      CTarnwickDoc& doc = LoadText(EAreaType::Rom, original);
      // Has to come before the edit is applied, while the document still matches the text it was
      // read from.
      if (noted) NoteAreaAsRead(doc, AreaSaveOptions(doc));
      std::unique_ptr<CEdit> edit = single.make(doc);
      ASSERT_NE(edit, nullptr);
      edit->Apply();
      saves[noted] = Saved(doc);
    }
    EXPECT_TRUE(saves[0] == saves[1]) << ChangedLines(saves[0], saves[1]);
    // Without this, an edit that changed nothing would pass, as both saves would simply equal the
    // original.
    EXPECT_NE(saves[1], original);
  }
}

// A file in a layout of its own (blanks, "0x5", "2d4+-1", tabs before comments): the changed
// lines only, a section the file lacks where the writer puts it.
const SSingleEdit kOwnLayoutEdits[] = {
    {"the author",
     [](CTarnwickDoc& doc) {
       return MakeSetFieldsEdit(*doc.areaHeader, {{FieldTableOf(*doc.areaHeader).Find("author"), std::string("Quillon")}});
     },
     R"(@@ -5 +5
-#AUTHOR Quill~
+#AUTHOR Quillon~
)"},
    {"the reset frequency",
     [](CTarnwickDoc& doc) {
       // The line is written anew as a whole, so its untouched first number loses its own form
       // too: "0x5 15" becomes "5 20", not "0x5 20".
       return MakeSetFieldsEdit(*doc.areaHeader, {{FieldTableOf(*doc.areaHeader).Find("resetFrequency"), int64_t{20}}});
     },
     R"(@@ -18 +18
-0x5 15
+5 20
)"},
    {"one field of a mobile",
     [](CTarnwickDoc& doc) {
       CMobile& rat = *doc.FindMobile(2002);
       return MakeSetFieldsEdit(rat, {{FieldTableOf(rat).Find("gold"), int64_t{5}}});
     },
     R"(@@ -59 +59
-0 0
+5 0
)"},
    {"a reset where the file has no #RESETS",
     [](CTarnwickDoc& doc) { return MakeAddResetEdit(doc, SNewReset{'M', 0, 2002, 1, 2001, 1}, nullptr); },
     R"(@@ -141 +141
+#RESETS
+M 0 2002 1 2001  ; Mob: #2002 a rat => #2001 Village Square
+S
+
)"},
};

TEST_F(AreaSpliceTest, AnEditOfAFileInItsOwnLayoutChangesOnlyItsLines) {
  LoadTables(workspace_, EAreaType::Smaug, kRoot + "/examples/smaug");
  std::string hamlet = testsupport::ReadFile(testsupport::FixturePath("areas/smaug_hamlet.are"));
  size_t resets = hamlet.find("#RESETS");
  // Cuts everything from "#RESETS" up to "#SHOPS", which relies on the fixture having both in that
  // order. The shortened text is the original from here on, so an undo must give back a file
  // without the section.
  hamlet.erase(resets, hamlet.find("#SHOPS") - resets);
  ExpectSingleEdits(EAreaType::Smaug, hamlet, kOwnLayoutEdits);
}

// A file of its own layout: one field of a mobile changes one line; a room whose vnum moves it
// takes its own text along under its new "#" line; both come undone to the file read.
TEST_F(AreaSpliceTest, MidgaardKeepsItsOwnTextThroughEdits) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  LoadTables(workspace_, EAreaType::Rom, "");
  const std::string path = corpus + "/rom24/midgaard.are";
  const std::string original = testsupport::ReadFile(path);
  CTarnwickDoc& doc = Load(EAreaType::Rom, path);

  CMobile& mobile = *doc.mobileList.front();
  // One more than the present level, so the edit is a real change whatever the file holds.
  auto level = MakeSetFieldsEdit(mobile, {{FieldTableOf(mobile).Find("level"), int64_t{mobile.level + 1}}});
  level->Apply();
  std::vector<std::string> diff = SplitLines(ChangedLines(original, Saved(doc)));
  // Three lines are the "@@" line, one "-" and one "+". This must be an ASSERT, as the next check
  // indexes into them.
  ASSERT_EQ(diff.size(), 3u) << ChangedLines(original, Saved(doc));
  EXPECT_EQ(diff[1].substr(0, 1) + diff[2].substr(0, 1), "-+");
  // Undone first, so the room edit below starts from the file as read.
  level->Revert();
  EXPECT_TRUE(Saved(doc) == original);

  CRoom& room = *doc.roomList.front();
  std::string_view roomText = doc.originalText->Text(*doc.originalText->SpanOf(ETextRun::Rooms, room));
  // The room's text after its "#" line, copied before the edit. It is the part that must turn up
  // unchanged, byte for byte, in the save.
  std::string rest(roomText.substr(roomText.find('\n') + 1));
  // One past the vnum of the last room in the list, so the first room has to leave its place.
  int32_t moved = doc.roomList.back()->vnum + 1;
  auto vnum = MakeVnumChangeEdit(room, moved, Renumberer(doc));
  ASSERT_NE(vnum, nullptr);
  vnum->Apply();
  std::string saved = Saved(doc);
  // The new "#" line must end as the file's lines do, or the search would miss it in a file with
  // CR LF.
  std::string lineEnd = doc.lineEnds == ELineEnd::CrLf ? "\r\n" : "\n";
  EXPECT_NE(saved.find("#" + std::to_string(moved) + lineEnd + rest), std::string::npos);
  // Together with the check above, this shows that the room was moved and not written twice.
  EXPECT_EQ(saved.find(std::string(roomText)), std::string::npos);
  vnum->Revert();
  EXPECT_TRUE(Saved(doc) == original);
}

}  // namespace
