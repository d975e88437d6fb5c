#include "platform/sdl/sdl_app.hpp"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

#include "platform/sdl/arriving_mixer.hpp"
#include "platform/sdl/art_ahead.hpp"
#include "platform/sdl/clocked_sound.hpp"
#include "platform/sdl/desktop_lifecycle.hpp"
#include "platform/sdl/device_events.hpp"
#include "platform/sdl/device_facts.hpp"
#include "platform/sdl/device_input.hpp"
#include "platform/sdl/device_log.hpp"
#include "platform/sdl/full_screen.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/opening_art.hpp"
#include "platform/sdl/recording_file.hpp"
#include "platform/sdl/renderer_choice.hpp"
#include "platform/sdl/reported_sound.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/sdl_outside.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "platform/sdl/session_recorder.hpp"
#include "platform/sdl/sound_bank.hpp"
#include "platform/sdl/stage_input.hpp"
#include "platform/sdl/stage_shots.hpp"
#include "platform/sdl/window_icon.hpp"
#include "platform/sdl/window_script.hpp"
#include "platform/web/desktop_web.hpp"
#include "runtime/data_folder_lock.hpp"
#include "runtime/ending_signals.hpp"
#include "runtime/screen_area.hpp"
#include "runtime/script/scripted_web.hpp"
#include "runtime/script/setup.hpp"
#include "runtime/stage.hpp"

namespace selvora::sdl {

namespace {

constexpr int kCannotRun = 2;
// While a page is open, GTK draws it and hears its clicks in this loop's turns.
constexpr int kLongestSleepWithPageMs = 10;
// A sleep asked of SDL: until an event comes.
constexpr int kUntilAnEvent = -1;
// A gap this long beyond the moment the loop meant to wake is the process being stopped (an
// app in the background, a debugger): the book's clock stands still through it instead of
// racing through every frame it missed.
constexpr Uint64 kStallMs = 2000;
constexpr double kWindowShareOfDesktop = 0.9;
// The audio device rests (closes) once nothing has sounded for this long; while it is open the
// loop looks again at least this often.
constexpr double kMixerRestAfterMs = 250;
constexpr double kMixerLookMs = 250;
#ifdef __GLIBC__
constexpr int kOwnMappingBytes = 256 * 1024;
constexpr int kMallocArenas = 2;
#endif
// Seeds below this can be written in a script.
constexpr uint64_t kSeedLimit = uint64_t{1} << 53;

// Set before SDL opens anything, at default priority so that the environment still decides.
void set_hints() {
  const std::pair<const char*, const char*> hints[] = {
      {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},  // touches come as fingers only
      {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},  // and the mouse as the mouse only
      {SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0"},
      {SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"},
      {SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown"},
      {SDL_HINT_RENDER_VSYNC, "1"},
      {SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2"},
  };
  for (const auto& [name, value] : hints) SDL_SetHintWithPriority(name, value, SDL_HINT_DEFAULT);
}

// An SDL subsystem for as long as this lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flags) : flags_(flags), up_(SDL_InitSubSystem(flags) == 0) {}
  ~Subsystem() {
    if (up_) SDL_QuitSubSystem(flags_);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  bool up() const { return up_; }

 private:
  Uint32 flags_;
  bool up_;
};

struct SensorClose {
  void operator()(SDL_Sensor* s) const { SDL_SensorClose(s); }
};
using SensorPtr = std::unique_ptr<SDL_Sensor, SensorClose>;

SensorPtr open_accelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SensorPtr(SDL_SensorOpen(i));
  return nullptr;
}

std::string per_user_folder() {
  char* path = SDL_GetPrefPath("Zobbolo", "Selvora");
  if (!path) return "";
  std::string folder = path;
  SDL_free(path);
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Everything a run on the device plays with, and its loop.
class DeviceApp {
 public:
  DeviceApp(const DeviceRun& run, const ScriptSetup& setup, const std::string& data_dir,
            SdlVideo& video, ArrivingMixer& mixer, std::optional<SDL_SensorID> accelerometer,
            std::vector<Command> commands)
      : run_(run),
        video_(video),
        mixer_(mixer),
        events_(trace_ ? &*trace_ : nullptr),
        sound_(mixer, events_),
        clocked_sound_(run.record
                           ? std::make_unique<ClockedSound>(run.library, clock_, events_, mixer)
                           : nullptr),
        web_(events_),
        desktop_web_(run.close_at_end || run.record
                         ? nullptr
                         : std::make_unique<web::DesktopWeb>(
                               video.window(), [this] { return stage_.align(); }, web_,
                               screen_height_in_design_units(setup.device), run.web_module)),
        outside_(events_),
        stores_(data_dir, events_),
        renderer_(video.renderer(), run.content / "art"),
        stage_(
            run.library, run.behaviours,
            Services{clock_, clocked_sound_ ? *clocked_sound_ : static_cast<SoundPlayer&>(sound_),
                     desktop_web_ ? *desktop_web_ : static_cast<WebView&>(web_), outside_, stores_,
                     events_, setup.device, &renderer_}),
        stage_input_(stage_),
        recorder_(run.record ? std::make_unique<SessionRecorder>(
                                   [&file = *run.record](const std::string& line) {
                                     file.write_line(line);
                                   },
                                   stage_, stage_input_)
                             : nullptr),
        input_(recorder_ ? *recorder_ : static_cast<InputTarget&>(stage_input_)),
        script_(std::move(commands), script_hooks(data_dir)) {
    web_.set_network(setup.network);
    // The device's writes (up to tens of ms each) never hold up a frame.
    stores_.write_behind(log_warning);
    const uint64_t seed = setup.seed ? *setup.seed : SDL_GetPerformanceCounter() % kSeedLimit;
    stage_.random().seed(seed);
    if (recorder_) recorder_->begin(setup, seed, data_dir, std::time(nullptr));
    stage_.input().set_back_default([this] { quit_ = true; });
    if (run.make_fields) fields_ = run.make_fields(stage_);
    stage_.set_fields(fields_.get());
    if (accelerometer) input_.use_accelerometer(*accelerometer);
    renderer_.set_under_way(&ahead_);
    renderer_.show_height(screen_height_in_design_units(setup.device));
  }

  /// Plays until the window closes; `report`, if any, hears what was drawn when.
  int run(DeviceReport* report);
  /// Takes the first frame's art, rasterized while the window opened.
  void adopt(std::vector<OpeningPiece>& opening, double scale) {
    for (OpeningPiece& piece : opening) {
      PreparedArt prepared = piece.raster.get();
      renderer_.adopt(piece.path, piece.box, scale, prepared);
    }
  }

 private:
  WindowScript::Hooks script_hooks(const std::string& data_dir) {
    WindowScript::Hooks hooks;
    hooks.web = &web_;
    hooks.data_dir = data_dir;
    hooks.trace_line = [this](const std::string& line) { events_.line(line); };
    hooks.sounding = [this](const std::string& asset) { return sound_.sounding(asset); };
    hooks.shot = [this](const std::string& file, ShotArea area) {
      const std::string error = shots_.take(stage_, file, area);
      redraw_ = true;  // the shot drew outside the loop's own frames
      return error;
    };
    return hooks;
  }
  double book_now();
  void catch_up();
  void handle(const SDL_Event& e);
  void show();
  void adopt_ahead();
  void rest_mixer();
  void watch_touch_to_sound(const SDL_Event& e, ChannelId before);
  WindowGeometry geometry() const;
  int sleep_ms();

  const DeviceRun& run_;
  SdlVideo& video_;
  ArrivingMixer& mixer_;
  Clock clock_;
  std::optional<Trace> trace_ =
      run_.trace ? std::optional<Trace>(std::in_place, *run_.trace, clock_) : std::nullopt;
  DeviceEvents events_;
  ReportedSound sound_;
  std::unique_ptr<ClockedSound> clocked_sound_;  // the book's sound while recording
  // A scripted run's pages, as headless (a script follows links itself); elsewhere the stand-in
  // for the desktop's view where that cannot start: every load fails, and the book says offline.
  ScriptedWeb web_;
  std::unique_ptr<web::DesktopWeb> desktop_web_;  // the book's pages when not scripted
  SdlOutside outside_;
  Stores stores_;
  SdlRenderer renderer_;
  Stage stage_;
  WindowShots shots_{renderer_, run_.content / "art"};
  std::unique_ptr<Fields> fields_;
  StageInput stage_input_;
  std::unique_ptr<SessionRecorder> recorder_;
  DeviceInput input_;
  WindowScript script_;
  FullScreen full_screen_{video_.window()};
  DesktopLifecycle lifecycle_;
  ArtAhead ahead_{renderer_, run_.content / "art"};

  Uint64 start_ticks_ = 0, last_ticks_ = 0, stalled_ms_ = 0;
  Uint64 wake_ticks_ = 0;  // when the loop's last sleep was to end at the latest
  bool quit_ = false;
  bool redraw_ = false;
  bool input_since_shown_ = false;
  bool mixer_awake_ = true;  // the audio device is open, or still being opened
  Align shown_align_ = Align::bottom;
  uint64_t shown_frames_ = 0;
  double first_frame_ms_ = -1;
  DeviceReport* report_ = nullptr;
  Uint32 touched_at_ = 0;  // the timestamp of the touch whose sound is awaited, or 0
};

double DeviceApp::book_now() {
  const Uint64 ticks = SDL_GetTicks64();
  const Uint64 expected = std::max(last_ticks_, wake_ticks_);
  if (ticks > expected && ticks - expected > kStallMs) stalled_ms_ += ticks - expected;
  last_ticks_ = ticks;
  return static_cast<double>(ticks - start_ticks_ - stalled_ms_);
}

// Every frame's logic up to the clock's present, none of them drawn: however late the loop is,
// no frame is dropped, and only the latest is drawn (show).
void DeviceApp::catch_up() {
  const double now = book_now();
  if (recorder_) recorder_->before_advance(now);
  script_.play_due(stage_, now);
  stage_.play_to(now);
}

WindowGeometry DeviceApp::geometry() const {
  WindowGeometry g;
  SDL_GetWindowSize(video_.window(), &g.window_width, &g.window_height);
  SDL_GetRendererOutputSize(video_.renderer(), &g.pixel_width, &g.pixel_height);
  g.align = stage_.align();
  g.shown_height = screen_height_in_design_units(stage_.device());
  return g;
}

void DeviceApp::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED)
        redraw_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:  // every texture is gone (a phone's app back from behind)
      renderer_.forget_art();
      shots_.forget_art();
      redraw_ = true;
      return;
    case SDL_APP_LOWMEMORY:  // what is not on show is made again when it is drawn
      renderer_.forget_art_not_on_show();
      shots_.forget_art();
      log_info("low memory: the art not on show forgotten");
      return;
    case SDL_RENDER_TARGETS_RESET:
      redraw_ = true;
      return;
    case SDL_KEYDOWN:
      if (lifecycle_.handle(e.key)) return;
      if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
        full_screen_.toggle();
        redraw_ = true;
        return;
      }
      break;
    default:
      break;
  }
  catch_up();  // input lands at its own moment of the book's clock
  const ChannelId before = report_ ? mixer_.mixer().last_started() : kNoChannel;
  input_.handle(e, geometry());
  input_since_shown_ = true;
  if (report_) watch_touch_to_sound(e, before);
}

// The art of what may come next, rasterized while the present scene plays; what is ready is
// handed over after the frame is shown, in the time the loop would sleep.
void DeviceApp::adopt_ahead() {
  ahead_.turn(stage_.main(),
              run_.places_ahead ? run_.places_ahead(stage_) : std::vector<std::string>{});
}

// While nothing sounds the audio device rests, so that no thread of it wakes on a still screen;
// the next sound opens it again.
void DeviceApp::rest_mixer() {
  SdlMixer* mixer = mixer_.arrived();
  mixer_awake_ = !mixer || mixer->rest_if_quiet(kMixerRestAfterMs);
}

// From a touch's timestamp to the first sample of the sound it started leaving the mixer, plus
// what the device holds queued ahead of it.
void DeviceApp::watch_touch_to_sound(const SDL_Event& e, ChannelId before) {
  SdlMixer& mixer = mixer_.mixer();
  if (touched_at_ && mixer.heard_at_ms()) {
    report_->touch_to_sound_ms.push_back(static_cast<double>(mixer.heard_at_ms() - touched_at_) +
                                         mixer.queued_ms());
    touched_at_ = 0;
  }
  const bool touch = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
  if (!touch || mixer.silent() || mixer.last_started() == before) return;
  mixer.await_first_sample(before + 1);
  touched_at_ = e.common.timestamp;
}

// Draws the latest frame or an input's answer, if it shows anything new, and what the stage would
// not draw by itself: after a resize or an expose, or when only the alignment changed (the stage
// compares what it draws, not where).
void DeviceApp::show() {
  // What an input's handlers changed is drawn at once, not at the next frame's time (40 ms away
  // in a scene of 25 frames a second); else the latest frame, if it shows anything new.
  if (std::exchange(input_since_shown_, false))
    stage_.draw(false);
  else
    stage_.draw_latest();
  if (stage_.frames_drawn() != shown_frames_) shown_align_ = stage_.align();
  if (redraw_ || stage_.align() != shown_align_) {
    stage_.draw(true);
    redraw_ = false;
    shown_align_ = stage_.align();
  }
  if (report_) {
    for (uint64_t n = shown_frames_; n < stage_.frames_drawn(); ++n)
      report_->frames_drawn_ms.push_back(clock_.now());
    if (report_->shown && stage_.frames_drawn() != shown_frames_) {
      int width = 0, height = 0;
      SDL_GetWindowSize(video_.window(), &width, &height);
      report_->shown(stage_, width, height);
    }
  }
  if (first_frame_ms_ < 0 && renderer_.pieces_drawn() > 0) {
    first_frame_ms_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run_.launched)
            .count();
    log_info("first frame with art shown " + std::to_string(std::lround(first_frame_ms_)) +
             " ms after launch (" + video_.renderer_name() + ")");
  }
  shown_frames_ = stage_.frames_drawn();
}

// Until the stage's next frame that can change something or its next timer, the script's next
// step, or the next frame's time while a move is held or art is made ahead (handed over in the
// loop's turns), and within a quarter second while the audio device is open (to let it rest);
// while a
// still stage waits for nothing, until an event.
int DeviceApp::sleep_ms() {
  const Uint64 ticks = SDL_GetTicks64();
  const double now = static_cast<double>(ticks - start_ticks_ - stalled_ms_);
  double next = std::min(stage_.next_wake_ms(), script_.next_due_ms(stage_));
  if ((recorder_ && recorder_->holds_move()) || ahead_.under_way() > 0)
    next = std::min(next, stage_.next_frame_ms());
  if (mixer_awake_) next = std::min(next, now + kMixerLookMs);
  const bool page_open = desktop_web_ && desktop_web_->is_open();
  if (!page_open && std::isinf(next)) {
    wake_ticks_ = std::numeric_limits<Uint64>::max();
    return kUntilAnEvent;
  }
  const double longest = page_open ? kLongestSleepWithPageMs : std::numeric_limits<int>::max();
  const int ms = static_cast<int>(std::clamp(std::ceil(next - now), 0.0, longest));
  wake_ticks_ = ticks + static_cast<Uint64>(ms);
  return ms;
}

int DeviceApp::run(DeviceReport* report) {
  report_ = report;
  start_ticks_ = last_ticks_ = SDL_GetTicks64();
  stage_.start();
  show();
  mixer_.begin();
  while (!quit_ && !ending_signal() && !(run_.close_at_end && script_.finished())) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, sleep_ms())) {
      handle(e);
      while (!quit_ && SDL_PollEvent(&e)) handle(e);
    }
    if (report_) report_->wakeups_ms.push_back(book_now());
    if (desktop_web_) desktop_web_->pump();
    catch_up();
    show();
    adopt_ahead();
    rest_mixer();
  }
  if (recorder_) recorder_->end();
  stores_.flush();
  if (report) {
    report->first_frame_ms = first_frame_ms_;
    report->renderer = video_.renderer_name();
    report->stalled_ms = static_cast<double>(stalled_ms_);
  }
  if (script_.status() == 0) return 0;
  std::cerr << "selvora: script " << script_.message() << "\n";
  return script_.status();
}

}  // namespace

WindowSize first_window_size(int width, int height, int usable_width, int usable_height) {
  if (width <= 0 || height <= 0 || usable_width <= 0 || usable_height <= 0) return {768, 1024};
  const double scale = kWindowShareOfDesktop *
                       std::min(double(usable_width) / width, double(usable_height) / height);
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

int run_on_device(const DeviceRun& run, DeviceReport* report) {
#ifdef __GLIBC__
  // Rasters are large and short-lived, made on many threads: each is its own mapping, given back
  // when freed, rather than memory that stays with the heap after glibc's threshold has grown.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // Every thread that rasterizes or draws would otherwise get a heap of its own, each keeping the
  // memory freed in it; two shared heaps hold less and cost the drawing nothing measurable.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kMallocArenas);
#endif
  set_hints();
  // SIGHUP, SIGTERM and SIGINT close the window as its close button does (SDL's own handlers
  // hear only the last two).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  hear_ending_signals([] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const Subsystem video_up(SDL_INIT_VIDEO);
  if (!video_up.up()) {
    log_error(std::string("no video (") + SDL_GetError() + ")");
    return kCannotRun;
  }
  ScriptSetup setup;
  setup.device = read_device_facts(0);
  std::vector<Command> commands = run.script;
  std::string error;
  if (!take_setup(commands, setup, error)) {
    std::cerr << "selvora: script " << error << "\n";
    return kCannotRun;
  }
  const std::string data_dir = run.data_dir.empty() ? per_user_folder() : run.data_dir;
  if (data_dir.empty()) {
    log_error(std::string("no folder for the book's stores (") + SDL_GetError() +
              "); name one with --data-dir");
    return kCannotRun;
  }
  const auto held = DataFolderLock::take(data_dir, error);
  if (!held) {
    log_error(error);
    return kCannotRun;
  }
  const Subsystem sensors_up(SDL_INIT_SENSOR);
  const SensorPtr accelerometer = sensors_up.up() ? open_accelerometer() : nullptr;
  SDL_Rect desktop{0, 0, 768, 1024};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const WindowSize size = first_window_size(setup.device.screen_width, setup.device.screen_height,
                                            desktop.w, desktop.h);
  // At the scale of a window of one pixel per unit of its size; on a denser screen the first
  // frame rasterizes its art again.
  const double opening_scale = design_to_screen(size.width, size.height, Align::bottom,
                                                screen_height_in_design_units(setup.device))
                                   .a;
  auto opening = std::async(std::launch::async, [&run, opening_scale] {
    if (run.book_loaded.valid() && !run.book_loaded.get()) return std::vector<OpeningPiece>{};
    return rasterize_opening(run.library, run.content / "art", opening_scale);
  });
  VideoOptions options;
  options.width = size.width;
  options.height = size.height;
  const RendererChoice choice = choose_renderer(size.width, size.height);
  options.software = choice.software;
  auto video = SdlVideo::open(options, error);
  if (!video || !video->window()) {
    log_error("cannot open a window (" + (video ? std::string(SDL_GetError()) : error) + ")");
    return kCannotRun;
  }
  log_info("renderer: " + video->renderer_name() + " (" + choice.why + ")");
  if (!run.icon.empty()) {
    const std::string why = set_window_icon(video->window(), run.icon);
    if (!why.empty()) log_warning("window icon " + run.icon.string() + ": " + why);
  }
  std::vector<OpeningPiece> opening_art = opening.get();
  if (run.book_loaded.valid() && !run.book_loaded.get()) return kCannotRun;
  if (!setup.stores.empty()) {
    // Values already on the device before launch, written without a trace line.
    EventSink quiet;
    Stores device(data_dir, quiet);
    for (const auto& [store, key, value] : setup.stores) device.open(store).set(key, value);
    device.flush();
  }
  std::optional<SDL_SensorID> accelerometer_id;
  if (accelerometer) accelerometer_id = SDL_SensorGetInstanceID(accelerometer.get());
  ArrivingMixer mixer([&run] {
    auto sounds = load_sound_bank(run.content / "sounds" / "sounds.json");
    for (const auto& e : sounds.errors) log_warning("sound: " + e);
    return std::make_unique<SdlMixer>(std::move(sounds.bank));
  });
  DeviceApp app(run, setup, data_dir, *video, mixer, accelerometer_id, std::move(commands));
  app.adopt(opening_art, opening_scale);
  return app.run(report);
}

}  // namespace selvora::sdl
