// Touch to sound, end to end, in the device's own loop: a window whose whole design area plays a
// sound when touched, and a finger (the left mouse button) put down on it as SDL events, every
// quarter second (the audio device stays awake) and every 1.2 s (it has rested, closed, since the
// last sound ended, and opens again for the touch). On the system's audio device; where there is
// none, on SDL's disk driver writing to /dev/null, which takes buffers at the pace a device would.
// Goal: at most 15 ms.
//
// What each figure counts: from SDL's timestamp on the touch event (its ticks, in whole ms, when
// it queued the event) through the loop handling it, the sound's start (and the device's opening
// again, after a rest) to the audio callback handing over the buffer that holds the sound's first
// sample, plus the one buffer the device is taken to hold ahead of it (256 frames, 5.3 ms). What
// it does not count: the X server's and SDL's delivery of the touch before SDL queued it, and any
// latency of the sound server or the hardware beyond that one buffer (none on the disk driver).

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/script/script.hpp"
#include "runtime/stage.hpp"
#include "sdl_audio_driver.hpp"
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSettleMs = 1500;

// The main timeline stops on its first frame; a touch on the pad plays the tone.
struct Pad : Behaviour {
  explicit Pad(Clip& c) : Behaviour(c) {
    on_frame(1, [this] {
      self().stop();
      if (Clip* pad = self().child("pad"))
        pad->on(Kind::touch_begin, "touch",
                [this](const Event&) { self().stage().sound().play("tone", 0, 0); });
    });
  }
};

void push_button(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 100;
  e.button.y = 100;
  SDL_PushEvent(&e);
}

void BM_TouchToSound(benchmark::State& state, int touches, int every_ms, const char* device) {
  const std::string driver = choose_audio_driver();
  const fs::path content =
      fs::temp_directory_path() / ("selvora-touch-" + std::to_string(getpid()));
  fs::create_directories(content / "art");
  fs::create_directories(content / "sounds");
  std::ofstream(content / "art" / "pad.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 768 1024">)"
         R"(<rect width="768" height="1024" fill="#6cbf3f"/></svg>)";
  const fs::path tone = fs::path(SELVORA_CONTENT_DIR) / "sounds" / "APPSELVORA_pulsantehome.ogg";
  std::ofstream(content / "sounds" / "sounds.json")
      << R"({"tone": {"file": ")" << tone.string() << R"(", "length_ms": 300}})";
  Library library;
  parse_timelines(R"({"symbols": {"main": {"frames": 1, "children": [
      {"name": "pad", "symbol": "pad", "from": 1, "to": 1}]},
    "pad": {"frames": 1, "art": "pad.svg"}}})",
                  "touch.json", library);
  library.symbols["pad"].art_box = {0, 0, 768, 1024};
  Behaviours behaviours;
  behaviours.add<Pad>("main");
  std::vector<Command> script;
  std::string error;
  parse_script("wait " + std::to_string(kSettleMs + (touches + 2) * every_ms) + "\n", script,
               error);
  sdl::DeviceReport report;
  for (auto _ : state) {
    std::atomic<bool> done = false;
    std::thread finger([&done, touches, every_ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
      for (int i = 0; i < touches && !done; ++i) {
        push_button(SDL_MOUSEBUTTONDOWN);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        push_button(SDL_MOUSEBUTTONUP);
        // Touches fall at every phase of the audio buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(every_ms - 40 + i % 7));
      }
    });
    sdl::DeviceRun run{library, behaviours, nullptr, content, (content / "data").string(),
                       script,  true,       nullptr};
    const int status = sdl::run_on_device(run, &report);
    done = true;
    finger.join();
    if (status != 0) {
      state.SkipWithError("no window (is there a display?)");
      break;
    }
  }
  fs::remove_all(content);
  std::vector<double>& ms = report.touch_to_sound_ms;
  if (ms.empty()) {
    state.SkipWithError("no touch was heard (no audio at all?)");
    return;
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2], worst = ms.back();
  state.counters["median_ms"] = median;
  state.counters["worst_ms"] = worst;
  state.counters["touches"] = static_cast<double>(ms.size());
  state.SetLabel("driver " + driver);
  const std::string figure = std::string("touch to sound, ") + device;
  const std::string note = "event to buffer mixed + 1 queued; driver " + driver;
  report_goal(figure + " (median)", median, "ms", Aim::at_most, 15, note);
  report_goal(figure + " (worst)", worst, "ms", Aim::at_most, 15, note);
}
BENCHMARK_CAPTURE(BM_TouchToSound, device_awake, 24, 250, "device awake")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TouchToSound, device_rested, 12, 1200, "device rested")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
