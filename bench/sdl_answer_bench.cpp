// Touch to answer, in the device's own loop and window: from a finger's event (the left mouse
// button and its moves, pushed as SDL events from a thread of their own, at times that fall at
// every phase of the frame) to the first frame the window shows that answers it. Goal: at most
// 2 frames of 60 per second (33.3 ms) at the median, 4 (66.7 ms) at the worst, and no frame of
// logic dropped (the real time the book's clock was made to stand still through: 0 ms).
//
// - phone credits, a drag: each move of a slow drag on the phone credits (60 frames per second),
//   answered when the text shown has followed it.
// - phone credits, the gate: a tap on the gate's exit button, answered when its fade begins.
// - tablet credits, a swipe: a swipe up on the first page, down on the second (60 frames per
//   second), answered when the page is shown leaving.
// - owls, a tap: a tap on a sleeping owl in the owls' scene (the story scene that draws the most
//   pieces of art), answered when it is shown waking.
//
// Each runs on SDL's software renderer and on OpenGL (SDL_RENDER_DRIVER), on all cores and pinned
// to cores 0 and 1 (as `taskset -c 0,1` would: every thread of the process, and those it starts).

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "book/book.hpp"
#include "book/places_ahead.hpp"
#include "core/root_state.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "runtime/clip.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/stage.hpp"
#include "scenes/owls/owl_clips.hpp"
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kMedianGoalMs = 2 * kFrameMs;
constexpr double kWorstGoalMs = 4 * kFrameMs;
constexpr int kSettleMs = 1500;  // after the page is first shown
// A drag's moves come faster than its answers may: the answer to one may come after the next.
constexpr auto kHeardWithinMs = std::chrono::milliseconds(200);

// What the window showed, as the loop's frames are shown: when, and the watched value.
struct Shown {
  Clock::time_point at;
  double value;
};

// What a finger thread reads of the window: the latest shown frame's value and where to touch.
class Window {
 public:
  void shown(const Shown& s, std::optional<Point> target) {
    const std::lock_guard lock(mutex_);
    frames_.push_back(s);
    target_ = target;
  }
  std::optional<Point> target() const {
    const std::lock_guard lock(mutex_);
    return target_;
  }
  std::optional<Shown> latest() const {
    const std::lock_guard lock(mutex_);
    if (frames_.empty()) return std::nullopt;
    return frames_.back();
  }
  std::vector<Shown> frames() const {
    const std::lock_guard lock(mutex_);
    return frames_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Shown> frames_;
  std::optional<Point> target_;
};

// The main timeline's frames of the pages touched.
constexpr int kPhoneGateFrame = 579;
constexpr int kTabletPage1 = 426, kTabletPage2 = 450;

// A touch measured: when its event was pushed, and the value the window showed then.
struct Touch {
  Clock::time_point at;
  double before;
};

void push_mouse(Uint32 type, Point p) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
  }
  SDL_PushEvent(&e);
}

void sleep_ms(double ms) {
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(ms * 1000)));
}

// Pushes `type` at `p` and notes it as a touch to be answered.
void measured(Uint32 type, Point p, const Window& w, std::vector<Touch>& touches) {
  const std::optional<Shown> now = w.latest();
  touches.push_back({Clock::now(), now ? now->value : NAN});
  push_mouse(type, p);
}

// A page of the book, the finger's gestures on it and what shows their answer.
struct Page {
  const char* name;
  std::string script;
  std::function<double(const Stage&)> watched;  // NaN while the page is not shown
  // In design units: where the finger touches next, if anywhere now.
  std::function<std::optional<Point>(const Stage&)> target;
  // Plays the finger's gestures until `done`; each measured event is noted.
  std::function<void(const Window&, std::vector<Touch>&, const std::atomic<bool>& done)> finger;
};

double clip_y(const Stage& s, const char* path) {
  const Clip* c = s.find(path);
  return c ? c->y() : NAN;
}

// Slow drags up and down the window's middle: a move of 8 pixels every 50 ms (no fling).
void drag_finger(const Window& w, std::vector<Touch>& touches, const std::atomic<bool>& done) {
  const std::optional<Point> middle = w.target();
  if (!middle) return;
  for (int drag = 0; drag < 6 && !done; ++drag) {
    const double step = drag % 2 ? 8 : -8;
    Point p = *middle;
    p.y -= 4 * step;
    push_mouse(SDL_MOUSEBUTTONDOWN, p);
    sleep_ms(50 + drag * 3);
    for (int move = 0; move < 8 && !done; ++move) {
      p.y += step;
      measured(SDL_MOUSEMOTION, p, w, touches);
      sleep_ms(50 + move % 5);
    }
    push_mouse(SDL_MOUSEBUTTONUP, p);
    sleep_ms(300);
  }
}

// Taps whatever the page names, when it names something; `answered` (the press or the release)
// is the event measured.
auto tap_finger(Uint32 answered) {
  return [answered](const Window& w, std::vector<Touch>& touches, const std::atomic<bool>& done) {
    for (int tap = 0; tap < 12 && !done; ++tap) {
      for (int waited = 0; waited < 4000 && !done && !w.target(); waited += 10) sleep_ms(10);
      sleep_ms(150 + 23 * (tap % 7));  // at every phase of the frame
      const std::optional<Point> at = w.target();
      if (done || !at) continue;
      if (answered == SDL_MOUSEBUTTONDOWN)
        measured(SDL_MOUSEBUTTONDOWN, *at, w, touches);
      else
        push_mouse(SDL_MOUSEBUTTONDOWN, *at);
      sleep_ms(40);
      if (answered == SDL_MOUSEBUTTONUP)
        measured(SDL_MOUSEBUTTONUP, *at, w, touches);
      else
        push_mouse(SDL_MOUSEBUTTONUP, *at);
      sleep_ms(400);
    }
  };
}

// Quick swipes, up on the first tablet credits page and down on the second, each once the page
// stands; the answer is to the release, where a swipe is told.
void swipe_finger(const Window& w, std::vector<Touch>& touches, const std::atomic<bool>& done) {
  for (int swipe = 0; swipe < 12 && !done; ++swipe) {
    for (int waited = 0; waited < 4000 && !done && !w.target(); waited += 10) sleep_ms(10);
    sleep_ms(150 + 23 * (swipe % 7));  // at every phase of the frame
    const std::optional<Point> at = w.target();
    const std::optional<Shown> page = w.latest();
    if (done || !at || !page) continue;
    const double step = page->value == kTabletPage1 ? -40 : 40;
    Point p = *at;
    push_mouse(SDL_MOUSEBUTTONDOWN, p);
    for (int move = 0; move < 4; ++move) {
      sleep_ms(20);
      p.y += step;
      push_mouse(SDL_MOUSEMOTION, p);
    }
    sleep_ms(20);
    measured(SDL_MOUSEBUTTONUP, p, w, touches);
    sleep_ms(300);
  }
}

std::optional<Point> centre(const Stage& s, const char* path) {
  const Clip* c = s.find(path);
  if (!c) return std::nullopt;
  const Rect r = s.bounds(*c);
  if (r.w <= 0) return std::nullopt;
  return Point{r.x + r.w / 2, r.y + r.h / 2};
}

constexpr int kOwlsAsleep = 27;
const char* const kOwls[] = {"s10.CiveADorme1", "s10.CiveBDorme1", "s10.CiveCDorme1"};

bool woken(const Clip& owl) {
  const std::optional<int> waking = owl.symbol().label_frame(kWakingLabel, 1, owl.symbol().frames);
  return waking && owl.current_frame() >= *waking;
}

std::vector<Page> pages() {
  std::string gate = "device 640x1136@326\nstart\ngoto Copertina 574\nwait 600\n";
  for (int i = 0; i < 12; ++i) gate += "tap btn_iphone_credits\nwait 1600\n";
  std::string owls = "start\nset field flagAggiustamentoTablet true\n";
  for (int i = 0; i < 5; ++i) owls += "goto 10_CIVETTE\nwait 3500\n";
  return {
      {"phone credits, a drag",
       "device 640x1136@326\nstart\ngoto Copertina 574\nwait 600\ndown 384 800\nup 384 800\n"
       "wait 9000\n",
       [](const Stage& s) { return clip_y(s, "mc_credits_iphone"); },
       [](const Stage& s) {
         return s.find("mc_credits_iphone") ? std::optional(Point{384, 600}) : std::nullopt;
       },
       drag_finger},
      {"phone credits, the gate", gate,
       [](const Stage& s) {
         const Clip* exit = s.find("exit_button");
         return exit ? static_cast<double>(exit->current_frame()) : NAN;
       },
       [](const Stage& s) -> std::optional<Point> {
         const Clip* exit = s.find("exit_button");
         // Shown, faded in and standing.
         if (!exit || exit->playing() || s.main().current_frame() != kPhoneGateFrame)
           return std::nullopt;
         return centre(s, "exit_button");
       },
       tap_finger(SDL_MOUSEBUTTONUP)},
      {"tablet credits, a swipe", "device 768x1024@132\nstart\ngoto Copertina 405\nwait 14000\n",
       [](const Stage& s) { return static_cast<double>(s.main().current_frame()); },
       [](const Stage& s) -> std::optional<Point> {
         const int frame = s.main().current_frame();
         if (s.main().playing() || (frame != kTabletPage1 && frame != kTabletPage2))
           return std::nullopt;
         return Point{384, 512};
       },
       swipe_finger},
      {"owls, a tap", owls,
       [](const Stage& s) {
         double n = 0;
         for (const char* path : kOwls)
           if (const Clip* owl = s.find(path)) n += woken(*owl);
         return n;
       },
       [](const Stage& s) -> std::optional<Point> {
         // Resting asleep: the owls hear touches.
         const Clip* scene = s.find("s10");
         if (!scene || scene->current_frame() != kOwlsAsleep) return std::nullopt;
         for (const char* path : kOwls)
           if (const Clip* owl = s.find(path); owl && !woken(*owl)) return centre(s, path);
         return std::nullopt;
       },
       tap_finger(SDL_MOUSEBUTTONDOWN)},
  };
}

// Every thread of this process on the CPUs of `set`, and those they start.
void pin_process(const cpu_set_t& set) {
  for (const auto& task : fs::directory_iterator("/proc/self/task"))
    sched_setaffinity(std::stoi(task.path().filename()), sizeof set, &set);
}

struct Answers {
  std::vector<double> ms;
  int unanswered = 0;
  double stalled_ms = 0;
  std::string renderer;
};

// For each touch, the first frame shown after it whose value differs from what was shown then;
// one that came only after the next touch answers that one (a touch the page did not hear).
void answer(const std::vector<Touch>& touches, const std::vector<Shown>& frames, Answers& out) {
  for (size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    const auto shown = std::find_if(frames.begin(), frames.end(), [&](const Shown& f) {
      return f.at > t.at && f.value != t.before && !std::isnan(f.value);
    });
    const bool heard = shown != frames.end() && !std::isnan(t.before) &&
                       (i + 1 == touches.size() || shown->at < touches[i + 1].at + kHeardWithinMs);
    if (heard)
      out.ms.push_back(Ms(shown->at - t.at).count());
    else
      ++out.unanswered;
  }
}

std::optional<Answers> play(const Page& page, const Library& library, const Behaviours& behaviours,
                            const fs::path& data) {
  std::vector<Command> script;
  std::string error;
  if (!parse_script(page.script, script, error)) return std::nullopt;
  Window window;
  sdl::DeviceReport report;
  std::atomic<bool> ready = false;
  report.shown = [&](const Stage& s, int width, int height) {
    const double value = page.watched(s);
    std::optional<Point> target = page.target(s);
    if (target) target = sdl::design_to_screen(width, height, s.align()).apply(*target);
    window.shown({Clock::now(), value}, target);
    if (!std::isnan(value)) ready = true;
  };
  std::atomic<bool> done = false;
  std::vector<Touch> touches;
  std::thread finger([&] {
    while (!ready && !done) sleep_ms(10);
    sleep_ms(kSettleMs);
    if (!done) page.finger(window, touches, done);
  });
  sdl::DeviceRun run{library,
                     behaviours,
                     [](Stage&) { return std::make_unique<RootState>(); },
                     SELVORA_CONTENT_DIR,
                     data.string(),
                     script,
                     true,
                     nullptr};
  run.places_ahead = places_ahead;
  const int status = sdl::run_on_device(run, &report);
  done = true;
  finger.join();
  if (status != 0) return std::nullopt;
  Answers out;
  answer(touches, window.frames(), out);
  out.stalled_ms = report.stalled_ms;
  out.renderer = report.renderer;
  return out;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? NAN : v[v.size() / 2];
}

void BM_TouchToAnswer(benchmark::State& state, const char* renderer, bool pinned) {
  Library library;
  Behaviours behaviours;
  if (const auto errors = load_book(SELVORA_CONTENT_DIR, library, behaviours); !errors.empty()) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  const char* was = std::getenv("SDL_RENDER_DRIVER");
  const std::string before = was ? was : "";
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  cpu_set_t all, two;
  sched_getaffinity(0, sizeof all, &all);
  CPU_ZERO(&two);
  CPU_SET(0, &two);
  CPU_SET(1, &two);
  if (pinned) pin_process(two);
  const fs::path data = fs::temp_directory_path() / ("selvora-answer-" + std::to_string(getpid()));
  const std::string where = std::string(renderer) + (pinned ? ", cores 0-1" : ", all cores");
  double stalled = 0;
  for (auto _ : state) {
    for (const Page& page : pages()) {
      const std::optional<Answers> a = play(page, library, behaviours, data);
      fs::remove_all(data);
      if (!a) {
        state.SkipWithError("no window (is there a display?)");
        break;
      }
      stalled += a->stalled_ms;
      const std::string figure = std::string("touch to answer: ") + page.name;
      const std::string note =
          where + ", " + std::to_string(a->ms.size()) + " touches" +
          (a->unanswered ? ", " + std::to_string(a->unanswered) + " UNANSWERED" : "");
      report_goal(figure + " (median)", median(a->ms), "ms", Aim::at_most, kMedianGoalMs, note);
      report_goal(figure + " (worst)",
                  a->ms.empty() ? NAN : *std::max_element(a->ms.begin(), a->ms.end()), "ms",
                  Aim::at_most, kWorstGoalMs, note);
      state.counters[std::string(page.name)] = median(a->ms);
    }
  }
  report_goal("touch to answer: book time stood still", stalled, "ms", Aim::at_most, 0,
              where + ": frames of logic dropped");
  if (pinned) pin_process(all);
  if (was)
    setenv("SDL_RENDER_DRIVER", before.c_str(), 1);
  else
    unsetenv("SDL_RENDER_DRIVER");
}
BENCHMARK_CAPTURE(BM_TouchToAnswer, software, "software", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TouchToAnswer, opengl, "opengl", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TouchToAnswer, software_two_cores, "software", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TouchToAnswer, opengl_two_cores, "opengl", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
