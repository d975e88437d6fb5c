// Touch to sound, end to end, in the device's own loop: a window whose whole design area plays a
// sound when touched, and a finger (the left mouse button) put down on it every quarter second as
// SDL events. Each figure runs from the touch event's timestamp to the first sample of its sound
// leaving the mixer, plus what the audio device still holds queued ahead of it (one buffer). On the
// system's audio device; where there is none, on SDL's disk driver writing to /dev/null, which
// takes buffers at the pace a device would. Goal: at most 15 ms.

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
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kTouches = 24;
constexpr int kSettleMs = 1500;
constexpr int kTouchEveryMs = 250;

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

// Opens the system's audio device once to see whether there is one; SDL's disk driver if not.
std::string choose_audio_driver() {
  if (std::getenv("SDL_AUDIODRIVER")) return std::getenv("SDL_AUDIODRIVER");
  {
    const sdl::SdlMixer probe{sdl::SoundBank{}};
    if (!probe.silent()) return SDL_GetCurrentAudioDriver();
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  return "disk";
}

void BM_TouchToSound(benchmark::State& state) {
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
  parse_script("wait " + std::to_string(kSettleMs + (kTouches + 2) * kTouchEveryMs) + "\n", script,
               error);
  sdl::DeviceReport report;
  for (auto _ : state) {
    std::atomic<bool> done = false;
    std::thread finger([&done] {
      std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
      for (int i = 0; i < kTouches && !done; ++i) {
        push_button(SDL_MOUSEBUTTONDOWN);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        push_button(SDL_MOUSEBUTTONUP);
        // Touches fall at every phase of the audio buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(kTouchEveryMs - 40 + i % 7));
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
  report_goal("touch to sound, end to end (median)", median, "ms", Aim::at_most, 15,
              "driver " + driver);
  report_goal("touch to sound, end to end (worst)", worst, "ms", Aim::at_most, 15,
              "driver " + driver);
}
BENCHMARK(BM_TouchToSound)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
