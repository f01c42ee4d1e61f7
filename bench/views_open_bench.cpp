// The editor opening a large synthetic SMAUG world (50,000 rooms by default, about 36 MB) to
// idle - the file read and parsed, the area window built, the tree filled and the event loop
// with nothing left to do - against the command-line tool's load of the same file, with the
// same tables: processor time (median of runs) and peak memory as a multiple of the file.
//
//   views_open_bench [--runs N] [--rooms R] [--tables DIR|none] [--keep DIR]
//
// Each measurement runs in a fresh process (this program started again with a mode word), so
// its peak memory (VmHWM) is its own. The two measurements alternate, and the ratio is the
// median of the ratios of each pair, so that a busy moment on a shared machine touches both.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "app/AppSettings.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "serverdata/ServerDataFiles.h"
#include "views/AreaTreeModel.h"
#include "world_generator.h"

namespace {

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field));
  return 0;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int Fail(const char* what) {
  std::fprintf(stderr, "views_open_bench: %s\n", what);
  return 1;
}

// What a child prints: the processor time of the measured step, the peak resident memory of
// the process, its resident memory just before the step (kB), and the tree nodes made.
void PrintMeasure(double cpu, long beforeKb, size_t treeNodes = 0) {
  std::printf("%.6f %ld %ld %zu\n", cpu, StatusKilobytes("VmHWM:"), beforeKb, treeNodes);
}

// ---- Child modes -----------------------------------------------------------------------------

int GenerateMode(int32_t rooms, const std::string& path) {
  CHeadlessWorkspace workspace;
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  doc.title = "synthetic.are";
  // The shape the load and save benchmark uses: a mobile and an object for every five rooms,
  // a reset for every room.
  CWorldGenerator(doc).Generate({rooms, rooms / 5, rooms / 5, rooms});
  return SaveAreaFile(doc, path) ? 0 : Fail("cannot write the generated world");
}

// The command-line tool's load: the tables, then the file read and parsed into a document.
int LoadMode(const std::string& tables, const std::string& path) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  if (!tables.empty()) {
    LoadCommandsFile(workspace, tables + "/commands.dat");
    LoadSocialsFile(workspace, tables + "/socials.dat");
    LoadSkillsFile(workspace, tables + "/skills.dat");
  }
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  const long before = StatusKilobytes("VmRSS:");
  const double start = CpuSeconds();
  // As the tool loads an area it may save: its text kept in the file, kept open.
  if (!LoadAreaFile(doc, path)) return Fail("load failed");
  PrintMeasure(CpuSeconds() - start, before);
  return 0;
}

// Runs the event loop until it has nothing left to do and would wait.
void RunUntilIdle() {
  QEventLoop loop;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                   &QEventLoop::quit);
  loop.exec();
}

// The editor started with settings of its own that name the tables and the SMAUG form, then the
// file opened as File > Open does, to idle.
int OpenMode(int argc, char** argv, const std::string& tables, const std::string& path) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  QTemporaryDir settingsDir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  {
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
    ini.setValue(QString("%1/%2").arg(kMisc, kFirstTime), 0);
    ini.setValue(QString("%1/%2").arg(kMisc, kVersionSetting), kVersionNumber);
    ini.setValue(QString("%1/%2").arg(kPrefs, kDefaultAreaTypeSetting), 1);
    if (!tables.empty()) {
      ini.setValue(QString("%1/%2").arg(kPrefs, kCommandsFile), QString::fromStdString(tables + "/commands.dat"));
      ini.setValue(QString("%1/%2").arg(kPrefs, kSocialsFile), QString::fromStdString(tables + "/socials.dat"));
      ini.setValue(QString("%1/%2").arg(kPrefs, kSkillsFile), QString::fromStdString(tables + "/skills.dat"));
    }
  }
  CTarnwickApp app;
  if (!app.Start({}, false)) return Fail("the editor did not start");
  RunUntilIdle();
  const long before = StatusKilobytes("VmRSS:");
  const double start = CpuSeconds();
  if (!app.MainFrame().OpenFile(path)) return Fail("open failed");
  RunUntilIdle();
  const double cpu = CpuSeconds() - start;
  CChildFrame* child = app.MainFrame().ActiveChild();
  PrintMeasure(cpu, before, child ? child->View()->Model().NodeCount() : 0);
  return 0;
}

// ---- The driver ------------------------------------------------------------------------------

struct SMeasure {
  double cpu = 0;
  long peakKb = 0;
  long beforeKb = 0;
  size_t treeNodes = 0;
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Self() { return Quote(std::filesystem::read_symlink("/proc/self/exe").string()); }

bool RunChild(const std::string& arguments, SMeasure& measure) {
  std::string command = Self() + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  int got = std::fscanf(pipe, "%lf %ld %ld %zu", &measure.cpu, &measure.peakKb, &measure.beforeKb, &measure.treeNodes);
  return pclose(pipe) == 0 && got == 4;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) * 1024.0 / 1e6; }

int Driver(int runs, int32_t rooms, const std::string& tables, std::string folder) {
  const bool keep = !folder.empty();
  if (!keep) folder = (std::filesystem::temp_directory_path() / "tarnwick-open-bench").string();
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/synthetic-" + std::to_string(rooms) + ".are";
  if (!std::filesystem::exists(path) && std::system((Self() + " generate " + std::to_string(rooms) + " " + Quote(path)).c_str()) != 0)
    return Fail("generation failed");
  const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::printf("world: %d rooms, SMAUG, %.1f MB; tables: %s; %d runs\n", rooms, fileMb,
              tables.empty() ? "(none)" : tables.c_str(), runs);

  std::vector<SMeasure> loads, opens;
  std::vector<double> ratios;
  for (int run = 0; run < runs; ++run) {
    SMeasure load, open;
    if (!RunChild("load " + Quote(tables) + " " + Quote(path), load) ||
        !RunChild("open " + Quote(tables) + " " + Quote(path), open))
      return Fail("a measurement failed");
    loads.push_back(load);
    opens.push_back(open);
    ratios.push_back(open.cpu / load.cpu);
  }
  auto cpu = [](const std::vector<SMeasure>& all) {
    std::vector<double> values;
    for (const SMeasure& each : all) values.push_back(each.cpu);
    return Median(values);
  };
  auto peak = [](const std::vector<SMeasure>& all) {
    std::vector<long> values;
    for (const SMeasure& each : all) values.push_back(each.peakKb);
    return Median(values);
  };
  auto before = [](const std::vector<SMeasure>& all) {
    std::vector<long> values;
    for (const SMeasure& each : all) values.push_back(each.beforeKb);
    return Median(values);
  };
  std::printf("%-12s %10s %10s %8s %12s %8s\n", "", "cpu s", "peak MB", "x file", "added MB", "x file");
  for (const auto& [name, all] : {std::pair{"cli load", &loads}, std::pair{"editor open", &opens}}) {
    const double peakMb = Megabytes(peak(*all));
    const double addedMb = Megabytes(peak(*all) - before(*all));
    std::printf("%-12s %10.3f %10.1f %8.2f %12.1f %8.2f\n", name, cpu(*all), peakMb, peakMb / fileMb, addedMb,
                addedMb / fileMb);
  }
  std::printf("editor open / cli load, cpu: %.2f (median of pairs)\n", Median(ratios));
  std::printf("tree nodes made by the open: %zu\n", opens.front().treeNodes);
  std::printf("peak MB: the whole process; added MB: the peak less what the process held before the step\n");
  if (!keep) std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "generate") return GenerateMode(std::stoi(args[1]), args[2]);
  if (args.size() == 3 && args[0] == "load") return LoadMode(args[1], args[2]);
  if (args.size() == 3 && args[0] == "open") return OpenMode(argc, argv, args[1], args[2]);

  const char* usage = "usage: views_open_bench [--runs N] [--rooms R] [--tables DIR|none] [--keep DIR]";
  int runs = 5;
  int32_t rooms = 50000;
  std::string tables = (std::filesystem::path(TARNWICK_SOURCE_DIR) / "examples" / "smaug").string();
  std::string keep;
  if (args.size() % 2 != 0) return Fail(usage);
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--runs") runs = std::max(1, std::stoi(args[i + 1]));
    else if (args[i] == "--rooms") rooms = std::stoi(args[i + 1]);
    else if (args[i] == "--tables") tables = args[i + 1] == "none" ? "" : args[i + 1];
    else if (args[i] == "--keep") keep = args[i + 1];
    else return Fail(usage);
  }
  if (!tables.empty() && !std::filesystem::exists(tables + "/skills.dat")) tables.clear();
  return Driver(runs, rooms, tables, keep);
}
