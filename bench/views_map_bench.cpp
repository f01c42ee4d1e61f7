// The area map: laying out a synthetic area of 3,000 rooms (a grid of corridors with exits
// both ways) and drawing its levels; one edit of that area with the area window's tree and map
// following it (a room's new name repaints its box, an exit's new flags lay the area out
// again); panning and zooming the map of the largest area of the real-world ROM areas (when
// the corpus is there) with every frame painted, and its whole level painted at once at two
// zoom levels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <filesystem>
#include <iterator>
#include <memory>

#include "analysis/HeadlessWorkspace.h"
#include "model/Edit.h"
#include "formats/AreaReader.h"
#include "tools/MapDrawing.h"
#include "tools/MapLayout.h"
#include "views/MapView.h"
#include "views/TarnwickView.h"
#include "world_generator.h"

namespace {

const SWorldSize kArea{3000, 0, 0, 0};

void BM_LayOut3000Rooms(benchmark::State& state) {
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc(workspace);
  CWorldGenerator(doc).Generate(kArea);
  size_t exits = 0;
  for (auto _ : state) {
    SMapLayout layout = LayOutMap(doc);
    exits = layout.exits.size();
    benchmark::DoNotOptimize(layout);
  }
  state.counters["rooms"] = static_cast<double>(doc.roomList.size());
  state.counters["exits"] = static_cast<double>(exits);
}
BENCHMARK(BM_LayOut3000Rooms)->Unit(benchmark::kMillisecond);

void BM_DrawEveryLevel3000Rooms(benchmark::State& state) {
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc(workspace);
  CWorldGenerator(doc).Generate(kArea);
  const SMapLayout layout = LayOutMap(doc);
  for (auto _ : state)
    for (int level : layout.levels) benchmark::DoNotOptimize(DrawMapLevel(layout, level));
  state.counters["levels"] = static_cast<double>(layout.levels.size());
}
BENCHMARK(BM_DrawEveryLevel3000Rooms)->Unit(benchmark::kMillisecond);

// The area window's tree and map over a document, shown as in the editor.
struct SAreaPanes {
  explicit SAreaPanes(CTarnwickDoc& doc) {
    auto* pane = new QWidget(&splitter);
    tree = new CTarnwickView(doc, pane, services, &splitter);
    tree->Rebuild();
    map = new CMapView(doc, *tree, &splitter);
    splitter.resize(1400, 900);
    splitter.setSizes({300, 300, 800});
    splitter.show();
    QApplication::processEvents();
  }
  // The map observes the document: it goes before the tree it names.
  ~SAreaPanes() {
    delete map;
    delete tree;
  }
  SViewServices services;
  QSplitter splitter;
  CTarnwickView* tree = nullptr;
  CMapView* map = nullptr;
};

// One field of the 3,000-room area set and set back (two changes an iteration), the tree and
// the map following: argument 0 a room's name, 1 an exit's flags.
void BM_OneFieldEdit3000Rooms(benchmark::State& state) {
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc(workspace);
  CWorldGenerator(doc).Generate(kArea);
  SAreaPanes panes(doc);
  CRoom& room = **std::next(doc.roomList.begin(), static_cast<long>(doc.roomList.size() / 2));
  const bool exit = state.range(0) == 1;
  CMUDitem& item = exit ? static_cast<CMUDitem&>(*room.exits.front()) : room;
  const SField* field = FieldTableOf(item.viewClass).Find(exit ? "flags" : "name");
  std::unique_ptr<CEdit> edit =
      exit ? MakeSetFieldsEdit(item, {{field, static_cast<int64_t>(room.exits.front()->flags ^ 1)}})
           : MakeSetFieldsEdit(item, {{field, std::string("A room renamed")}});
  // Each change is followed by the window's turn of the event loop, as in the editor.
  for (auto _ : state) {
    edit->Apply();
    QApplication::processEvents();
    edit->Revert();
    QApplication::processEvents();
  }
  state.SetLabel(exit ? "exit flags: layout" : "room name: its box");
}
BENCHMARK(BM_OneFieldEdit3000Rooms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The ROM area with the most rooms, from TARNWICK_CORPUS or the corpus beside the project.
std::string LargestRomArea() {
  namespace fs = std::filesystem;
  const char* chosen = std::getenv("TARNWICK_CORPUS");
  fs::path folder = fs::path(chosen ? chosen : TARNWICK_SOURCE_DIR "/../shared/corpus") / "rom24";
  if (!fs::is_directory(folder)) return {};
  std::string largest;
  size_t most = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".are") continue;
    CHeadlessWorkspace workspace;
    CTarnwickDoc doc(workspace);
    doc.areaType = EAreaType::Rom;
    if (LoadAreaFile(doc, entry.path().string()) && doc.roomList.size() > most) {
      most = doc.roomList.size();
      largest = entry.path().string();
    }
  }
  return largest;
}

// The largest ROM area of the corpus, open with its tree and map; empty without a corpus.
struct SLargestRomAreaOpen {
  SLargestRomAreaOpen() : path(LargestRomArea()), doc(workspace) {
    if (path.empty()) return;
    doc.areaType = EAreaType::Rom;
    LoadAreaFile(doc, path);
    panes = std::make_unique<SAreaPanes>(doc);
  }
  std::string path;
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc;
  std::unique_ptr<SAreaPanes> panes;
};

// Pans across the whole level in 40 steps each way, then zooms out and in, painting each frame.
void BM_PanAndZoomLargestRomArea(benchmark::State& state) {
  SLargestRomAreaOpen area;
  if (!area.panes) {
    state.SkipWithError("no corpus");
    return;
  }
  CTarnwickDoc& doc = area.doc;
  CMapCanvas& canvas = *area.panes->map->Canvas();
  int frames = 0;
  for (auto _ : state) {
    for (QScrollBar* bar : {canvas.horizontalScrollBar(), canvas.verticalScrollBar()}) {
      for (int step = 0; step <= 40; ++step) {
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * step / 40);
        canvas.viewport()->repaint();
        ++frames;
      }
    }
    for (double factor : {0.8, 0.8, 0.8, 0.8, 1.25, 1.25, 1.25, 1.25}) {
      canvas.scale(factor, factor);
      canvas.viewport()->repaint();
      ++frames;
    }
  }
  state.counters["rooms"] = static_cast<double>(doc.roomList.size());
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PanAndZoomLargestRomArea)->Unit(benchmark::kMillisecond);

// One frame of the largest ROM area's ground level: argument 0 at the zoom a window opens with
// (part of the level in view), 1 with the whole level fitted into the view (every room and
// exit painted).
void BM_PaintLevelLargestRomArea(benchmark::State& state) {
  SLargestRomAreaOpen area;
  if (!area.panes) {
    state.SkipWithError("no corpus");
    return;
  }
  CMapCanvas& canvas = *area.panes->map->Canvas();
  canvas.resetTransform();
  if (state.range(0) == 1) canvas.fitInView(canvas.sceneRect(), Qt::KeepAspectRatio);
  for (auto _ : state) canvas.viewport()->repaint();
  state.counters["zoom%"] = canvas.transform().m11() * 100;
}
BENCHMARK(BM_PaintLevelLargestRomArea)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
