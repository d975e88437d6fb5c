// The program as a parent starts it, in a window (under `make bench`, on a virtual X server),
// beside a minimal Godot 3 project (bench/godot_minimal: an empty 2D scene on GLES2) started the
// same way, where Godot 3 is installed (scripts/install-bench-deps.sh):
//
// - LaunchToFirstFrame: from starting the process to its first frame with art shown on the window
//   (the program says so on its log; Godot's project prints it after its first frame is drawn).
//   Goal: at most a quarter of Godot's time.
// - PeakMemory: the peak resident memory of the program touring the whole book, a short while in
//   every scene of the main timeline (its VmHWM, read while it runs), beside Godot's project
//   shown for a few seconds. Goal: at most 0.4 of Godot's. Beside it, what each held at its
//   highest reading: anonymous memory and mapped files (under llvmpipe, mostly LLVM's code).
// - PeakMemoryBySize: the same tour in a phone's, a tablet's and a large tablet's window (0.64,
//   2.43 and 5.60 million pixels, each on a virtual X server of its own sized for it), drawn as
//   the program chooses and with OpenGL. Goal: at most 150 MB, the large tablet's included.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/content_loader.hpp"
#include "sdl_goals.hpp"

extern char** environ;

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstFrame = "first frame";  // both say "first frame ... shown"
constexpr int kLaunches = 5;
constexpr int kSampleEveryMs = 20;  // how often the child's peak memory is read

struct Run {
  double first_frame_ms = -1;  // from the spawn to the line that says so, or -1
  double peak_mb = 0;
  // What the resident memory was made of when it was at its highest among the readings:
  // anonymous memory (the heap, textures, rasters, sounds) and mapped files (code, fonts).
  double anon_at_peak_mb = 0, files_at_peak_mb = 0;
  int status = -1;
};

// The resident memory of a running process, in MB, as its status says.
struct Resident {
  double peak = 0;  // VmHWM: the most it has held so far
  double now = 0, anon = 0, files = 0;
};

// Of the running process `pid`: its own, since the rusage of a spawned child also counts the
// memory of the parent it was spawned from. All 0 once it has gone.
Resident resident_mb(pid_t pid) {
  Resident r;
  const std::pair<const char*, double*> fields[] = {
      {"VmHWM:", &r.peak}, {"VmRSS:", &r.now}, {"RssAnon:", &r.anon}, {"RssFile:", &r.files}};
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    for (const auto& [name, value] : fields)
      if (line.rfind(name, 0) == 0)
        *value = std::stod(line.substr(std::string(name).size())) / 1024;
  return r;
}

// Runs `args`, timing the first line of its output (stdout or stderr) that holds kFirstFrame.
Run run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  Run run;
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned == 0) {
    std::string seen;
    double highest_now = 0;
    char buf[512];
    for (;;) {
      pollfd ready{out[0], POLLIN, 0};
      if (poll(&ready, 1, kSampleEveryMs) > 0) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (run.first_frame_ms < 0 && seen.find(kFirstFrame) != std::string::npos)
          run.first_frame_ms =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                  .count();
      }
      const Resident r = resident_mb(pid);
      run.peak_mb = std::max(run.peak_mb, r.peak);
      if (r.now > highest_now) {
        highest_now = r.now;
        run.anon_at_peak_mb = r.anon;
        run.files_at_peak_mb = r.files;
      }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(out[0]);
  return run;
}

// The program on `script`, with a data folder of its own; `env` (NAME=VALUE) over the bench's
// own environment.
Run run_book(const std::string& script, const std::vector<std::string>& env = {}) {
  const fs::path dir = fs::temp_directory_path() / ("selvora-launch-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "run.scenario") << script;
  // env(1) runs the program in its own process, whose memory is then read.
  std::vector<std::string> args = {"env"};
  args.insert(args.end(), env.begin(), env.end());
  args.insert(args.end(), {SELVORA_APP, "--script", (dir / "run.scenario").string(), "--data-dir",
                           (dir / "data").string()});
  const Run r = run(args);
  fs::remove_all(dir);
  return r;
}

// Godot's minimal project shown for `seconds`; nothing where Godot 3 is not installed.
std::optional<Run> run_godot(double seconds) {
  const Run r = run({"godot3", "--video-driver", "GLES2", "--path", SELVORA_GODOT_PROJECT,
                     "--seconds=" + std::to_string(seconds)});
  if (r.status != 0 || r.first_frame_ms < 0) return std::nullopt;
  return r;
}

constexpr const char* kNoGodot = "no Godot 3 (scripts/install-bench-deps.sh): absolute figure";

void BM_LaunchToFirstFrame(benchmark::State& state) {
  double ours = 0, godot = 0;
  bool godot_ran = true;
  for (auto _ : state) {
    for (int i = 0; i < kLaunches; ++i) {
      const Run r = run_book("start\n");
      if (r.status != 0 || r.first_frame_ms < 0) {
        state.SkipWithError("the program did not show a frame (is there a display?)");
        return;
      }
      ours += r.first_frame_ms / kLaunches;
      const std::optional<Run> g = godot_ran ? run_godot(0.5) : std::nullopt;
      godot_ran = g.has_value();
      if (g) godot += g->first_frame_ms / kLaunches;
    }
    state.SetIterationTime(ours / 1000);
  }
  state.counters["ms"] = ours;
  if (!godot_ran) {
    report_goal("launch to first frame with art", ours, "ms", Aim::at_most, 0, kNoGodot);
    return;
  }
  state.counters["godot_ms"] = godot;
  report_goal("launch to first frame with art / Godot 3's", ours / godot, "", Aim::at_most, 0.25,
              std::to_string(std::lround(ours)) + " ms against " +
                  std::to_string(std::lround(godot)) + " ms");
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Every scene of the main timeline for `ms_per_scene`, after the cover's first seconds, on the
// screen `device` (WxH@DPI).
std::string whole_book_tour(int ms_per_scene, const std::string& device = "768x1024@132") {
  Library library;
  load_content(SELVORA_CONTENT_DIR, library);
  std::string script = "device " + device + "\nstart\nwait 3000\n";
  for (const SceneDef& scene : library.symbols["main"].scenes)
    script += "goto " + scene.name + "\nwait " + std::to_string(ms_per_scene) + "\n";
  return script;
}

void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const Run r = run_book(whole_book_tour(600));
    if (r.status != 0) {
      state.SkipWithError("the program did not play its tour (is there a display?)");
      return;
    }
    state.counters["peak_MB"] = r.peak_mb;
    state.counters["anon_MB"] = r.anon_at_peak_mb;
    state.counters["files_MB"] = r.files_at_peak_mb;
    const std::optional<Run> g = run_godot(3);
    if (!g) {
      report_goal("peak memory of a whole-book tour", r.peak_mb, "MB", Aim::at_most, 0, kNoGodot);
      continue;
    }
    state.counters["godot_MB"] = g->peak_mb;
    state.counters["godot_anon_MB"] = g->anon_at_peak_mb;
    state.counters["godot_files_MB"] = g->files_at_peak_mb;
    report_goal("peak memory of a whole-book tour / Godot 3's", r.peak_mb / g->peak_mb, "",
                Aim::at_most, 0.4,
                std::to_string(std::lround(r.peak_mb)) + " MB against " +
                    std::to_string(std::lround(g->peak_mb)) + " MB");
  }
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A virtual X server of its own, `width` x `height` pixels, while this lasts.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) return;
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", std::to_string(ready[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    close(ready[1]);
    // Xvfb writes its display's number once it takes clients.
    char c = 0;
    while (pid_ && read(ready[0], &c, 1) == 1 && c != '\n') number_ += c;
    close(ready[0]);
  }
  ~VirtualScreen() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  /// Its DISPLAY, or empty when it did not start.
  std::string display() const { return number_.empty() ? "" : ":" + number_; }

 private:
  pid_t pid_ = 0;
  std::string number_;
};

constexpr double kMostMemoryMb = 150;

void BM_PeakMemoryBySize(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool opengl = state.range(2) != 0;
  // The window takes nine tenths of the screen: a screen a ninth larger gives it these pixels.
  const VirtualScreen screen(width * 10 / 9 + 2, height * 10 / 9 + 2);
  if (screen.display().empty()) {
    state.SkipWithError("no Xvfb (scripts/install-deps.sh)");
    return;
  }
  std::vector<std::string> env = {"DISPLAY=" + screen.display(), "SDL_AUDIODRIVER=dummy"};
  if (opengl) env.push_back("SDL_RENDER_DRIVER=opengl");
  const std::string window = std::to_string(width) + "x" + std::to_string(height) + " window, " +
                             (opengl ? "OpenGL" : "as the program chooses");
  state.SetLabel(window);
  for (auto _ : state) {
    const Run r = run_book(
        whole_book_tour(600, std::to_string(width) + "x" + std::to_string(height) + "@264"), env);
    if (r.status != 0) {
      state.SkipWithError("the program did not play its tour");
      return;
    }
    state.counters["peak_MB"] = r.peak_mb;
    state.counters["anon_MB"] = r.anon_at_peak_mb;
    state.counters["files_MB"] = r.files_at_peak_mb;
    report_goal("peak memory of a whole-book tour, " + window, r.peak_mb, "MB", Aim::at_most,
                kMostMemoryMb,
                "anonymous " + std::to_string(std::lround(r.anon_at_peak_mb)) + " MB, files " +
                    std::to_string(std::lround(r.files_at_peak_mb)) + " MB at the highest reading");
  }
}
BENCHMARK(BM_PeakMemoryBySize)
    ->Apply(on_every_window_size)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
