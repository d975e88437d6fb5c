// The book in a web page: the canvas is SDL's window, the browser's animation frames drive the
// loop, the art comes rasterized ahead (png_art.hpp), the sounds are the desktop's mixer on the
// browser's audio (decoded after the first picture; the page resumes its audio on the first
// touch, as browsers ask) and the stores live in the browser's IndexedDB (mounted at /stores by
// page/selvora_page.js, synced after each save).

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "book/book.hpp"
#include "core/root_state.hpp"
#include "platform/browser/browser_renderer.hpp"
#include "platform/browser/browser_web.hpp"
#include "platform/browser/png_art.hpp"
#include "platform/sdl/arriving_mixer.hpp"
#include "platform/sdl/device_facts.hpp"
#include "platform/sdl/device_input.hpp"
#include "platform/sdl/device_log.hpp"
#include "platform/sdl/reported_sound.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/sdl_outside.hpp"
#include "platform/sdl/sound_bank.hpp"
#include "platform/sdl/stage_input.hpp"
#include "runtime/clock.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora::browser {

namespace {

constexpr const char* kContent = "/content";
constexpr const char* kStores = "/stores";
// A frame this late is the page having been hidden (the browser stops its animation frames):
// the book's clock stands still through it instead of racing through every frame it missed.
constexpr double kStallMs = 2000;
constexpr double kStandardGravity = 9.80665;

EM_JS(void, show_scene, (const char* name), { document.body.dataset.scene = UTF8ToString(name); });

// Each turn of the loop: the book's clock, which the page's tests wait on (tests/web/), and how
// long the turn took and how many pieces of art it drew, for the page's bench where it asks.
EM_JS(void, note_turn, (double book_ms, double ms, double pieces), {
  Module.selvoraBookMs = book_ms;
  if (window.selvoraTurns) window.selvoraTurns.push([ ms, pieces, document.body.dataset.scene ]);
});

// What the book does, as the page hears it: log lines to the console, the scene on show as the
// page's data-scene (what a test of the page waits for), and each save makes the stores' folder
// go to IndexedDB once the frame is over.
class PageEvents final : public EventSink {
 public:
  void scene(int, const std::string& name) override { show_scene(name.c_str()); }
  void save(const std::string&, const std::string&) override { saved_ = true; }
  void log(const std::string& text) override { sdl::log_debug(text); }
  void open(const std::string& url) override { sdl::log_info("open " + url); }
  void sync_if_saved() {
    if (!saved_) return;
    saved_ = false;
    EM_ASM({ Module.selvoraSyncStores(); });
  }

 private:
  bool saved_ = false;
};

std::unique_ptr<Fields> fresh_root_state(Stage&) {
  return std::make_unique<RootState>();
}

// The folder of PNGs the page loaded: 2x on a screen of more than one pixel per design unit.
std::string art_folder() {
  const bool dense = EM_ASM_INT({ return Module.selvoraArtScale == 2 ? 1 : 0; });
  return std::string(kContent) + (dense ? "/art2x" : "/art1x");
}

class PageApp {
 public:
  PageApp(const Library& library, const Behaviours& behaviours, SDL_Window* window,
          SDL_Renderer* sdl)
      : window_(window),
        sdl_(sdl),
        art_(sdl, art_folder()),
        renderer_(sdl, art_),
        mixer_([] {
          auto sounds = sdl::load_sound_bank(std::string(kContent) + "/sounds/sounds.json");
          for (const auto& e : sounds.errors) sdl::log_warning("sound: " + e);
          return std::make_unique<sdl::SdlMixer>(std::move(sounds.bank));
        }),
        sound_(mixer_, events_),
        web_(events_, [this] { return stage_.align(); }),
        outside_(events_),
        stores_(kStores, events_),
        stage_(library, behaviours,
               Services{clock_, sound_, web_, outside_, stores_, events_, sdl::read_device_facts(0),
                        &renderer_}),
        stage_input_(stage_),
        input_(stage_input_) {
    fields_ = fresh_root_state(stage_);
    stage_.set_fields(fields_.get());
    stage_.random().seed(static_cast<uint64_t>(emscripten_get_now()) % (uint64_t{1} << 53));
    stage_.input().set_back_default([] {});  // a page is closed by its browser, not by the book
  }

  void start() {
    start_ticks_ = last_ticks_ = SDL_GetTicks64();
    stage_.start();
    stage_.draw(true);
  }

  // One of the browser's animation frames: the events since the last, each at the moment it
  // came (they wait for the frame together: a swipe's moves would otherwise all land at once),
  // then the book up to now.
  void turn() {
    const double began = emscripten_get_now();
    const std::uint64_t pieces = renderer_.pieces_drawn();
    take_stall();
    SDL_Event e;
    bool redraw = false;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redraw = true;
      catch_up(e.common.timestamp);
      input_.handle(e, geometry());
    }
    catch_up(last_ticks_);
    web_.pump();
    mixer_.mixer();  // made in the turn after the first picture's
    if (redraw) stage_.draw(true);
    events_.sync_if_saved();
    note_turn(clock_.now(), emscripten_get_now() - began,
              static_cast<double>(renderer_.pieces_drawn() - pieces));
  }

  void jolt(double x, double y, double z) {
    take_stall();
    catch_up(last_ticks_);
    stage_input_.accelerometer(x / kStandardGravity, y / kStandardGravity, z / kStandardGravity);
  }

 private:
  // The time since the last turn that the book's clock does not count: a gap as long as a page
  // hidden, or a frame waiting for art still on its way.
  void take_stall() {
    const Uint64 now = SDL_GetTicks64();
    if (now - last_ticks_ > kStallMs || art_.waiting())
      stalled_ms_ += static_cast<double>(now - last_ticks_);
    last_ticks_ = now;
  }

  // Plays the book up to the moment `ticks` of SDL's clock (never back); while a frame waits for
  // art, the clock stands still and the frame is drawn again until it has all its art.
  void catch_up(Uint64 ticks) {
    if (art_.waiting()) {
      stage_.draw(true);
      return;
    }
    const double t = static_cast<double>(ticks) - static_cast<double>(start_ticks_) - stalled_ms_;
    stage_.advance_to(std::max(t, clock_.now()));
  }

  sdl::WindowGeometry geometry() const {
    sdl::WindowGeometry g;
    SDL_GetWindowSize(window_, &g.window_width, &g.window_height);
    SDL_GetRendererOutputSize(sdl_, &g.pixel_width, &g.pixel_height);
    g.align = stage_.align();
    return g;
  }

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  Clock clock_;
  PageEvents events_;
  PngArt art_;
  BrowserRenderer renderer_;
  sdl::ArrivingMixer mixer_;
  sdl::ReportedSound sound_;
  BrowserWeb web_;
  sdl::SdlOutside outside_;
  Stores stores_;
  Stage stage_;
  std::unique_ptr<Fields> fields_;
  sdl::StageInput stage_input_;
  sdl::DeviceInput input_;
  Uint64 start_ticks_ = 0, last_ticks_ = 0;
  double stalled_ms_ = 0;
};

PageApp* page_app = nullptr;

}  // namespace

}  // namespace selvora::browser

using namespace selvora;

extern "C" {

// The device's motion, in m/s^2 with gravity, as the page's devicemotion events give it.
EMSCRIPTEN_KEEPALIVE void selvora_motion(double x, double y, double z) {
  if (browser::page_app) browser::page_app->jolt(x, y, z);
}

// The page hidden or shown again: the book's focus lost or back. Handled at once, since a hidden
// page gets no animation frames to take SDL's events in (and SDL's own visibility event is not
// a loss of focus).
EMSCRIPTEN_KEEPALIVE void selvora_visible(int shown) {
  if (!browser::page_app) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = shown ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  browser::page_app->turn();
}

// The browser's back button: the book's back key.
EMSCRIPTEN_KEEPALIVE void selvora_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
}

}  // extern "C"

int main() {
  static Library library;
  static Behaviours behaviours;
  const auto errors = load_book(browser::kContent, library, behaviours);
  for (const auto& e : errors) std::cerr << "selvora: content: " << e << "\n";
  if (!errors.empty()) return 2;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "selvora: no video (" << SDL_GetError() << ")\n";
    return 2;
  }
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  SDL_Window* window =
      SDL_CreateWindow("Selvora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) {
    std::cerr << "selvora: cannot draw (" << SDL_GetError() << ")\n";
    return 2;
  }
  static browser::PageApp app(library, behaviours, window, sdl);
  browser::page_app = &app;
  app.start();
  EM_ASM({ Module.selvoraStarted(); });
  emscripten_set_main_loop_arg([](void* a) { static_cast<browser::PageApp*>(a)->turn(); }, &app, 0,
                               1);
  return 0;
}
