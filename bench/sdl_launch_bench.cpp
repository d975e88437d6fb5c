// The program as a parent starts it, in a window (under `make bench`, on a virtual X server):
//
// - LaunchToFirstFrame: from starting the process to its first frame shown on the window (the
//   program says so on its log); the aim is at most 300 ms.
// - PeakMemory: the peak resident memory of the program playing the cover, the tree and the
//   koala scenes for a few seconds each (getrusage of the finished child); the aim is at most
//   150 MB.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;

struct Run {
  double first_frame_ms = -1;  // from the spawn to the log line, or -1
  int status = -1;
};

// Runs the program on `script` (and a data folder of its own), timing its first frame.
Run run_app(const std::string& script) {
  const fs::path dir = fs::temp_directory_path() / ("selvora-launch-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "run.scenario") << script;
  const std::string script_path = (dir / "run.scenario").string(), data = (dir / "data").string();
  std::vector<std::string> args{SELVORA_APP, "--script", script_path, "--data-dir", data};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int err[2];
  Run run;
  if (pipe(err) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  if (spawned == 0) {
    std::string seen;
    char buf[512];
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) {
      seen.append(buf, static_cast<size_t>(n));
      if (run.first_frame_ms < 0 && seen.find("first frame shown") != std::string::npos)
        run.first_frame_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(err[0]);
  fs::remove_all(dir);
  return run;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = run_app("start\n");
    if (run.status != 0 || run.first_frame_ms < 0) {
      state.SkipWithError("the program did not show a frame (is there a display?)");
      return;
    }
    state.SetIterationTime(run.first_frame_ms / 1000);
  }
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = run_app(
        "device 768x1024@132\nstart\nwait 3000\ngoto 00_SELVORA\nwait 3000\ngoto 01_KOALA\n"
        "wait 3000\ngoto 01b_KOALA_2\nwait 3000\ngoto 02_KOALA bis\nwait 3000\n");
    if (run.status != 0) {
      state.SkipWithError("the program did not play its tour (is there a display?)");
      return;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
