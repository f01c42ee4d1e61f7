// What a server loads from a saved file is what it loads from the file read: texts keep their
// blanks, builders' comments stay, values the server tells apart stay apart, every save reads
// back, and a file keeps its line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/AreaReaderTest.h"
#include "formats/AreaWriter.h"
#include "text/LineEnds.h"

namespace {

using namespace areatest;

class AreaFidelityTest : public AreaReaderTest {
 protected:
  void SetUp() override { SetSaveRomPrograms(workspace.Settings(), true); }

  // The writer's own layout of the document, as a new file or a changed item gets it: the
  // file's own text of the items it read is left out of the save.
  static std::string Saved(CTarnwickDoc& doc) {
    doc.originalText.reset();
    return std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());
  }

  // Loads the text, saves it, loads the save and saves again: the save must read back without
  // a message and the second save equal the first. Gives the first save.
  std::string SavedAndStable(EAreaType type, const std::string& text) {
    CTarnwickDoc& doc = LoadOk(type, text);
    std::string first = Saved(doc);
    CTarnwickDoc& again = LoadOk(type, first);
    EXPECT_EQ(Saved(again), first);
    return first;
  }

  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

std::string RomRoom(int32_t vnum, const char* name, std::initializer_list<const char*> extra = {}) {
  std::string room = Lines({Format("#%d", vnum).c_str(), name, "Plain.", "~", "0 0 0"});
  for (const char* line : extra) room += std::string(line) + "\r\n";
  return room + "S\r\n";
}

// A room name over two lines, a keeper and a special's mobile with line breaks and a trailing
// blank in the texts the writer copies into its comments.
TEST_F(AreaFidelityTest, CommentsTheWriterMakesAreOneLineAndTheSaveReadsBack) {
  std::string area = RomHeader() + "#MOBILES\r\n" +
                     Lines({"#100", "keeper~", "the keeper\r\n  of the shop ~", "A keeper is here.", "~", "~",
                            "human~", "0 0 0 0", "1 0 1d1+0 1d1+0 1d1+0 hit", "0 0 0 0", "0 0 0 0",
                            "stand stand male 0", "0 0 medium 0", "#0"}) +
                     "#ROOMS\r\n" +
                     RomRoom(100, "Gate\r\n  <PROCEED AT YOUR OWN PERIL> ~", {"D0", "~", "~", "1 0 100"}) +
                     "#0\r\n" + Lines({"#RESETS", "D 0 100 0 1", "S", "#SHOPS", "100 0 0 0 0 0 100 100 0 23", "0",
                                       "#SPECIALS", "M 100 spec_cast_mage", "S", "#$"});
  std::string saved = SavedAndStable(kRom, area);
  EXPECT_TRUE(Has(saved, "Gate\r\n  <PROCEED AT YOUR OWN PERIL> ~\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "; Door: #100 Gate   <PROCEED AT YOUR OWN PERIL> /North => closed\r\n")) << saved;
  EXPECT_TRUE(Has(saved, " ; the keeper   of the shop\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "   ; the keeper   of the shop\r\nS\r\n")) << saved;
}

TEST_F(AreaFidelityTest, TextsKeepTrailingBlanksBlankLinesAndIndentation) {
  std::string room = Lines({"#2000", "The hall  ~", "It is dark.   ", "", "   Very dark. ", "~", "0 0 1 0 0 0",
                            "D0", "  A gate. ", "", "    Beyond, the road.", "~", "gate~", "1 0 2000 0", "S"});
  std::string saved = SavedAndStable(kSmaug, SmaugHeader() + "#ROOMS\r\n" + room + "#0\r\n#$\r\n");
  EXPECT_TRUE(Has(saved, "The hall  ~\r\nIt is dark.   \r\n\r\n   Very dark. \r\n~\r\n")) << saved;
  // The server passes over the blanks before a text starts: so does the reader.
  EXPECT_TRUE(Has(saved, "D0\r\nA gate. \r\n\r\n    Beyond, the road.\r\n~\r\n")) << saved;
}

TEST_F(AreaFidelityTest, SmaugAreaWithoutResetMessageWritesNone) {
  EXPECT_FALSE(Has(SavedAndStable(kSmaug, SmaugHeader() + "#$\r\n"), "#RESETMSG"));
  EXPECT_TRUE(Has(SavedAndStable(kSmaug, SmaugHeader() + "#RESETMSG Squeak.~\r\n#$\r\n"), "#RESETMSG Squeak.~"));
}

// The range a ROM area owns is kept and only widened over items outside it; a kind without
// items has no part in it.
TEST_F(AreaFidelityTest, RomVnumRangeIsKeptAndWidenedOnlyOverItems) {
  const struct {
    const char* range;
    int32_t roomVnum;
    const char* written;
  } cases[] = {{"0 99", 2, "0 99"}, {"3000 3399", 3378, "3000 3399"}, {"17199 17199", 17199, "17199 17199"},
               {"100 199", 250, "100 250"}, {"100 199", 50, "50 199"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    std::string area = Lines({"#AREA", "t.are~", "T~", "Me~", c.range, "#ROOMS"}) + RomRoom(c.roomVnum, "R~") +
                       "#0\r\n#$\r\n";
    EXPECT_TRUE(Has(SavedAndStable(kRom, area), std::string("Me~\r\n") + c.written + "\r\n"));
  }
}

TEST_F(AreaFidelityTest, RomObjectLongDescriptionKeepsItsFirstLetter) {
  std::string area = RomHeader() + "#OBJECTS\r\n" +
                     Lines({"#100", "stone~", "a stone~", "a stone lies here.~", "stone~", "trash 0 A", "0 0 0 0 0",
                            "0 1 0 P", "#0", "#$"});
  CTarnwickDoc& doc = LoadOk(kRom, area);
  EXPECT_EQ(doc.objectList.front()->longDescription, "a stone lies here.");
  EXPECT_TRUE(Has(Saved(doc), "a stone lies here.~"));
}

// Without an "H" or "M" line a ROM room heals at 100; "H 0" heals at nothing.
TEST_F(AreaFidelityTest, RomRoomRatesOfZeroStayAndAbsentRatesAreTheDefault) {
  std::string area = RomHeader() + "#ROOMS\r\n" + RomRoom(100, "A~", {"H 0", "M 0"}) + RomRoom(101, "B~") +
                     "#0\r\n#$\r\n";
  CTarnwickDoc& doc = LoadOk(kRom, area);
  EXPECT_EQ(doc.FindRoom(100)->healRate, 0);
  EXPECT_EQ(doc.FindRoom(101)->healRate, 100);
  EXPECT_EQ(doc.FindRoom(101)->manaRate, 100);
  std::string saved = SavedAndStable(kRom, area);
  EXPECT_TRUE(Has(saved, "H 0\r\nM 0\r\nS\r\n#101\r\n")) << saved;
  EXPECT_FALSE(Has(saved.substr(saved.find("#101")), "H ")) << saved;
}

TEST_F(AreaFidelityTest, BuildersCommentsInResetsAndSpecialsSurvive) {
  std::string area = SmaugHeader() + "#MOBILES\r\n" +
                     Lines({"#100", "mage~", "the mage~", "A mage.", "~", "~", "0 0 0 S", "1 0 0 1d1+0 1d1+0",
                            "0 0", "8 8 0", "#0", "#ROOMS", "#100", "R~", "~", "0 0 1 0 0 0", "S", "#0", "#RESETS",
                            "* The mage and his room", "*   second line", "M 0 100 1 100  the mage himself",
                            "* end of resets", "S", "#SPECIALS", "* casts", "M 100 spec_cast_mage   ; my mage",
                            "* end of specials", "S", "#$"});
  std::string saved = SavedAndStable(kSmaug, area);
  EXPECT_TRUE(Has(saved, "#RESETS\r\n* The mage and his room\r\n*   second line\r\nM 0 100 1 100  the mage himself\r\n"
                         "* end of resets\r\nS\r\n"))
      << saved;
  EXPECT_TRUE(Has(saved, "#SPECIALS\r\n* casts\r\nM 100 spec_cast_mage   ; my mage\r\n* end of specials\r\nS\r\n"))
      << saved;
}

TEST_F(AreaFidelityTest, SpellNamesNoSpellHasWarnAndAreWrittenBackAsRead) {
  AddServerTables();
  std::string rom = RomHeader() + "#OBJECTS\r\n" +
                    Lines({"#100", "potion~", "a potion~", "A potion.~", "glass~", "potion 0 A",
                           "10 'lethargy' heal '' ''", "0 1 0 P", "#0", "#$"});
  CTarnwickDoc& romDoc = LoadOk(kRom, rom);
  EXPECT_EQ(romDoc.objectList.front()->values[1], -1);
  ASSERT_EQ(WarningLines(romDoc).size(), 1u);
  EXPECT_TRUE(WarningLines(romDoc)[0].find("Object 100 spell \"lethargy\" not in skill table") != std::string::npos)
      << WarningLines(romDoc)[0];
  EXPECT_TRUE(Has(SavedAndStable(kRom, rom), "10 'lethargy' 'heal' '' ''\r\n"));

  std::string smaug = Lines({"#AREA Spells~", "#VERSION 1", "#OBJECTS", "#100", "scroll~", "a scroll~", "A scroll.~",
                             "~", "2 0 1", "5 -1 -1 -1", "1 0 0", "'lethargy' 'armor' 'NONE'", "#101", "wand~",
                             "a wand~", "A wand.~", "~", "3 0 1", "5 1 1 -1", "1 0 0", "\"it's\"", "#0", "#$"});
  CTarnwickDoc& smaugDoc = LoadOk(kSmaug, smaug);
  EXPECT_EQ(smaugDoc.warningCount, 2);
  std::string saved = SavedAndStable(kSmaug, smaug);
  EXPECT_TRUE(Has(saved, "1 0 0\r\n'lethargy' 'armor' 'NONE'\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "1 0 0\r\n\"it's\"\r\n")) << saved;
}

TEST_F(AreaFidelityTest, WhatTheServersRefuseOrMisreadWarns) {
  const struct {
    std::string text;
    const char* warning;
  } cases[] = {
      {SmaugHeader() + "#ROOMS\r\n" + Lines({"#5", "A~", "~", "0 0 1", "S", "#5", "B~", "~", "0 0 1", "S", "#0", "#$"}),
       "Load_rooms: vnum 5 duplicated."},
      // After rooms in ascending order, which need no lookup.
      {SmaugHeader() + "#ROOMS\r\n" +
           Lines({"#5", "A~", "~", "0 0 1", "S", "#6", "B~", "~", "0 0 1", "S", "#5", "C~", "~", "0 0 1", "S", "#0", "#$"}),
       "Load_rooms: vnum 5 duplicated."},
      {SmaugHeader() + Lines({"#ECONOMY 99999999999 0", "#$"}), "Number 99999999999 does not fit in 32 bits"},
      {SmaugHeader() + Lines({"#FLAGS", "4294967296 0", "#$"}), "Number on this line does not fit in 32 bits"},
      {SmaugHeader() + std::string("#AUTHOR Me\0you~\r\n#$\r\n", 25), "Text holds a NUL byte"},
  };
  for (const auto& c : cases) {
    CTarnwickDoc& doc = LoadOk(kSmaug, c.text);
    std::vector<std::string> lines = WarningLines(doc);
    ASSERT_EQ(lines.size(), 1u) << c.warning;
    EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
  }
}

// A file keeps its own line ends; a new area or one saved in the other form takes the setting.
TEST_F(AreaFidelityTest, FilesKeepTheirLineEndsNewOnesTakeTheSetting) {
  const std::string lf = "#AREA Ends~\n#ROOMS\n#100\nHall~\nOne\ntwo\n~\n0 0 1 0 0 0\nS\n#0\n#$\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (bool isCrLf : {false, true}) {
    const std::string& file = isCrLf ? crlf : lf;
    std::string saved = Saved(LoadOk(kSmaug, file));
    EXPECT_EQ(saved.find("\r\n") != std::string::npos, isCrLf);
    EXPECT_TRUE(Has(saved, isCrLf ? "Hall~\r\nOne\r\ntwo\r\n~\r\n" : "Hall~\nOne\ntwo\n~\n"));
    CTarnwickDoc& converted = LoadOk(kSmaug, file);
    converted.areaType = kRom;
    for (ELineEnd setting : {ELineEnd::Lf, ELineEnd::CrLf}) {
      SetNewFileLineEnds(workspace.Settings(), setting);
      EXPECT_EQ(Saved(converted).find("\r\n") != std::string::npos, setting == ELineEnd::CrLf);
    }
    SetNewFileLineEnds(workspace.Settings(), ELineEnd::Lf);
  }
  // A text line ending in CR before the line feed: the CRs end the line, so the LF save keeps
  // reading back the same.
  std::string strayCr = lf;
  strayCr.replace(strayCr.find("One\n"), 4, "One\r\r\n");
  EXPECT_TRUE(Has(SavedAndStable(kSmaug, strayCr), "Hall~\nOne\ntwo\n~\n"));

  CTarnwickDoc fresh(workspace);
  fresh.areaType = kSmaug;
  fresh.areaHeader = std::make_unique<CArea>(fresh);
  EXPECT_EQ(Saved(fresh).find('\r'), std::string::npos);
}

// Names read by prefix read back as the value written: an item type whose name begins an
// earlier one ("herb" after "herbcon", without a configuration), which ROM reads as the earlier
// one and which is written back as read, and a spell name kept from the SMAUG form that the ROM
// form would take for a spell.
TEST_F(AreaFidelityTest, NamesWrittenReadBackAsTheirValues) {
  workspace.romTables.ResetTablesToDefaults();
  std::string rom = RomHeader() + "#OBJECTS\r\n" +
                    Lines({"#100", "herb~", "a herb~", "A herb.~", "leaf~", "herb 0 A", "0 0 0 0 0", "0 1 0 P", "#0",
                           "#$"});
  CTarnwickDoc& herbs = LoadOk(kRom, rom);
  EXPECT_EQ(herbs.objectList.front()->itemType, workspace.tables.List(EList::Item).ValueOf("herbcon", false));
  EXPECT_TRUE(Has(SavedAndStable(kRom, rom), "herb 0 A\r\n"));

  CSkill armor;
  armor.name = "armor";
  armor.slot = 1;
  workspace.serverData.skills.push_back(armor);
  std::string smaug = Lines({"#AREA Spells~", "#VERSION 1", "#OBJECTS", "#100", "scroll~", "a scroll~", "A scroll.~",
                             "~", "2 0 1", "5 -1 -1 -1", "1 0 0", "'acid bla' 'armor' 'NONE'", "#0", "#$"});
  CTarnwickDoc& scroll = LoadOk(kSmaug, smaug);
  scroll.areaType = kRom;
  SAreaWriteResult result = WriteArea(scroll, AreaSaveOptions(scroll));
  const std::string saved(result.Bytes());
  EXPECT_TRUE(Has(saved, "\n5 '' 'acid blast' '' 'reserved'\n")) << saved;  // slot 1 is ROM's acid blast
  EXPECT_NE(result.warnings.find("Spell name \"acid bla\" would read back as a spell, written as none"),
            std::string::npos)
      << result.warnings;
  EXPECT_EQ(LoadOk(kRom, saved).objectList.front()->values[1], -1);
}

// A "#SPECIALS" line belongs to the mobiles of its own file; only a vnum the file lacks goes
// to another open area.
TEST_F(AreaFidelityTest, SpecialsGoToTheFilesOwnMobilesFirst) {
  std::string mobiles = "#MOBILES\r\n" + Lines({"#100", "mage~", "the mage~", "A mage.", "~", "~", "0 0 0 S",
                                                "1 0 0 1d1+0 1d1+0", "0 0", "8 8 0", "#0"});
  std::string area = SmaugHeader() + mobiles + Lines({"#SPECIALS", "M 100 spec_cast_mage", "S", "#$"});
  CTarnwickDoc& first = LoadOk(kSmaug, area);
  CTarnwickDoc& copy = LoadOk(kSmaug, area);
  EXPECT_NE(first.mobileList.front()->special, 0);
  EXPECT_EQ(copy.mobileList.front()->special, first.mobileList.front()->special);
  EXPECT_EQ(Saved(copy), Saved(first));

  CTarnwickDoc& specialsOnly = LoadOk(kSmaug, SmaugHeader() + Lines({"#SPECIALS", "M 100 spec_breath_fire", "S", "#$"}));
  EXPECT_TRUE(specialsOnly.mobileList.empty());
  EXPECT_NE(first.mobileList.front()->special, copy.mobileList.front()->special);
}

}  // namespace
