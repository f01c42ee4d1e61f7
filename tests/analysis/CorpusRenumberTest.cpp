// Renumbers each area of the SMAUG corpus world, with every other area open, and checks
// that each reference that led to one of its items still does (it followed) or is listed in
// the warnings (it was left as it was), and that the renumbered area saves and loads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "analysis/Renumber.h"
#include "analysis/VnumReferences.h"
#include "formats/AreaList.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

// Every reference of every open area, in a fixed order, with the item it leads to now.
std::vector<const CMUDitem*> ResolveEveryReference(const CWorkspace& workspace) {
  std::vector<const CMUDitem*> targets;
  for (const CTarnwickDoc* area : workspace.openAreas) {
    auto resolve = [&](EVnumKind kind, int32_t vnum) {
      const CMUDitem* found = nullptr;
      if (kind == EVnumKind::Mobile) found = area->FindMobileInAnyArea(vnum);
      else if (kind == EVnumKind::Object) found = area->FindObjectInAnyArea(vnum);
      else found = area->FindRoomInAnyArea(vnum);
      targets.push_back(found);
    };
    auto programs = [&](const auto& owner) {
      for (const auto& program : owner.programs) {
        for (int32_t vnum : program->vnums.mobiles) resolve(EVnumKind::Mobile, vnum);
        for (int32_t vnum : program->vnums.objects) resolve(EVnumKind::Object, vnum);
        for (int32_t vnum : program->vnums.rooms) resolve(EVnumKind::Room, vnum);
      }
    };
    for (const auto& mobile : area->mobileList) programs(*mobile);
    for (const auto& room : area->roomList) {
      if (room->teleVnum > 0) resolve(EVnumKind::Room, room->teleVnum);
      for (const auto& exit : room->exits) {
        resolve(EVnumKind::Room, exit->toVnum);
        if (exit->key > 0) resolve(EVnumKind::Object, exit->key);
      }
      programs(*room);
    }
    for (const auto& object : area->objectList) {
      programs(*object);
      for (const SValueVnum& value : ValueVnumsOf(area->areaType))
        if (object->itemType == value.itemType)
          resolve(value.kind, object->values[static_cast<size_t>(value.valueIndex)]);
    }
    for (const auto& reset : area->resetList)
      ForEachResetVnum(*reset, [&](int32_t vnum, int, EVnumKind kind) { resolve(kind, vnum); });
    for (const auto& shop : area->shopList) resolve(EVnumKind::Mobile, shop->keeper);
    for (const auto& repair : area->repairList) resolve(EVnumKind::Mobile, repair->keeper);
  }
  return targets;
}

size_t CountLines(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct SRenumberTotals {
  size_t followed = 0;
  size_t listed = 0;
  std::vector<std::string> refused;  // areas whose programs do not analyse
};

// Renumbers each area of the open world in turn far above every vnum in use.
void RenumberEachArea(CHeadlessWorkspace& workspace, const SAreaListLoad& world, SRenumberTotals& totals) {
  int32_t base = 100000000;
  for (const auto& area : world.areas) {
    SAreaVnums vnums = MeasureAreaVnums(*area);
    if (vnums.mobiles.count + vnums.objects.count + vnums.rooms.count == 0) continue;
    std::vector<const CMUDitem*> before = ResolveEveryReference(workspace);

    // Above the areas renumbered before too, so that no vnum is taken twice; objects keep
    // their gaps, mobiles and rooms are compacted.
    base += 10000000;
    SRenumberRequest request = SRenumberRequest::WholeArea(vnums);
    request.mobiles = {base, true};
    request.rooms = {base + 1000000, true};
    request.objects = {base + 2000000, false};
    if (!RenumberArea(*area, request)) {
      // Programs the servers would not run either stop the renumbering before any change.
      totals.refused.push_back(area->title);
      EXPECT_EQ(workspace.Prompter().Texts().back().rfind("Error(s) in programs - cannot renumber\n\n", 0), 0u);
      EXPECT_EQ(ResolveEveryReference(workspace), before) << area->title;
      continue;
    }

    std::vector<const CMUDitem*> after = ResolveEveryReference(workspace);
    ASSERT_EQ(before.size(), after.size()) << area->title;
    size_t lost = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] && &before[i]->document == area.get()) {
        if (after[i] == before[i]) ++totals.followed;
        else ++lost;
      } else {
        EXPECT_EQ(after[i], before[i]) << area->title << " reference " << i;
      }
    }
    EXPECT_EQ(CountLines(area->warnings, " still names old "), lost) << area->title << "\n" << area->warnings;
    EXPECT_EQ(CountLines(area->warnings, "\r\n"), lost) << "nothing else is listed\n" << area->warnings;
    totals.listed += lost;

    // The renumbered area saves and reads back with the same vnums and programs.
    std::string saved;
    saved = std::string(WriteArea(*area, AreaSaveOptions(*area)).Bytes());
    CHeadlessWorkspace other;
    other.tables = workspace.tables;
    other.serverData = workspace.serverData;
    CTarnwickDoc reread(other);
    reread.areaType = area->areaType;
    ASSERT_TRUE(LoadArea(reread, saved)) << area->title;
    for (auto kind : {&SAreaVnums::mobiles, &SAreaVnums::objects, &SAreaVnums::rooms}) {
      EXPECT_EQ((MeasureAreaVnums(reread).*kind).low, (MeasureAreaVnums(*area).*kind).low) << area->title;
      EXPECT_EQ((MeasureAreaVnums(reread).*kind).high, (MeasureAreaVnums(*area).*kind).high) << area->title;
    }
    auto texts = [](const CTarnwickDoc& doc) {
      std::vector<std::string> all;
      for (const auto& mobile : doc.mobileList)
        for (const auto& program : mobile->programs) all.push_back(program->text);
      return all;
    };
    EXPECT_EQ(texts(reread), texts(*area)) << area->title;
  }
}

TEST(CorpusRenumber, SmaugWorld) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  std::string dir = corpus + "/smaug14/";
  CHeadlessWorkspace workspace;
  ASSERT_TRUE(LoadCommandsFile(workspace, dir + "commands.dat"));
  ASSERT_TRUE(LoadSocialsFile(workspace, dir + "socials.dat"));
  ASSERT_TRUE(LoadSkillsFile(workspace, dir + "skills.dat"));
  SAreaListLoad world;
  ASSERT_TRUE(LoadAreaList(workspace, dir + "area.lst", EAreaType::Smaug, world));
  ASSERT_TRUE(world.failed.empty());

  SRenumberTotals totals;
  RenumberEachArea(workspace, world, totals);
  EXPECT_EQ(totals.refused, (std::vector<std::string>{"srefuge.are", "gallery.are"}));
  EXPECT_GT(totals.followed, 5000u);
  EXPECT_GT(totals.listed, 0u);
  std::printf("SMAUG: %zu references followed, %zu listed\n", totals.followed, totals.listed);
}

TEST(CorpusRenumber, RomWorld) {
  std::string corpus = testsupport::CorpusDir();
  if (corpus.empty()) GTEST_SKIP() << "no corpus";
  std::string dir = corpus + "/rom24/";
  CHeadlessWorkspace workspace;
  ASSERT_TRUE(LoadConfigFile(workspace, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
  SAreaListLoad world;
  ASSERT_TRUE(LoadAreaList(workspace, dir + "area.lst", EAreaType::Rom, world));
  EXPECT_EQ(world.failed, std::vector<std::string>{}) << "the socials file loads, its section kept";

  SRenumberTotals totals;
  RenumberEachArea(workspace, world, totals);
  EXPECT_TRUE(totals.refused.empty());
  EXPECT_GT(totals.followed, 10000u);
  EXPECT_GT(totals.listed, 0u);
  std::printf("ROM: %zu references followed, %zu listed\n", totals.followed, totals.listed);
}

}  // namespace
