// Load and save speed and peak memory of the area reader and writer on large synthetic worlds,
// in both forms, at two sizes (the larger ten times the smaller) to show how the time grows.
//
//   area_io_bench [--runs N] [--scale F] [--tables DIR] [--keep DIR]
//
// Each measurement runs in a fresh process (this program started again with a mode word), so
// its peak memory (VmHWM) is its own. --tables names a folder with commands.dat, socials.dat
// and skills.dat (default: the SMAUG example world), so that program analysis runs as in the
// editor; --scale multiplies the world sizes.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "text/FileIO.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "serverdata/ServerDataFiles.h"
#include "world_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSmaug = 1;
constexpr int kRom = 2;

// Peak resident memory of this process in kB.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Wall-clock time, and the processor time of this process (which other work on a shared
// machine does not inflate).
struct STimes {
  double wall = 0;
  double cpu = 0;
};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class CStopwatch {
 public:
  STimes Elapsed() const {
    return {std::chrono::duration<double>(Clock::now() - wallStart_).count(), CpuSeconds() - cpuStart_};
  }

 private:
  Clock::time_point wallStart_ = Clock::now();
  double cpuStart_ = CpuSeconds();
};

// What a child prints: the times, its peak memory, the document's warnings, and for a save the
// times of serialising alone.
void PrintMeasure(const STimes& times, int warnings, const STimes& serialising) {
  std::printf("%.6f %.6f %ld %d %.6f %.6f\n", times.wall, times.cpu, PeakKilobytes(), warnings, serialising.wall,
              serialising.cpu);
}

void LoadTables(CWorkspace& workspace, const std::string& folder) {
  if (folder.empty()) return;
  LoadCommandsFile(workspace, folder + "/commands.dat");
  LoadSocialsFile(workspace, folder + "/socials.dat");
  LoadSkillsFile(workspace, folder + "/skills.dat");
}

int Fail(const char* what) {
  std::fprintf(stderr, "area_io_bench: %s\n", what);
  return 1;
}

// ---- Child modes: each prints its measure (PrintMeasure) on standard output --------------------

int GenerateMode(int type, double scale, const std::string& path) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  SetSaveRomPrograms(workspace.Settings(), true);
  CTarnwickDoc doc(workspace);
  doc.areaType = static_cast<EAreaType>(type);
  doc.title = "synthetic.are";
  SWorldSize size{static_cast<int32_t>(100000 * scale), static_cast<int32_t>(20000 * scale),
                  static_cast<int32_t>(20000 * scale), static_cast<int32_t>(100000 * scale)};
  CWorldGenerator(doc).Generate(size);
  return SaveAreaFile(doc, path) ? 0 : Fail("cannot write the generated world");
}

// Reads the file into a document; the time covers reading the file and parsing it.
bool LoadInto(CTarnwickDoc& doc, int type, const std::string& path) {
  doc.areaType = static_cast<EAreaType>(type);
  doc.title = "synthetic.are";
  return LoadAreaFile(doc, path);
}

int LoadMode(int type, const std::string& tables, const std::string& path) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  LoadTables(workspace, tables);
  CTarnwickDoc doc(workspace);
  CStopwatch stopwatch;
  if (!LoadInto(doc, type, path)) return Fail("load failed");
  PrintMeasure(stopwatch.Elapsed(), doc.warningCount, {});
  return 0;
}

// Loads, then times the save, the two steps of SaveAreaFile: serialising, then writing the file
// out through a temporary file, flushed to disk and renamed.
int SaveMode(int type, const std::string& tables, const std::string& path, const std::string& out) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  LoadTables(workspace, tables);
  SetSaveRomPrograms(workspace.Settings(), true);
  CTarnwickDoc doc(workspace);
  if (!LoadInto(doc, type, path)) return Fail("load failed");
  CStopwatch stopwatch;
  SAreaWriteResult result = WriteArea(doc, AreaSaveOptions(doc));
  STimes serialising = stopwatch.Elapsed();
  std::string error;
  if (!WriteFileAtomically(out, result.Bytes(), error)) return Fail("save failed");
  PrintMeasure(stopwatch.Elapsed(), doc.warningCount, serialising);
  return 0;
}

// ---- The driver ------------------------------------------------------------------------------

struct SMeasure {
  STimes times;
  long peakKb = 0;
  int warnings = 0;
  STimes serialising;  // of a save: the time before writing the file out
};

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) * 1024.0 / 1e6; }

// The text as one word of a shell command.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Self() { return Quote(std::filesystem::read_symlink("/proc/self/exe").string()); }

// Runs this program with the arguments; the best (fastest) of runs measurements.
bool RunChild(const std::string& arguments, int runs, SMeasure& best) {
  for (int run = 0; run < runs; ++run) {
    std::string command = Self() + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    SMeasure measure;
    int got = std::fscanf(pipe, "%lf %lf %ld %d %lf %lf", &measure.times.wall, &measure.times.cpu, &measure.peakKb,
                          &measure.warnings, &measure.serialising.wall, &measure.serialising.cpu);
    if (pclose(pipe) != 0 || got != 6) return false;
    if (run == 0) best = measure;
    // Each figure is the best of the runs.
    best.times = {std::min(best.times.wall, measure.times.wall), std::min(best.times.cpu, measure.times.cpu)};
    best.serialising = {std::min(best.serialising.wall, measure.serialising.wall),
                        std::min(best.serialising.cpu, measure.serialising.cpu)};
    best.peakKb = std::min(best.peakKb, measure.peakKb);
  }
  return true;
}

struct SRow {
  const char* form;
  double scale;
  double megabytes;
  SMeasure load;
  SMeasure save;
};

int Driver(int runs, double scale, const std::string& tables, std::string folder) {
  bool keep = !folder.empty();
  if (!keep) folder = (std::filesystem::temp_directory_path() / "tarnwick-area-bench").string();
  std::filesystem::create_directories(folder);
  std::printf("tables: %s\n", tables.empty() ? "(none)" : tables.c_str());
  std::printf("Times and speeds: wall clock / processor time of the measuring process.\n");
  std::printf("%-6s %5s %7s | %-13s %-13s %7s %6s | %-13s %-13s %8s %7s | %s\n", "form", "scale", "size MB",
              "load s", "load MB/s", "peak MB", "x file", "save s", "save MB/s", "serial s", "peak MB",
              "warnings (load/save)");
  std::vector<SRow> rows;
  for (int type : {kSmaug, kRom}) {
    const char* form = type == kSmaug ? "smaug" : "rom";
    for (double each : {scale / 10, scale}) {
      std::string path = folder + "/" + form + "-" + std::to_string(each) + ".are";
      std::string out = path + ".saved";
      std::string typeWord = std::to_string(type);
      std::string generate = Self() + " generate " + typeWord + " " + std::to_string(each) + " " + Quote(path);
      if (std::system(generate.c_str()) != 0) return Fail("generation failed");
      SRow row{form, each, static_cast<double>(std::filesystem::file_size(path)) / 1e6, {}, {}};
      if (!RunChild("load " + typeWord + " " + Quote(tables) + " " + Quote(path), runs, row.load) ||
          !RunChild("save " + typeWord + " " + Quote(tables) + " " + Quote(path) + " " + Quote(out), runs, row.save))
        return Fail("a measurement failed");
      const SMeasure& load = row.load;
      const SMeasure& save = row.save;
      std::printf("%-6s %5.2f %7.1f | %6.3f/%6.3f %6.1f/%6.1f %7.1f %6.2f | %6.3f/%6.3f %6.1f/%6.1f %8.3f %7.1f | %d/%d\n",
                  form, each, row.megabytes, load.times.wall, load.times.cpu, row.megabytes / load.times.wall,
                  row.megabytes / load.times.cpu, Megabytes(load.peakKb), Megabytes(load.peakKb) / row.megabytes,
                  save.times.wall, save.times.cpu, row.megabytes / save.times.wall, row.megabytes / save.times.cpu,
                  save.serialising.cpu, Megabytes(save.peakKb), load.warnings, save.warnings);
      std::fflush(stdout);
      rows.push_back(row);
      if (!keep) {
        std::filesystem::remove(path);
        std::filesystem::remove(out);
      }
    }
  }
  for (size_t i = 0; i + 1 < rows.size(); i += 2)
    std::printf("%s: ten times the world takes %.1f/%.1f times as long to load and %.1f/%.1f times to save\n",
                rows[i].form, rows[i + 1].load.times.wall / rows[i].load.times.wall,
                rows[i + 1].load.times.cpu / rows[i].load.times.cpu, rows[i + 1].save.times.wall / rows[i].save.times.wall,
                rows[i + 1].save.times.cpu / rows[i].save.times.cpu);
  if (!keep) std::filesystem::remove(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "generate") return GenerateMode(std::stoi(args[1]), std::stod(args[2]), args[3]);
  if (args.size() == 4 && args[0] == "load") return LoadMode(std::stoi(args[1]), args[2], args[3]);
  if (args.size() == 5 && args[0] == "save") return SaveMode(std::stoi(args[1]), args[2], args[3], args[4]);

  int runs = 3;
  double scale = 1.0;
  std::string tables = (std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "smaug").string();
  std::string keep;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--runs") runs = std::stoi(args[i + 1]);
    else if (args[i] == "--scale") scale = std::stod(args[i + 1]);
    else if (args[i] == "--tables") tables = args[i + 1] == "none" ? "" : args[i + 1];
    else if (args[i] == "--keep") keep = args[i + 1];
    else return Fail("usage: area_io_bench [--runs N] [--scale F] [--tables DIR|none] [--keep DIR]");
  }
  if (args.size() % 2 != 0) return Fail("usage: area_io_bench [--runs N] [--scale F] [--tables DIR|none] [--keep DIR]");
  if (!tables.empty() && !std::filesystem::exists(tables + "/skills.dat")) tables.clear();
  return Driver(runs, scale, tables, keep);
}
