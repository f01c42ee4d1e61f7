// The area map: laying out a synthetic area of 3,000 rooms (a grid of corridors with exits
// both ways) and drawing its levels; panning and zooming the map of the largest area of the
// real-world ROM areas (when the corpus is there) with every frame painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <filesystem>
#include <memory>

#include "analysis/HeadlessWorkspace.h"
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

// Pans across the whole level in 40 steps each way, then zooms out and in, painting each frame.
void BM_PanAndZoomLargestRomArea(benchmark::State& state) {
  const std::string path = LargestRomArea();
  if (path.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Rom;
  LoadAreaFile(doc, path);
  SViewServices services;
  QSplitter splitter;
  auto* pane = new QWidget(&splitter);
  auto* tree = new CTarnwickView(doc, pane, services, &splitter);
  tree->Rebuild();
  auto* map = new CMapView(doc, *tree, &splitter);
  splitter.resize(1400, 900);
  splitter.setSizes({300, 300, 800});
  splitter.show();
  QApplication::processEvents();
  CMapCanvas& canvas = *map->Canvas();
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
  delete map;
  delete tree;
}
BENCHMARK(BM_PanAndZoomLargestRomArea)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
