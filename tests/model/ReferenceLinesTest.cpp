// The references lists of the mobile, object and room forms over two small open areas: each
// kind of line, its text, the item it stands for, and the order of the lines.
#include "ModelFixture.h"
#include "formats/AreaReader.h"
#include "model/ReferenceLines.h"
#include "serverdata/ServerDataFiles.h"

using namespace modeltest;

namespace {

// The guard (2001) loads into the square with a key and a chest; the rat (2002) into the gate
// with the key; a mobile of the pool area and one of no area load into the square. Programs of
// each owner kind name the guard, the key and the square.
const char* const kTarn =
    "#AREA Tarn~\n\n"
    "#MOBILES\n"
    "#2001\nguard~\nthe guard~\nA guard.\n~\n~\n0 0 0 S\n1 0 0 1d1+0 1d2+0\n0 0\n8 8 0\n"
    "#2002\nrat~\na rat~\nA rat.\n~\n~\n0 0 0 S\n1 0 0 1d1+0 1d2+0\n0 0\n8 8 0\n"
    "> greet_prog 100~\nmpmload 2001\nmpoload 2001\nmpgoto 2001\n~\n|\n"
    "#0\n\n"
    "#OBJECTS\n"
    "#2001\nkey iron~\nan iron key~\nAn iron key.~\n~\n18 0 1\n0 0 0 0\n1 10 0\n"
    "> wear_prog 100~\nmpmload 2001\nmpoload 2001\nmpgoto 2001\n~\n|\n"
    "#2002\nchest~\na chest~\nA chest.~\n~\n15 0 1\n10 0 0 0\n1 10 0\n"
    "#0\n\n"
    "#ROOMS\n"
    "#2001\nThe Square~\nA square.\n~\n0 0 1\nD0\n~\ngate~\n1 2001 2002\n"
    "> entry_prog 100~\nmpmload 2001\nmpoload 2001\nmpgoto 2001\n~\n|\nS\n"
    "#2002\nThe Gate~\nA gate.\n~\n0 0 1\nD2\n~\n~\n0 0 2001\nS\n"
    "#0\n\n"
    "#RESETS\n"
    "M 0 2001 1 2001\nE 1 2001 1 17\nG 1 2002 1\n"
    "M 0 2002 1 2002\nG 1 2001 1\n"
    "O 0 2002 1 2001\nP 1 2001 1 2002\n"
    "M 0 5001 1 2001\nG 1 2002 1\n"
    "M 0 9999 1 2001\nG 1 2001 1\nE 1 9998 1 17\n"
    "S\n\n#$\n";

// Another area: its room leads into the square, the guard loads into its room, its mobile's
// program names the guard, the key and the square.
const char* const kPool =
    "#AREA Pool~\n\n"
    "#MOBILES\n"
    "#5001\neel~\nan eel~\nAn eel.\n~\n~\n0 0 0 S\n1 0 0 1d1+0 1d2+0\n0 0\n8 8 0\n"
    "> greet_prog 100~\nmpmload 2001\nmpoload 2001\nmpgoto 2001\n~\n|\n"
    "#0\n\n"
    "#ROOMS\n"
    "#5001\nThe Pool~\nWater.\n~\n0 0 1\nD1\n~\n~\n0 2001 2001\nS\n"
    "#0\n\n"
    "#RESETS\nM 0 2001 1 5001\nE 1 2001 1 17\nO 0 2001 1 5001\nS\n\n#$\n";

struct SExpected {
  std::string text;
  const CMUDitem* item;
};

class ReferenceLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string data = TARNWICK_SOURCE_DIR "/examples/smaug/";
    ASSERT_TRUE(LoadCommandsFile(workspace, data + "commands.dat"));
    ASSERT_TRUE(LoadSocialsFile(workspace, data + "socials.dat"));
    ASSERT_TRUE(LoadSkillsFile(workspace, data + "skills.dat"));
    for (auto* doc : {&tarn, &pool}) doc->areaType = EAreaType::Smaug;
    ASSERT_TRUE(LoadArea(tarn, kTarn));
    ASSERT_TRUE(LoadArea(pool, kPool));
  }

  static void Expect(const std::vector<SReferringLine>& lines, const std::vector<SExpected>& expected) {
    for (size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
      ASSERT_LT(i, lines.size()) << "missing: " << expected[i].text;
      ASSERT_LT(i, expected.size()) << "extra: " << lines[i].text;
      EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i;
      EXPECT_EQ(lines[i].item, expected[i].item) << "line " << i << ": " << lines[i].text;
    }
  }
  CReset* Reset(CTarnwickDoc& doc, size_t index) { return std::next(doc.resetList.begin(), long(index))->get(); }
  static CMUDprogram* Program(ItemList<CMUDprogram>& programs) { return programs.front().get(); }

  CHeadlessWorkspace workspace;
  CTarnwickDoc tarn{workspace};
  CTarnwickDoc pool{workspace};
};

TEST_F(ReferenceLinesTest, MobileLinesFollowItsResetsThenPrograms) {
  CMobile& guard = *tarn.FindMobile(2001);
  CMobile& rat = *tarn.FindMobile(2002);
  CMobile& eel = *pool.FindMobile(5001);
  CMUDObject& key = *tarn.FindObject(2001);
  CRoom& square = *tarn.FindRoom(2001);
  Expect(MobileReferenceLines(guard),
         {
             {"#2001 The Square", Reset(tarn, 0)},
             {Reset(tarn, 1)->GetSummary(), Reset(tarn, 1)},
             {Reset(tarn, 2)->GetSummary(), Reset(tarn, 2)},
             {"Program: " + rat.GetSummary() + " <" + Program(rat.programs)->GetSummary() + ">", Program(rat.programs)},
             {"Object prog: " + key.GetSummary() + " <" + Program(key.programs)->GetSummary() + ">",
              Program(key.programs)},
             {"Room prog: #2001 The Square <" + Program(square.programs)->GetSummary() + ">",
              Program(square.programs)},
             // The pool area: the guard loads into its room, and its eel's program names him.
             {"#5001 The Pool", Reset(pool, 0)},
             {Reset(pool, 1)->GetSummary(), Reset(pool, 1)},
             {"Program: " + eel.GetSummary() + " <" + Program(eel.programs)->GetSummary() + ">", Program(eel.programs)},
         });
  // The rat's reset with its give; nothing of the equip after the unknown mobile.
  Expect(MobileReferenceLines(rat), {{"#2002 The Gate", Reset(tarn, 3)}, {Reset(tarn, 4)->GetSummary(), Reset(tarn, 4)}});
}

TEST_F(ReferenceLinesTest, ObjectLinesNameTheMobileRoomAndContainer) {
  CMUDObject& key = *tarn.FindObject(2001);
  CMobile& rat = *tarn.FindMobile(2002);
  CMobile& eel = *pool.FindMobile(5001);
  CRoom& square = *tarn.FindRoom(2001);
  CExit& northGate = *square.exits.front();
  Expect(ObjectReferenceLines(key),
         {
             {"Mob equip: #2001 the guard", Reset(tarn, 1)},
             {"Mob give: #2002 a rat", Reset(tarn, 4)},
             {"Put into object: #2002 a chest", Reset(tarn, 6)},
             {"Mob give: #9999 (not in area)", Reset(tarn, 10)},
             {"Mob prog: " + rat.GetSummary() + " <" + Program(rat.programs)->GetSummary() + ">", Program(rat.programs)},
             {"Room prog: #2001 The Square <" + Program(square.programs)->GetSummary() + ">", Program(square.programs)},
             {"Key to North from #2001 (The Square)", &northGate},
             {"Object prog: " + key.GetSummary() + " <" + Program(key.programs)->GetSummary() + ">",
              Program(key.programs)},
             // In the pool area the guard and the square are another area's: display names.
             {"Mob equip: " + CTarnwickDoc::MobileDisplayName(tarn.FindMobile(2001)), Reset(pool, 1)},
             {"Room: #5001 The Pool", Reset(pool, 2)},
             {"Mob prog: " + eel.GetSummary() + " <" + Program(eel.programs)->GetSummary() + ">", Program(eel.programs)},
             {"Key to East from #5001 (The Pool)", pool.FindRoom(5001)->exits.front().get()},
         });
  // The chest: given, put into the square, holds the key.
  CMUDObject& chest = *tarn.FindObject(2002);
  Expect(ObjectReferenceLines(chest),
         {
             {"Mob give: #2001 the guard", Reset(tarn, 2)},
             {"Room: #2001 The Square", Reset(tarn, 5)},
             {"Contains object: #2001 an iron key", Reset(tarn, 6)},
             {"Mob give: " + CTarnwickDoc::MobileDisplayName(&eel), Reset(tarn, 8)},
         });
}

TEST_F(ReferenceLinesTest, RoomListsItsEntrancesAndWhatLoadsIntoIt) {
  CRoom& square = *tarn.FindRoom(2001);
  CRoom& gate = *tarn.FindRoom(2002);
  CRoom& poolRoom = *pool.FindRoom(5001);
  Expect(RoomEntranceLines(square),
         {{"South from #2002 (The Gate)", &gate}, {"East from #5001 (The Pool)", &poolRoom}});
  CMobile& rat = *tarn.FindMobile(2002);
  CMobile& eel = *pool.FindMobile(5001);
  CMUDObject& key = *tarn.FindObject(2001);
  Expect(RoomReferenceLines(square),
         {
             {"Mobile: #2001 the guard", Reset(tarn, 0)},
             {Reset(tarn, 1)->GetSummary(), Reset(tarn, 1)},
             {Reset(tarn, 2)->GetSummary(), Reset(tarn, 2)},
             // The rat's give is not the square's: the rat loads into the gate.
             {"Object: #2002 a chest", Reset(tarn, 5)},
             {"Mobile: #5001 an eel", Reset(tarn, 7)},
             {Reset(tarn, 8)->GetSummary(), Reset(tarn, 8)},
             // The unknown mobile gives no line, its give does; its equip of no object does not.
             {Reset(tarn, 10)->GetSummary(), Reset(tarn, 10)},
             {"Program: " + rat.GetSummary() + " <" + Program(rat.programs)->GetSummary() + ">", Program(rat.programs)},
             {"Room prog: #2001 The Square <" + Program(square.programs)->GetSummary() + ">", Program(square.programs)},
             {"Object prog: " + key.GetSummary() + " <" + Program(key.programs)->GetSummary() + ">",
              Program(key.programs)},
             {"Program: " + eel.GetSummary() + " <" + Program(eel.programs)->GetSummary() + ">", Program(eel.programs)},
         });
}

}  // namespace
