// Vnum lookups and new-item adds of the area document at 1,000, 10,000 and 100,000 items:
// each should cost the same at every size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "model/Edit.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"

namespace {

constexpr int32_t kFirstVnum = 1000000;

// An area whose rooms hold the vnums first, first + 1, ... (count of them) except those
// `skip` names, sorted as after a load.
template <class Skip>
std::unique_ptr<CTarnwickDoc> MakeArea(CWorkspace& workspace, int32_t first, int64_t count, Skip skip) {
  auto doc = std::make_unique<CTarnwickDoc>(workspace);
  doc->areaHeader = std::make_unique<CArea>(*doc);
  doc->areaHeader->roomLowVnum = first;
  doc->areaHeader->roomHighVnum = first + static_cast<int32_t>(count) * 2;
  for (int32_t vnum = first; vnum < first + count; ++vnum) {
    if (skip(vnum)) continue;
    auto room = std::make_unique<CRoom>(*doc);
    room->vnum = vnum;
    doc->roomList.push_back(std::move(room));
  }
  doc->SortByVnum();
  return doc;
}

std::vector<int32_t> RandomVnums(int32_t first, int64_t count) {
  std::mt19937 random(1);
  std::uniform_int_distribution<int32_t> pick(first, first + static_cast<int32_t>(count) - 1);
  std::vector<int32_t> vnums(4096);
  for (int32_t& vnum : vnums) vnum = pick(random);
  return vnums;
}

void BM_FindRoom(benchmark::State& state) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  auto doc = MakeArea(workspace, kFirstVnum, state.range(0), [](int32_t) { return false; });
  std::vector<int32_t> vnums = RandomVnums(kFirstVnum, state.range(0));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(doc->FindRoom(vnums[next]));
    next = (next + 1) % vnums.size();
  }
}

// Eight open areas of the given size each; the vnums looked up live in the last one, so every
// lookup asks all eight.
void BM_FindRoomInAnyArea(benchmark::State& state) {
  constexpr int kAreas = 8;
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  std::vector<std::unique_ptr<CTarnwickDoc>> areas;
  int64_t size = state.range(0);
  for (int i = 0; i < kAreas; ++i)
    areas.push_back(MakeArea(workspace, kFirstVnum + i * static_cast<int32_t>(size), size, [](int32_t) { return false; }));
  std::vector<int32_t> vnums = RandomVnums(kFirstVnum + (kAreas - 1) * static_cast<int32_t>(size), size);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(areas.front()->FindRoomInAnyArea(vnums[next]));
    next = (next + 1) % vnums.size();
  }
}

// Adds are timed in batches: each iteration adds kBatch rooms through the Add edit (the time
// shown is that of the batch; ns_per_add divides it), then undoes them untimed so that the area
// keeps its size. `vnumOf(i)` is the vnum the i-th add of a batch must take.
constexpr int kBatch = 256;

template <class VnumOf>
void TimeAddBatches(benchmark::State& state, CTarnwickDoc& doc, VnumOf vnumOf) {
  std::vector<std::unique_ptr<CEdit>> adds(kBatch);
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (auto& add : adds) {
      add = MakeAddEdit(doc, EItemView::Room);
      if (add) add->Apply();
    }
    auto stop = std::chrono::steady_clock::now();
    double batch = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(batch);
    seconds += batch;
    for (int i = 0; i < kBatch; ++i) {
      if (!adds[static_cast<size_t>(i)] || !doc.FindRoom(vnumOf(i))) {
        state.SkipWithError("a room went to the wrong vnum");
        return;
      }
    }
    for (auto add = adds.rbegin(); add != adds.rend(); ++add) (*add)->Revert();
  }
  state.counters["ns_per_add"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * kBatch);
}

// The first search walks the list once.
void WarmUp(CTarnwickDoc& doc) {
  auto add = MakeAddEdit(doc, EItemView::Room);
  add->Apply();
  add->Revert();
}

// A full run of vnums: every new room goes at the end.
void BM_AddRoomAtEnd(benchmark::State& state) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  int64_t size = state.range(0);
  auto doc = MakeArea(workspace, kFirstVnum, size, [](int32_t) { return false; });
  WarmUp(*doc);
  int32_t end = kFirstVnum + static_cast<int32_t>(size);
  TimeAddBatches(state, *doc, [end](int i) { return end + i; });
}

// Gaps among the last rooms of the list: every new room fills one, in the middle of the list
// rather than at its end.
void BM_AddRoomIntoGaps(benchmark::State& state) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  int64_t size = state.range(0);
  int32_t firstGap = kFirstVnum + static_cast<int32_t>(size) - kBatch;
  auto isGap = [firstGap](int32_t vnum) {
    return vnum >= firstGap && vnum < firstGap + 2 * kBatch && (vnum - firstGap) % 2 == 0;
  };
  auto doc = MakeArea(workspace, kFirstVnum, size + kBatch, isGap);
  WarmUp(*doc);
  TimeAddBatches(state, *doc, [firstGap](int i) { return firstGap + 2 * i; });
}

BENCHMARK(BM_FindRoom)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_FindRoomInAnyArea)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_AddRoomAtEnd)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime();
BENCHMARK(BM_AddRoomIntoGaps)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
