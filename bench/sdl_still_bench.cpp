// A still screen costs nothing: frames drawn while nothing moves (the aim is 0).
//
// - StillWindow: the device's own loop in a window on a stage whose only frame never changes,
//   with a sound device open (choose_audio_driver): the frames drawn in the 5 s after the window
//   has settled (its first frame, and the one its first expose asks for, come before), the share
//   of one core the process used ("cpu"), how often the loop woke in those 5 s, and how often
//   any thread of the process woke (the audio device's among them); the aim: at most once a
//   second.
// - StillTreeWindow: the same for the real book's tree scene left alone: its loop wakes only for
//   the tree's timers, and none falls due in those 5 s.
// - UntouchedTreeScene: the real book's tree scene for 5 s left alone, on the virtual clock:
//   what it draws is what its art does by itself (the crown's sway and the like).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "book/book.hpp"
#include "book/places_ahead.hpp"
#include "core/root_state.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "runtime/content_loader.hpp"
#include "sdl_audio_driver.hpp"
#include "sdl_book.hpp"
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kSettledMs = 1000;

// The settled seconds in which the process's wake-ups are counted, from the run's start.
constexpr auto kCountFrom = std::chrono::milliseconds(1500);
constexpr auto kCountFor = std::chrono::milliseconds(4000);

// The times any thread of this process gave up the processor to wait: its wake-ups.
long context_switches() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_nvcsw;
}

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Of the times `ms` in a run of `run_ms`, those after the window settled and before the script's
// end (where the loop wakes to close the window), per second.
double settled_per_second(const std::vector<double>& ms, double run_ms) {
  const auto settled = std::count_if(ms.begin(), ms.end(),
                                     [run_ms](double t) { return t > kSettledMs && t < run_ms; });
  return static_cast<double>(settled) / ((run_ms - kSettledMs) / 1000);
}

void BM_StillWindow(benchmark::State& state) {
  const fs::path content =
      fs::temp_directory_path() / ("selvora-still-" + std::to_string(getpid()));
  fs::create_directories(content / "art");
  fs::create_directories(content / "sounds");
  std::ofstream(content / "art" / "meadow.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 768 1024">)"
         R"(<rect width="768" height="1024" fill="#6cbf3f"/></svg>)";
  std::ofstream(content / "sounds" / "sounds.json") << "{}";
  Library library;
  parse_timelines(R"({"symbols": {"main": {"frames": 1, "children": [
      {"name": "meadow", "symbol": "meadow", "from": 1, "to": 1}]},
    "meadow": {"frames": 1, "art": "meadow.svg"}}})",
                  "still.json", library);
  library.symbols["meadow"].art_box = {0, 0, 768, 1024};
  Behaviours behaviours;
  std::vector<Command> script;
  std::string error;
  parse_script("wait 6000\n", script, error);
  const std::string driver = choose_audio_driver();
  sdl::DeviceReport report;
  for (auto _ : state) {
    const double cpu = cpu_seconds();
    sdl::DeviceRun run{library, behaviours, nullptr, content, (content / "data").string(),
                       script,  true,       nullptr};
    double process_wakeups = 0;
    std::thread count([&process_wakeups] {
      std::this_thread::sleep_for(kCountFrom);
      const long from = context_switches();
      std::this_thread::sleep_for(kCountFor);
      // Less this thread's own wake-up.
      process_wakeups = static_cast<double>(context_switches() - from - 1) /
                        std::chrono::duration<double>(kCountFor).count();
    });
    const int status = sdl::run_on_device(run, &report);
    count.join();
    if (status != 0) {
      state.SkipWithError("no window (is there a display?)");
      break;
    }
    state.counters["process_wakeups_per_s"] = process_wakeups;
    report_goal("still window, a sound device open: wake-ups/s", process_wakeups, "/s",
                Aim::at_most, 1, "every thread of the process, driver " + driver);
    state.counters["frames"] = static_cast<double>(
        std::count_if(report.frames_drawn_ms.begin(), report.frames_drawn_ms.end(),
                      [](double ms) { return ms > kSettledMs; }));
    state.counters["cpu"] = (cpu_seconds() - cpu) / 6;
    state.counters["wakeups_per_s"] = settled_per_second(report.wakeups_ms, 6000);
    state.SetLabel(report.renderer);
  }
  fs::remove_all(content);
}
BENCHMARK(BM_StillWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The real book's tree scene in the device's own loop, left alone: how often the loop wakes.
void BM_StillTreeWindow(benchmark::State& state) {
  Library library;
  Behaviours behaviours;
  if (const auto errors = load_book(SELVORA_CONTENT_DIR, library, behaviours); !errors.empty()) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  std::vector<Command> script;
  std::string error;
  parse_script("start\ngoto 00_SELVORA\nwait 6000\n", script, error);
  const fs::path data =
      fs::temp_directory_path() / ("selvora-still-tree-" + std::to_string(getpid()));
  sdl::DeviceReport report;
  for (auto _ : state) {
    sdl::DeviceRun run{library,
                       behaviours,
                       [](Stage&) { return std::make_unique<RootState>(); },
                       SELVORA_CONTENT_DIR,
                       data.string(),
                       script,
                       true,
                       nullptr};
    run.places_ahead = places_ahead;  // as the program does
    if (sdl::run_on_device(run, &report) != 0) {
      state.SkipWithError("no window (is there a display?)");
      break;
    }
  }
  fs::remove_all(data);
  const double per_second = settled_per_second(report.wakeups_ms, 6000);
  state.counters["wakeups_per_s"] = per_second;
  state.counters["frames"] = settled_per_second(report.frames_drawn_ms, 6000);
  report_goal("still tree: loop wake-ups per second", per_second, "/s", Aim::at_most, 0,
              "beyond its timers");
}
BENCHMARK(BM_StillTreeWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UntouchedTreeScene(benchmark::State& state) {
  static BookOnWindow b;
  if (!b.ok()) {
    state.SkipWithError(b.error().c_str());
    return;
  }
  for (auto _ : state) {
    if (!b.go_to("00_SELVORA")) {
      state.SkipWithError("the content has no scene 00_SELVORA");
      return;
    }
    Stage& s = b.stage();
    s.advance_to(s.clock().now() + 1000);  // the scene's entrance
    const uint64_t before = s.frames_drawn();
    // Frame by frame, each drawn if it moved, as a loop on time draws them.
    const double end = s.clock().now() + 5000;
    while (s.next_frame_ms() <= end) s.run_frames(1);
    state.counters["frames"] = static_cast<double>(s.frames_drawn() - before);
    state.counters["fps"] = s.frame_rate();
  }
}
BENCHMARK(BM_UntouchedTreeScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
