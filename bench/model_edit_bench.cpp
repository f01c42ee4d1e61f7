// Undoable edits at 1,000, 10,000 and 100,000 rooms: one step (apply or revert) of a delete,
// an add and a field set. Without a tree a step should cost the same at every size; with a
// tree following the document's notices, a step also moves that tree's rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/HeadlessWorkspace.h"
#include "model/Edit.h"
#include "model/RecordingTree.h"
#include "model/TarnwickDoc.h"

namespace {

constexpr int32_t kFirstVnum = 1000000;

// Rooms first, first + 1, ..., each with an exit to the next.
std::unique_ptr<CTarnwickDoc> MakeArea(CWorkspace& workspace, int64_t count) {
  auto doc = std::make_unique<CTarnwickDoc>(workspace);
  doc->areaHeader = std::make_unique<CArea>(*doc);
  doc->areaHeader->roomLowVnum = kFirstVnum;
  doc->areaHeader->roomHighVnum = kFirstVnum + static_cast<int32_t>(count) * 2;
  for (int32_t vnum = kFirstVnum; vnum < kFirstVnum + count; ++vnum) {
    auto room = std::make_unique<CRoom>(*doc);
    room->vnum = vnum;
    auto exit = std::make_unique<CExit>(*room);
    exit->toVnum = vnum + 1;
    room->exits.push_back(std::move(exit));
    doc->roomList.push_back(std::move(room));
  }
  doc->SortByVnum();
  return doc;
}

struct SBench {
  CHeadlessWorkspace workspace{EProgressRecord::Silent};
  std::unique_ptr<CTarnwickDoc> doc;
  std::unique_ptr<CRecordingTree> tree;

  SBench(int64_t count, bool withTree) : doc(MakeArea(workspace, count)) {
    if (withTree) tree = std::make_unique<CRecordingTree>(*doc);
  }
  CRoom& Middle() { return *doc->FindRoom(kFirstVnum + static_cast<int32_t>(doc->roomList.size() / 2)); }
};

// Alternates Apply and Revert; each iteration is one step.
void Steps(benchmark::State& state, CEdit& edit) {
  bool applied = false;
  for (auto _ : state) {
    if (applied) edit.Revert();
    else edit.Apply();
    applied = !applied;
  }
  if (applied) edit.Revert();
}

void BM_DeleteRoomStep(benchmark::State& state) {
  SBench bench(state.range(0), state.range(1) != 0);
  auto edit = MakeDeleteEdit(bench.Middle(), {});
  Steps(state, *edit);
}

void BM_AddRoomStep(benchmark::State& state) {
  SBench bench(state.range(0), state.range(1) != 0);
  auto edit = MakeAddEdit(*bench.doc, EItemView::Room);
  Steps(state, *edit);
}

void BM_SetRoomFieldStep(benchmark::State& state) {
  SBench bench(state.range(0), state.range(1) != 0);
  CRoom& room = bench.Middle();
  auto edit = MakeSetFieldsEdit(room, {{FieldTableOf(room).Find("description"), std::string("x")}});
  Steps(state, *edit);
}

void Sizes(benchmark::internal::Benchmark* bench) {
  for (int64_t withTree : {0, 1})
    for (int64_t count : {1000, 10000, 100000}) bench->Args({count, withTree});
}

BENCHMARK(BM_DeleteRoomStep)->Apply(Sizes);
BENCHMARK(BM_AddRoomStep)->Apply(Sizes);
BENCHMARK(BM_SetRoomFieldStep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
