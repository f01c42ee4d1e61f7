// Every real-world area file, read and written back: in its own form a second save gives the
// same bytes as the first, and a trip through the other form and back (converting by meaning)
// keeps every value both forms can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <iterator>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/FormConversion.h"
#include "model/FormSynonyms.h"
#include "model/ItemWarnings.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

constexpr EAreaType kSmaug = EAreaType::Smaug;
constexpr EAreaType kRom = EAreaType::Rom;

// How many items of each kind a document holds, children included.
std::array<size_t, 12> ItemCounts(const CTarnwickDoc& doc) {
  std::array<size_t, 12> counts{doc.mobileList.size(), doc.objectList.size(), doc.roomList.size(),
                                doc.resetList.size(),  doc.shopList.size(),   doc.repairList.size(),
                                doc.helpList.size()};
  for (const auto& mobile : doc.mobileList) counts[7] += mobile->programs.size();
  for (const auto& object : doc.objectList) {
    counts[7] += object->programs.size();
    counts[8] += object->affects.size();
    counts[9] += object->extraDescriptions.size();
  }
  for (const auto& room : doc.roomList) {
    counts[7] += room->programs.size();
    counts[9] += room->extraDescriptions.size();
    counts[10] += room->exits.size();
    counts[11] += room->roomMaps.size();
  }
  return counts;
}

// What both forms hold of an area, one line per item and field ("O3001 type container"), each
// value by its meaning: coded values and flags by the names of the document's form. A value
// without a counterpart in the other form stands as "*", and any value after the trip matches it.
class CSharedDump {
 public:
  CSharedDump(const CTarnwickDoc& doc, EAreaType other)
      : doc_(doc), own_(doc.Tables()), other_(doc.workspace.TablesFor(other)), form_(doc.areaType) {}

  std::vector<std::string> Lines() {
    for (const auto& m : doc_.mobileList) {
      std::string id = Format("M%d", m->vnum);
      Add(id, "texts", m->name + "|" + m->shortDescription + "|" + m->longDescription + "|" + m->description);
      Add(id, "numbers", Format("L%d A%d G%d %dd%d+%d %dd%d+%d", m->level, m->alignment, m->gold, m->hitNoDice,
                                m->hitSizeDice, m->hitPlus, m->damNoDice, m->damSizeDice, m->damPlus));
      Add(id, "sex", Coded(EList::Sex, m->sex));
      Add(id, "position", Position(m->position));
      Add(id, "default position", Position(m->defaultPosition));
      Add(id, "act", Flags(EFlags::Act, m->act));
      Add(id, "affect", Flags(EFlags::Affect, m->affectedBy));
    }
    for (const auto& o : doc_.objectList) {
      std::string id = Format("O%d", o->vnum);
      // SMAUG reads an object's long description with a capital first letter.
      std::string longDescription = o->longDescription.str();
      if (!longDescription.empty()) longDescription[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(longDescription[0])));
      Add(id, "texts", o->name + "|" + o->shortDescription + "|" + longDescription);
      // Whole pounds: ROM weighs in tenths. SMAUG reads a weight below 1 as 1.
      const int32_t pounds = doc_.areaType == EAreaType::Rom ? (o->weight + 5) / 10 : o->weight;
      Add(id, "numbers", Format("W%d C%d E%zu", std::max(pounds, 1), o->cost, o->extraDescriptions.size()));
      Add(id, "type", Coded(EList::Item, o->itemType));
      Add(id, "extra", Flags(EFlags::Object, o->extraFlags));
      Add(id, "wear", Flags(EFlags::Wear, o->wearFlags));
    }
    for (const auto& r : doc_.roomList) {
      std::string id = Format("R%d", r->vnum);
      Add(id, "texts", r->name + "|" + r->description + Format("|E%zu", r->extraDescriptions.size()));
      Add(id, "sector", Coded(EList::Sector, r->sector));
      Add(id, "flags", Flags(EFlags::Room, r->flags));
      for (const auto& e : r->exits)
        if (e->direction >= 0 && e->direction < 6)
          Add(id, Format("D%d", e->direction),
              Format("%s|%s to%d key%d door%d", e->description.c_str(), e->keywords.c_str(), e->toVnum, e->key,
                     static_cast<int>(e->flags & 1)));
    }
    int index = 0;
    for (const auto& reset : doc_.resetList)
      // Door resets of the directions past ROM's six go with their exits.
      if (std::string_view("MOPGEDR").find(reset->command) != std::string_view::npos &&
          !(reset->command == 'D' && (reset->argument2 < 0 || reset->argument2 >= 6)))
        Add(Format("reset%d", index++), "",
            Format("%c %d %d %d %s", SharedCommand(*reset), reset->extra, reset->argument1, reset->argument2,
                   SharedArgument3(*reset).c_str()));
    for (const auto& shop : doc_.shopList)
      Add(Format("S%d", shop->keeper), "",
          Format("%d %d %d %d", shop->profitBuy, shop->profitSell, shop->openHour, shop->closeHour));
    return std::move(lines_);
  }

 private:
  void Add(const std::string& id, const std::string& field, const std::string& value) {
    lines_.push_back(id + " " + field + "\t" + value);
  }
  std::string Coded(EList list, int32_t value) const {
    bool named = false;
    std::string name = own_.List(list).NameOf(value, false, &named);
    return named && ValueOfMeaning(list, name, form_, other_) ? MeaningKey(name) : "*";
  }
  // An equip reset on a wear location the other form lacks is a give reset there, as its
  // server carries the object without wearing it.
  char SharedCommand(const CReset& reset) const {
    if (reset.command != 'E') return reset.command;
    bool named = false;
    std::string location = own_.List(EList::WearList).NameOf(reset.argument3, false, &named);
    return named && ValueOfMeaning(EList::WearList, location, form_, other_) ? 'E' : 'G';
  }
  // A wear location by its meaning; a give reset has none.
  std::string SharedArgument3(const CReset& reset) const {
    if (SharedCommand(reset) == 'G') return "0";
    return reset.command == 'E' ? Coded(EList::WearList, reset.argument3) : std::to_string(reset.argument3);
  }
  std::string Position(int32_t value) const {
    std::string name = PositionName(own_, form_, value);
    return ValueOfMeaning(EList::Position, name, form_, other_) ? MeaningKey(name) : "*";
  }
  std::string Flags(EFlags table, uint64_t flags) const {
    std::string names;
    for (int bit = 0; bit < 64; ++bit) {
      const std::string& name = own_.Flags(table).Name(bit);
      if ((flags >> bit & 1) && BitOfMeaning(table, name, form_, other_)) names += MeaningKey(name) + ",";
    }
    return names;
  }

  const CTarnwickDoc& doc_;
  const CTables& own_;
  const CTables& other_;
  EAreaType form_;
  std::vector<std::string> lines_;
};

// A load or a save of one document, with what it reported.
struct SPass {
  bool ok = false;
  std::array<size_t, 12> counts{};
  std::vector<std::string> shared;  // what both forms hold of the area read
  std::string bytes;     // what the save wrote
  int loadWarnings = 0;
  std::string loadWarningText;
  std::string saveWarnings;
};

class AreaRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::CorpusDir().empty()) GTEST_SKIP() << "no corpus";
  }

  // Each form's tables: the SMAUG server tables, or the ROM configuration.
  void PrepareWorkspace(EAreaType type) {
    SetSaveRomPrograms(workspace_.Settings(), true);
    std::string corpus = testsupport::CorpusDir();
    if (type == kSmaug) {
      ASSERT_TRUE(LoadCommandsFile(workspace_, corpus + "/smaug14/commands.dat"));
      ASSERT_TRUE(LoadSocialsFile(workspace_, corpus + "/smaug14/socials.dat"));
      ASSERT_TRUE(LoadSkillsFile(workspace_, corpus + "/smaug14/skills.dat"));
    } else {
      ASSERT_TRUE(LoadConfigFile(workspace_, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
    }
  }

  // Reads bytes as readType and, when that succeeds, writes them back as writeType.
  SPass LoadAndSave(const std::string& bytes, EAreaType readType, EAreaType writeType) {
    SPass pass;
    CTarnwickDoc doc(workspace_);
    doc.areaType = readType;
    doc.title = "roundtrip.are";
    if (!LoadArea(doc, bytes)) return pass;
    pass.counts = ItemCounts(doc);
    pass.loadWarnings = doc.warningCount;
    pass.loadWarningText = doc.warnings;
    pass.shared = CSharedDump(doc, readType == kSmaug ? kRom : kSmaug).Lines();
    CItemWarnings conversion;
    ConvertAreaForm(doc, writeType, conversion);
    try {
      SAreaWriteResult result = WriteArea(doc, AreaSaveOptions(doc));
      pass.bytes = std::string(result.Bytes());
      pass.saveWarnings = std::move(result.warnings);
    } catch (const std::exception&) {
      return pass;
    }
    pass.ok = true;
    return pass;
  }

  // The lines of each dump the other lacks, marked "-" (before) and "+" (after); a field the
  // form before had no counterpart for ("*") matches whatever it became.
  static std::vector<std::string> Differences(std::vector<std::string> before, std::vector<std::string> after) {
    std::set<std::string> wild;
    for (const std::string& line : before)
      if (line.ends_with("\t*")) wild.insert(line.substr(0, line.size() - 1));
    auto isWild = [&wild](const std::string& line) { return wild.count(line.substr(0, line.find('\t') + 1)) != 0; };
    std::erase_if(before, isWild);
    std::erase_if(after, isWild);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(gained));
    std::vector<std::string> differences;
    for (const std::string& line : lost) differences.push_back("- " + line);
    for (const std::string& line : gained) differences.push_back("+ " + line);
    return differences;
  }

  static std::vector<std::string> CorpusAreas(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::CorpusDir() + "/" + folder)) {
      std::string name = entry.path().filename().string();
      bool notAnArea = name == "social.are" || name == "proto.are";
      if (entry.path().extension() == ".are" && !notAnArea) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  void RoundTripEveryArea(const std::string& folder, EAreaType type) {
    PrepareWorkspace(type);
    std::vector<std::string> paths = CorpusAreas(folder);
    ASSERT_FALSE(paths.empty());
    EAreaType other = type == kSmaug ? kRom : kSmaug;
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      SPass first = LoadAndSave(testsupport::ReadFile(path), type, type);
      ASSERT_TRUE(first.ok);
      SPass second = LoadAndSave(first.bytes, type, type);
      ASSERT_TRUE(second.ok);
      EXPECT_EQ(first.counts, second.counts);
      EXPECT_TRUE(first.bytes == second.bytes) << "the second save differs from the first";
      EXPECT_EQ(first.loadWarnings, second.loadWarnings);
      EXPECT_EQ(first.saveWarnings, "");

      SPass converted = LoadAndSave(first.bytes, type, other);
      ASSERT_TRUE(converted.ok);
      SPass back = LoadAndSave(converted.bytes, other, type);
      EXPECT_TRUE(back.ok) << "the other form does not read";
      EXPECT_EQ(back.loadWarningText.find(" table"), std::string::npos)
          << "every coded value of the conversion is one of the other form's tables:\n" << back.loadWarningText;
      SPass again = LoadAndSave(back.bytes, type, type);
      EXPECT_TRUE(again.ok) << "the form converted back does not read";
      EXPECT_EQ(Differences(first.shared, again.shared), std::vector<std::string>{})
          << "values both forms hold were lost on the way";
    }
  }

  CHeadlessWorkspace workspace_;
};

TEST_F(AreaRoundTripTest, SmaugAreasSaveStablyAndSurviveTheRomForm) { RoundTripEveryArea("smaug14", kSmaug); }

TEST_F(AreaRoundTripTest, RomAreasSaveStablyAndSurviveTheSmaugForm) { RoundTripEveryArea("rom24", kRom); }

}  // namespace
