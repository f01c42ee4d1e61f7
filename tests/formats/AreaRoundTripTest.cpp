// Every real-world area file, read and written back: in its own form a second save gives the
// same bytes as the first, and a trip through the other form and back (converting by meaning)
// keeps every value both forms can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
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

// What both forms hold of an area, each value by its meaning: coded values and flags by the
// names of the document's form, those without a counterpart in the other form left out.
class CSharedDump {
 public:
  CSharedDump(const CTarnwickDoc& doc, EAreaType other)
      : doc_(doc), own_(doc.Tables()), other_(doc.workspace.TablesFor(other)), form_(doc.areaType) {}

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& m : doc_.mobileList)
      lines.push_back(Format("M%d %s|%s|%s|%s L%d A%d G%d %dd%d+%d %dd%d+%d sex:%s pos:%s/%s act:%s aff:%s", m->vnum,
                             m->name.c_str(), m->shortDescription.c_str(), m->longDescription.c_str(),
                             m->description.c_str(), m->level, m->alignment, m->gold, m->hitNoDice, m->hitSizeDice,
                             m->hitPlus, m->damNoDice, m->damSizeDice, m->damPlus, Coded(EList::Sex, m->sex).c_str(),
                             Position(m->position).c_str(), Position(m->defaultPosition).c_str(),
                             Flags(EFlags::Act, m->act).c_str(), Flags(EFlags::Affect, m->affectedBy).c_str()));
    for (const auto& o : doc_.objectList)
      lines.push_back(Format("O%d %s|%s|%s type:%s extra:%s wear:%s W%d C%d E%zu", o->vnum, o->name.c_str(),
                             o->shortDescription.c_str(), o->longDescription.c_str(),
                             Coded(EList::Item, o->itemType).c_str(), Flags(EFlags::Object, o->extraFlags).c_str(),
                             Flags(EFlags::Wear, o->wearFlags).c_str(), o->weight, o->cost,
                             o->extraDescriptions.size()));
    for (const auto& r : doc_.roomList) {
      lines.push_back(Format("R%d %s|%s sector:%s flags:%s E%zu", r->vnum, r->name.c_str(), r->description.c_str(),
                             Coded(EList::Sector, r->sector).c_str(), Flags(EFlags::Room, r->flags).c_str(),
                             r->extraDescriptions.size()));
      for (const auto& e : r->exits)
        if (e->direction >= 0 && e->direction < 6)
          lines.push_back(Format(" D%d %s|%s to%d key%d door%d", e->direction, e->description.c_str(),
                                 e->keywords.c_str(), e->toVnum, e->key, static_cast<int>(e->flags & 1)));
    }
    for (const auto& reset : doc_.resetList)
      if (std::string_view("MOPGEDR").find(reset->command) != std::string_view::npos)
        lines.push_back(Format("%c %d %d %d %d", reset->command, reset->extra, reset->argument1, reset->argument2,
                               reset->command == 'E' ? 0 : reset->argument3));
    for (const auto& shop : doc_.shopList)
      lines.push_back(Format("S%d %d %d %d %d", shop->keeper, shop->profitBuy, shop->profitSell, shop->openHour,
                             shop->closeHour));
    return lines;
  }

 private:
  std::string Coded(EList list, int32_t value) const {
    bool named = false;
    std::string name = own_.List(list).NameOf(value, false, &named);
    return named && ValueOfMeaning(list, name, form_, other_) ? MeaningKey(name) : "*";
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
      pass.bytes = std::move(result.bytes);
      pass.saveWarnings = std::move(result.warnings);
    } catch (const std::exception&) {
      return pass;
    }
    pass.ok = true;
    return pass;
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
      EXPECT_EQ(first.shared, again.shared) << "a value both forms hold was lost on the way";
    }
  }

  CHeadlessWorkspace workspace_;
};

TEST_F(AreaRoundTripTest, SmaugAreasSaveStablyAndSurviveTheRomForm) { RoundTripEveryArea("smaug14", kSmaug); }

TEST_F(AreaRoundTripTest, RomAreasSaveStablyAndSurviveTheSmaugForm) { RoundTripEveryArea("rom24", kRom); }

}  // namespace
