// Filling the area tree of a synthetic world of about 100,000 items, expanding its largest
// section (whose rows are made then), and scrolling through it: the tree is a model over the
// document, so each should stay well under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <memory>

#include "analysis/HeadlessWorkspace.h"
#include "views/AreaTreeModel.h"
#include "views/TarnwickView.h"
#include "world_generator.h"

namespace {

// Rooms with their exits and extra descriptions, mobiles with programs, objects with
// affects and resets: about 100,000 tree nodes.
const SWorldSize kWorld{20000, 5000, 5000, 20000};

struct SWindow {
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc{workspace};
  SViewServices services;
  QSplitter splitter;
  QWidget* pane = new QWidget(&splitter);
  std::unique_ptr<CTarnwickView> view;

  SWindow() {
    CWorldGenerator(doc).Generate(kWorld);
    view = std::make_unique<CTarnwickView>(doc, pane, services, &splitter);
    view->Rebuild();
    splitter.resize(900, 700);
    splitter.show();
    QApplication::processEvents();
  }
};

void BM_FillTree(benchmark::State& state) {
  SWindow window;
  for (auto _ : state) {
    window.view->Rebuild();
    QApplication::processEvents();
  }
  state.counters["nodes"] = static_cast<double>(window.view->Model().NodeCount());
}
BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond);

// A fresh tree, then the Rooms section expanded and laid out: its 20,000 rows are made.
void BM_ExpandRooms(benchmark::State& state) {
  SWindow window;
  CTarnwickView& view = *window.view;
  for (auto _ : state) {
    view.Rebuild();
    view.expand(view.Model().SectionIndex(ESection::Rooms));
    QApplication::processEvents();
  }
  state.counters["nodes"] = static_cast<double>(view.Model().NodeCount());
}
BENCHMARK(BM_ExpandRooms)->Unit(benchmark::kMillisecond);

// Expands the Rooms section and pages from its top to its bottom, painting each page.
void BM_ScrollRooms(benchmark::State& state) {
  SWindow window;
  CTarnwickView& view = *window.view;
  view.expand(view.Model().SectionIndex(ESection::Rooms));
  QScrollBar* bar = view.verticalScrollBar();
  int pages = 0;
  for (auto _ : state) {
    for (int value = bar->minimum(); value < bar->maximum(); value += bar->maximum() / 50 + 1) {
      bar->setValue(value);
      view.viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScrollRooms)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
