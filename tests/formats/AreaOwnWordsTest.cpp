// Worlds with words and sections of their own: what the tables lack or name otherwise is kept as
// the file has it, the lookups follow each server's rule, and the lines the servers read their
// own way (shop and special comments, a long description's "~", room map lines) stay as read.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "formats/AreaReaderTest.h"
#include "formats/AreaWriter.h"
#include "model/Edit.h"
#include "model/KeptWords.h"
#include "tables/ConfigFile.h"

namespace {

using namespace areatest;

class AreaOwnWordsTest : public AreaReaderTest {
 protected:
  void UseRomTables() {
    ASSERT_TRUE(LoadConfigFile(workspace, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
  }

  // The writer's own layout of the document, as a new file or a changed item gets it: the
  // file's own text of the items it read is left out of the save.
  static std::string Saved(CTarnwickDoc& doc) {
    doc.originalText.reset();
    return std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());
  }

  // Loads, saves, loads the save and saves again: the second save equals the first and the
  // reload warns as the load did. Gives the first save.
  std::string SavedAndStable(EAreaType type, const std::string& text) {
    CTarnwickDoc& doc = LoadOk(type, text);
    std::vector<std::string> loadWarnings = WarningTexts(doc);
    doc.originalText.reset();
    SAreaWriteResult result = WriteArea(doc, AreaSaveOptions(doc));
    std::string first(result.Bytes());
    EXPECT_EQ(result.warnings, "") << "the save warns of nothing";
    CTarnwickDoc& again = LoadOk(type, first);
    EXPECT_EQ(WarningTexts(again), loadWarnings);
    EXPECT_EQ(Saved(again), first);
    return first;
  }

  // The warnings without their "[line N] ..." prefix, which moves with the writer's layout.
  static std::vector<std::string> WarningTexts(const CTarnwickDoc& doc) {
    std::vector<std::string> texts;
    for (const std::string& line : WarningLines(doc)) texts.push_back(line.substr(line.find(" - ") + 3));
    return texts;
  }

  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// A mobile and objects of a world whose tables have words the stock ones lack, abbreviate or
// name otherwise.
std::string OwnWordsArea() {
  return RomHeader() + "#MOBILES\r\n" +
         Lines({"#100", "hobbit~", "a hobbit~", "A hobbit is here.", "~", "Small.", "~", "hobbit~", "0 0 0 0",
                "1 0 1d1+0 1d1+0 1d1+0 zap", "0 0 0 0", "0 0 0 0", "standing Sleeping neutral 0", "0 0 med 0",
                "#0"}) +
         "#OBJECTS\r\n" +
         Lines({"#101", "bomb~", "a bomb~", "A bomb.~", "iron~", "bomb 0 A", "0 0 0 0 0", "0 1 0 P",
                "#102", "spear~", "a spear~", "A spear.~", "wood~", "weapon 0 A", "spear 1 6 zzap 0", "0 1 0 P",
                "#103", "can~", "a can~", "A can.~", "tin~", "drink 0 A", "5 5 pepsi 0 0", "0 1 0 P", "#0"}) +
         "#$\r\n";
}

TEST_F(AreaOwnWordsTest, TableWordsAreWrittenBackAsReadAndWarnedOnceAtLoad) {
  UseRomTables();
  std::string saved = SavedAndStable(kRom, OwnWordsArea());
  for (const char* line : {"\nhobbit~\r\n", " 1d1+0 zap\r\n", "\nstanding Sleeping neutral 0\r\n", " med 0\r\n",
                           "\nbomb 0 A\r\n", "\nspear 1 6 zzap 0\r\n", "\n5 5 pepsi 0 0\r\n"})
    EXPECT_TRUE(Has(saved, line)) << line << " in\n" << saved;

  CTarnwickDoc& doc = LoadOk(kRom, OwnWordsArea());
  EXPECT_EQ(WarningTexts(doc), (std::vector<std::string>{
                                   "Mob 100 race \"hobbit\" not in race table",
                                   "Mob 100 damage type \"zap\" not in attack table",
                                   "Mob 100 sex type \"neutral\" not in sex table",
                                   "Object 101 item type \"bomb\" not in item table",
                                   "Object 102 attack type \"zzap\" not in attack table",
                                   "Object 103 liquid type \"pepsi\" not in liquid type table",
                               }));
  const CMobile& hobbit = *doc.mobileList.front();
  const CValueList& positions = workspace.romTables.List(EList::Position);
  EXPECT_EQ(hobbit.position, positions.ValueOf("stand", false)) << "ROM finds a word by the start of a name";
  EXPECT_EQ(hobbit.defaultPosition, positions.ValueOf("sleep", false));
  EXPECT_EQ(hobbit.race, 0);
  EXPECT_EQ(hobbit.sex, 0);
  EXPECT_EQ((*std::next(doc.objectList.begin()))->values[0], workspace.romTables.List(EList::Weapon).ValueOf("staff", false));
}

// Choosing another value drops the word; undo brings it back; choosing the value the word stood
// for under its table name (the form's own entry) drops it too.
TEST_F(AreaOwnWordsTest, AnEditOfTheFieldDropsTheWord) {
  UseRomTables();
  CTarnwickDoc& doc = LoadOk(kRom, OwnWordsArea());
  CMobile& hobbit = *doc.mobileList.front();
  const SField* race = FieldTableOf(hobbit).Find("race");
  ASSERT_NE(race, nullptr);
  int32_t human = workspace.romTables.List(EList::Race).ValueOf("human", false);

  EXPECT_EQ(FieldText(*race, hobbit), "hobbit") << "forms and Find show the word the save writes";
  auto edit = MakeSetFieldsEdit(hobbit, {{race, int64_t{human}}});
  ASSERT_NE(edit, nullptr);
  edit->Apply();
  EXPECT_EQ(FieldText(*race, hobbit), "human");
  EXPECT_TRUE(Has(Saved(doc), "\nhuman~\r\n"));
  edit->Revert();
  EXPECT_TRUE(Has(Saved(doc), "\nhobbit~\r\n"));

  EXPECT_EQ(MakeSetFieldsEdit(hobbit, {{race, int64_t{0}}}), nullptr) << "the same value, no word chosen";
  auto unique = MakeSetFieldsEdit(hobbit, {{race, int64_t{0}, true}});
  ASSERT_NE(unique, nullptr);
  unique->Apply();
  EXPECT_TRUE(Has(Saved(doc), "\nunique~\r\n"));
  unique->Revert();
  EXPECT_TRUE(Has(Saved(doc), "\nhobbit~\r\n"));

  CMUDObject& spear = **std::next(doc.objectList.begin());
  auto staff = MakeSetFieldsEdit(spear, {{FieldTableOf(spear).Find("value0"), int64_t{spear.values[0]}, true}});
  ASSERT_NE(staff, nullptr);
  staff->Apply();
  EXPECT_TRUE(Has(Saved(doc), "\nstaff 1 6 zzap 0\r\n"));

  CMobile copy(doc);
  copy.CopyFieldsFrom(hobbit);
  EXPECT_NE(copy.keptWords.WordFor("race", 0), nullptr) << "a duplicate keeps the words of the fields it copies";
}

// ROM looks a word up by the start of the names in table order (no precedence for a whole name);
// SMAUG finds a special by its whole name only.
TEST_F(AreaOwnWordsTest, LookupsFollowEachServersRule) {
  std::string mobile = Lines({"#100", "mage~", "a mage~", "A mage.", "~", "~", "human~", "0 0 0 0",
                              "1 0 1d1+0 1d1+0 1d1+0 hit", "0 0 0 0", "0 0 0 0", "stand stand male 0", "0 0 medium 0",
                              "#0"});
  std::string rom = RomHeader() + "#MOBILES\r\n" + mobile + Lines({"#SPECIALS", "M 100 SPEC_CAST_M", "S", "#$"});
  std::string saved = SavedAndStable(kRom, rom);
  EXPECT_TRUE(Has(saved, "M 100 SPEC_CAST_M   ; a mage\r\n")) << saved;
  EXPECT_EQ(LoadOk(kRom, rom).mobileList.front()->special,
            workspace.tables.List(EList::Special).ValueOf("spec_cast_mage", false));

  std::string smaugMobile = Lines({"#100", "mage~", "a mage~", "A mage.", "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                                   "0 0", "8 8 1", "#0"});
  EXPECT_EQ(LoadFails(kSmaug, SmaugHeader() + "#MOBILES\r\n" + smaugMobile +
                                  Lines({"#SPECIALS", "M 100 spec_cast_m", "S", "#$"}))
                .front(),
            "Load_specials: mob 100 special function spec_cast_m does not exist.");
  EXPECT_TRUE(Has(SavedAndStable(kSmaug, SmaugHeader() + "#MOBILES\r\n" + smaugMobile +
                                             Lines({"#SPECIALS", "M 100 SPEC_CAST_MAGE", "S", "#$"})),
                  "M 100 SPEC_CAST_MAGE   ; a mage\r\n"));
}

// Lines the servers read their own way come back as the file has them.
TEST_F(AreaOwnWordsTest, LinesKeepTheirLayout) {
  std::string rom = RomHeader() + "#MOBILES\r\n" +
                    Lines({"#100", "guard~", "a guard~", "A guard stands here.~", "~", "human~", "0 0 0 0",
                           "1 0 1d1+0 1d1+0 1d1+0 hit", "0 0 0 0", "0 0 0 0", "stand stand male 0", "0 0 medium 0",
                           "#101", "clerk~", "a clerk~", "A clerk sits here.", "~", "~", "human~", "0 0 0 0",
                           "1 0 1d1+0 1d1+0 1d1+0 hit", "0 0 0 0", "0 0 0 0", "stand stand male 0", "0 0 medium 0",
                           "#0"}) +
                    Lines({"#SHOPS", "100 0 0 0 0 0 100 100 0 23   * Bob the shopkeeper",
                           "101 0 0 0 0 0 100 100 0 23 7 days a week", "0", "#SPECIALS",
                           "M 100 spec_cast_mage * the mage", "M 101 spec_cast_mage", "* trailing note   ", "S",
                           "#$"});
  std::string saved = SavedAndStable(kRom, rom);
  for (const char* line : {"\nA guard stands here.~\r\n", "\nA clerk sits here.\r\n~\r\n",
                           "\n100 0 0 0 0 0 100 100 0 23   * Bob the shopkeeper\r\n",
                           "\n101 0 0 0 0 0 100 100 0 23 7 days a week\r\n", "\nM 100 spec_cast_mage * the mage\r\n",
                           "\nM 101 spec_cast_mage   ; a clerk\r\n* trailing note\r\nS\r\n"})
    EXPECT_TRUE(Has(saved, line)) << line << " in\n" << saved;

  CTarnwickDoc& shops = LoadOk(kRom, rom);
  shops.shopList.front()->comment.clear();
  EXPECT_TRUE(Has(Saved(shops), "\n100 0 0 0 0 0 100 100 0 23 ; a guard\r\n")) << "a line without a comment gets one";

  std::string room = Lines({"#9500", "Map room~", "A room.", "~", "0 0 1 0 0 0", "M 9500 2 9 S", "S", "#0"});
  EXPECT_TRUE(Has(SavedAndStable(kSmaug, SmaugHeader() + "#ROOMS\r\n" + room + "#$\r\n"), "\nM 9500 2 9 S\r\nS\r\n"));
}

// ROM's socials, and sections of servers the readers do not know, stay as they stand in their
// places; only the unknown ones warn, once each.
TEST_F(AreaOwnWordsTest, SectionsTheReadersDoNotReadAreKeptInTheirPlaces) {
  std::string socials = Lines({"#SOCIALS", "", "gack", "Gaaack!  ", "$n gacks.", "#", "", "kiss 0 0", "$", "#", "",
                               "#0", "", "#$"});
  CTarnwickDoc& social = LoadOk(kRom, socials);
  EXPECT_EQ(social.warnings, "");
  EXPECT_EQ(Saved(social), socials);

  std::string area = RomHeader() + Lines({"#MOBPROGS  ", "#3001", "say hi~", "#0", ""}) +
                     Lines({"#ROOMS", "#100", "Hall~", "A hall.", "~", "0 0 0", "S", "#0", ""}) +
                     Lines({"#recipes  own layout", "  1 2 3", "#$"});
  std::string saved = SavedAndStable(kRom, area);
  EXPECT_TRUE(Has(saved, "100 199\r\n\r\n#MOBPROGS  \r\n#3001\r\nsay hi~\r\n#0\r\n\r\n#ROOMS\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "#0\r\n\r\n#recipes  own layout\r\n  1 2 3\r\n#$\r\n")) << saved;
  EXPECT_EQ(WarningTexts(LoadOk(kRom, area)), (std::vector<std::string>{"Unknown section #MOBPROGS kept as it stands",
                                                                        "Unknown section #recipes kept as it stands"}));
  EXPECT_EQ(LoadFails(kRom, RomHeader() + "#MOB/ILES\r\n#$\r\n").front(), "Unrecognised area section header: MOB/ILES");
}

}  // namespace
