// The area check and renumbering at growing sizes: the time per item must stay the same.
//
// - CheckSmaugCorpus: every area of the SMAUG corpus world (its area.lst, with its commands,
//   socials and skills), checked as "Check all areas" does. The corpus is found through
//   TARNWICK_CORPUS or ../shared/corpus beside the project; without it the case is skipped.
// - CheckSyntheticWorld/N: a synthetic world the size of that corpus times N (1, 10, 100).
// - RenumberRooms/N: renumbering an area of N rooms, each with a program that names a room
//   and an object, and twice as many resets (10,000 and 100,000 rooms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/AreaChecker.h"
#include "analysis/HeadlessWorkspace.h"
#include "analysis/Renumber.h"
#include "formats/AreaList.h"
#include "model/TarnwickDoc.h"
#include "serverdata/ServerDataFiles.h"
#include "world_generator.h"

namespace {

std::string CorpusDir() {
  if (const char* dir = std::getenv("TARNWICK_CORPUS")) return dir;
  return std::string(TARNWICK_SOURCE_DIR) + "/../shared/corpus";
}

bool LoadTables(CServerDataContext& workspace, const std::string& dir) {
  return LoadCommandsFile(workspace, dir + "/commands.dat") && LoadSocialsFile(workspace, dir + "/socials.dat") &&
         LoadSkillsFile(workspace, dir + "/skills.dat");
}

std::string ExampleTables() { return std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug"; }

int64_t ItemCount(const CWorkspace& workspace) {
  int64_t items = 0;
  for (const CTarnwickDoc* doc : workspace.openAreas)
    items += static_cast<int64_t>(doc->mobileList.size() + doc->objectList.size() + doc->roomList.size() +
                                  doc->resetList.size() + doc->shopList.size() + doc->helpList.size());
  return items;
}

void CheckSmaugCorpus(benchmark::State& state) {
  std::string dir = CorpusDir() + "/smaug14";
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  SAreaListLoad world;
  if (!LoadTables(workspace, dir) || !LoadAreaList(workspace, dir + "/area.lst", EAreaType::Smaug, world)) {
    state.SkipWithError("no SMAUG corpus");
    return;
  }
  CAreaChecker checker(workspace);
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckAllAreas().size());
  state.SetItemsProcessed(state.iterations() * ItemCount(workspace));
  state.counters["items"] = static_cast<double>(ItemCount(workspace));
  state.counters["warnings"] = checker.WarningCount();
}

// The SMAUG corpus world's size: rooms, mobiles, objects and resets.
constexpr SWorldSize kCorpusSize{1700, 500, 700, 3400};

void CheckSyntheticWorld(benchmark::State& state) {
  int32_t scale = static_cast<int32_t>(state.range(0));
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  LoadTables(workspace, ExampleTables());
  CTarnwickDoc doc(workspace);
  CWorldGenerator(doc).Generate({kCorpusSize.rooms * scale, kCorpusSize.mobiles * scale,
                                 kCorpusSize.objects * scale, kCorpusSize.resets * scale});
  CAreaChecker checker(workspace);
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckAllAreas().size());
  state.SetItemsProcessed(state.iterations() * ItemCount(workspace));
  state.counters["items"] = static_cast<double>(ItemCount(workspace));
}

void RenumberRooms(benchmark::State& state) {
  int32_t rooms = static_cast<int32_t>(state.range(0));
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  LoadTables(workspace, ExampleTables());
  CTarnwickDoc doc(workspace);
  CWorldGenerator(doc).Generate({rooms, rooms / 100, rooms / 10, rooms * 2});
  int32_t room = CWorldGenerator::kFirstRoom;
  for (const auto& each : doc.roomList) {
    auto program = std::make_unique<CMUDprogram>(*each);
    program->progType = 4;
    program->text = Format("mpgoto %d\r\nmpoload %d\r\nif inroom($n) == %d\r\nmpecho Here.\r\nendif\r\n", room++,
                           CWorldGenerator::kFirstObject, CWorldGenerator::kFirstRoom);
    each->programs.push_back(std::move(program));
  }
  // Up and back down again, so that every round starts from the same vnums.
  int32_t bases[] = {CWorldGenerator::kFirstRoom + 5000000, CWorldGenerator::kFirstRoom};
  int round = 0;
  for (auto _ : state) {
    SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(doc));
    request.rooms.newLow = bases[round++ % 2];
    if (!RenumberArea(doc, request)) {
      state.SkipWithError("renumbering refused");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * rooms);
}

BENCHMARK(CheckSmaugCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckSyntheticWorld)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(RenumberRooms)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
