// The speed targets: load, save, load+save, check and renumber of a generated SMAUG world,
// measured against `wc -w` over the same file (one pass over the bytes, the floor of any
// tokenising reader), at two sizes in one run, and the command-line tool's convert, check and
// renumber on the same files. `wc -w` runs in the C locale and in C.UTF-8, a machine's usual
// default; which is faster depends on the C library and coreutils, so both floors are shown.
//
//   speed_targets_bench [--runs N] [--scales A,B] [--keep DIR]
//
// Scale 1 is 10,000 rooms, 2,000 mobiles, 2,000 objects and 10,000 resets (about 7 MB).
// Every measurement runs in a fresh process, started with posix_spawn and reaped with wait4:
// its processor time (user + system) and its peak memory (ru_maxrss, the same as VmHWM) are
// its own. A phase that needs a loaded document (save, check, renumber) times itself inside the
// child, after the load; everything else takes the child's whole processor time. Each figure is
// the median of the runs, taken in turns so that every measure sees the same load on the machine.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/AreaChecker.h"
#include "analysis/HeadlessWorkspace.h"
#include "analysis/Renumber.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "serverdata/ServerDataFiles.h"
#include "text/FileIO.h"
#include "world_generator.h"

namespace {

const std::string kTables = std::string(TARNWICK_SOURCE_DIR) + "/examples/smaug";

int Fail(const std::string& what) {
  std::fprintf(stderr, "speed_targets_bench: %s\n", what.c_str());
  return 1;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void LoadTables(CWorkspace& workspace) {
  LoadCommandsFile(workspace, kTables + "/commands.dat");
  LoadSocialsFile(workspace, kTables + "/socials.dat");
  LoadSkillsFile(workspace, kTables + "/skills.dat");
}

// ---- Child: one phase in this process, its processor time on standard output ------------------

int PhaseMode(const std::string& phase, const std::string& path) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  LoadTables(workspace);
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  doc.title = "synthetic.are";
  double start = CpuSeconds();
  bool timedLoad = phase == "load" || phase == "load+save";
  if (!LoadAreaFile(doc, path)) return Fail("load failed");
  if (!timedLoad) start = CpuSeconds();
  if (phase == "save" || phase == "load+save") {
    if (!SaveAreaFile(doc, path + ".saved")) return Fail("save failed");
  } else if (phase == "check") {
    CAreaChecker checker(workspace);
    if (checker.CheckArea(doc).empty()) return Fail("the check gave no report");
  } else if (phase == "renumber") {
    SRenumberRequest request = SRenumberRequest::WholeArea(MeasureAreaVnums(doc));
    request.rooms.newLow += 1000000;
    request.mobiles.newLow += 1000000;
    request.objects.newLow += 1000000;
    if (!RenumberArea(doc, request)) return Fail("renumbering refused");
  } else if (phase != "load") {
    return Fail("unknown phase " + phase);
  }
  std::printf("%.6f\n", CpuSeconds() - start);
  return 0;
}

// Generating in a child keeps this driver small: a child started by posix_spawn shares the
// driver's memory until it runs its program, and its peak (ru_maxrss) would count the driver's.

int GenerateWorld(int scale, const std::string& path) {
  CHeadlessWorkspace workspace(EProgressRecord::Silent);
  CTarnwickDoc doc(workspace);
  doc.areaType = EAreaType::Smaug;
  doc.title = "synthetic.are";
  CWorldGenerator(doc).Generate({10000 * scale, 2000 * scale, 2000 * scale, 10000 * scale});
  return SaveAreaFile(doc, path) ? 0 : Fail("cannot write the generated world");
}

// ---- Driver ------------------------------------------------------------------------------------

struct SSample {
  double cpu = 0;
  double peakMb = 0;
};

// Runs the program with standard output into a pipe (read back when phaseTime is given) or to
// /dev/null; the child's processor time, or the time it printed, and its peak memory.
bool Spawn(const std::vector<std::string>& argv, bool phaseTime, SSample& sample, int& exitStatus,
           const std::string& locale = "C") {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (phaseTime) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The allocator's settings pass through (MIMALLOC_LARGE_OS_PAGES=1), so that the phases can
  // be measured with the huge-page heap the command-line tool takes for large files.
  std::vector<std::string> envText = {"LC_ALL=" + locale, "PATH=/usr/bin:/bin"};
  for (char** variable = environ; *variable; ++variable)
    if (std::string_view(*variable).starts_with("MIMALLOC_")) envText.push_back(*variable);
  std::vector<char*> env;
  for (std::string& each : envText) env.push_back(each.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t got; spawned == 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
  close(pipeFds[0]);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return false;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  sample.cpu = phaseTime ? std::atof(out.c_str()) : seconds(usage.ru_utime) + seconds(usage.ru_stime);
  sample.peakMb = static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
  exitStatus = WEXITSTATUS(status);
  return true;
}

struct SMeasureSpec {
  std::string name;
  std::vector<std::string> argv;
  bool phaseTime;
  int worstStatus = 0;  // check exits 1 when the server would report a problem
  std::string locale = "C";
};

constexpr const char* kWordCountC = "wc -w C";
constexpr const char* kWordCountUtf8 = "wc -w UTF-8";

struct SFigure {
  double cpu = 0;
  double peakMb = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<SMeasureSpec> Measures(const std::string& self, const std::string& cli, const std::string& path) {
  std::vector<SMeasureSpec> specs = {{kWordCountC, {"/usr/bin/wc", "-w", path}, false},
                                     {kWordCountUtf8, {"/usr/bin/wc", "-w", path}, false, 0, "C.UTF-8"}};
  for (const char* phase : {"load", "save", "load+save", "check", "renumber"})
    specs.push_back({phase, {self, "phase", phase, path}, true});
  const std::vector<std::string> tables = {"--type",       "smaug", "--commands", kTables + "/commands.dat",
                                           "--socials",    kTables + "/socials.dat", "--skills",
                                           kTables + "/skills.dat"};
  auto cliRun = [&](std::vector<std::string> args) {
    std::vector<std::string> argv = {cli};
    argv.insert(argv.end(), tables.begin(), tables.end());
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  };
  specs.push_back({"cli convert", cliRun({"convert", path, path + ".cli"}), false});
  specs.push_back({"cli check", cliRun({"check", path}), false, 1});
  specs.push_back({"cli renumber", cliRun({"renumber", path, path + ".cli", "--rooms", "2000000"}), false});
  return specs;
}

int Driver(int runs, const std::vector<int>& scales, std::string folder) {
  bool keep = !folder.empty();
  if (!keep) folder = (std::filesystem::temp_directory_path() / "tarnwick-speed-bench").string();
  std::filesystem::create_directories(folder);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::map<int, std::map<std::string, SFigure>> figures;
  std::vector<std::string> order;
  std::printf("Processor time (user + system) of a fresh process per measure, median of %d runs.\n", runs);
  for (int scale : scales) {
    std::string path = folder + "/smaug-" + std::to_string(scale) + ".are";
    SSample ignored;
    int generated = 0;
    if (!Spawn({self, "generate", std::to_string(scale), path}, false, ignored, generated) || generated != 0)
      return Fail("cannot generate the world");
    double fileMb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::vector<SMeasureSpec> specs = Measures(self, TARNWICK_CLI, path);
    std::map<std::string, std::vector<SSample>> samples;
    for (int run = 0; run < runs; ++run) {
      for (const SMeasureSpec& spec : specs) {
        SSample sample;
        int status = 0;
        if (!Spawn(spec.argv, spec.phaseTime, sample, status, spec.locale) || status > spec.worstStatus)
          return Fail(spec.name + " failed at scale " + std::to_string(scale));
        samples[spec.name].push_back(sample);
      }
    }
    std::printf("\nscale %d: %d rooms, %.1f MB\n", scale, 10000 * scale, fileMb);
    std::printf("%-13s %9s %8s %10s %9s %7s\n", "measure", "cpu s", "x wc C", "x wc UTF-8", "peak MB", "x file");
    order.clear();
    for (const SMeasureSpec& spec : specs) {
      std::vector<double> cpu, peak;
      for (const SSample& sample : samples[spec.name]) {
        cpu.push_back(sample.cpu);
        peak.push_back(sample.peakMb);
      }
      figures[scale][spec.name] = {Median(cpu), Median(peak)};
      order.push_back(spec.name);
    }
    double wcC = figures[scale][kWordCountC].cpu;
    double wcUtf8 = figures[scale][kWordCountUtf8].cpu;
    for (const std::string& name : order) {
      const SFigure& figure = figures[scale][name];
      std::printf("%-13s %9.3f %8.2f %10.2f %9.1f %7.2f\n", name.c_str(), figure.cpu, wcC > 0 ? figure.cpu / wcC : 0.0,
                  wcUtf8 > 0 ? figure.cpu / wcUtf8 : 0.0, figure.peakMb, figure.peakMb / fileMb);
    }
    std::fflush(stdout);
    if (!keep) {
      for (const char* suffix : {"", ".saved", ".cli"}) std::filesystem::remove(path + suffix);
    }
  }
  if (scales.size() == 2) {
    std::printf("\ngrowth from scale %d to %d (processor time)\n", scales[0], scales[1]);
    for (const std::string& name : order) {
      double before = figures[scales[0]][name].cpu;
      std::printf("%-13s %6.2fx\n", name.c_str(), before > 0 ? figures[scales[1]][name].cpu / before : 0.0);
    }
  }
  if (!keep) std::filesystem::remove(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "phase") return PhaseMode(args[1], args[2]);
  if (args.size() == 3 && args[0] == "generate") return GenerateWorld(std::max(1, std::atoi(args[1].c_str())), args[2]);
  const char* usage = "usage: speed_targets_bench [--runs N] [--scales A,B] [--keep DIR]";
  int runs = 5;
  std::vector<int> scales = {1, 5};
  std::string keep;
  if (args.size() % 2 != 0) return Fail(usage);
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--runs") runs = std::max(1, std::atoi(args[i + 1].c_str()));
    else if (args[i] == "--keep") keep = args[i + 1];
    else if (args[i] == "--scales") {
      scales.clear();
      for (size_t at = 0; at < args[i + 1].size();) {
        size_t comma = args[i + 1].find(',', at);
        if (comma == std::string::npos) comma = args[i + 1].size();
        scales.push_back(std::max(1, std::atoi(args[i + 1].substr(at, comma - at).c_str())));
        at = comma + 1;
      }
    } else return Fail(usage);
  }
  return Driver(runs, scales, keep);
}
