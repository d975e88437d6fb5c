#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"
#include "runtime/device.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/fields.hpp"
#include "runtime/focus.hpp"
#include "runtime/frame_phase.hpp"
#include "runtime/handler_table.hpp"
#include "runtime/input.hpp"
#include "runtime/input_router.hpp"
#include "runtime/keys.hpp"
#include "runtime/library.hpp"
#include "runtime/random.hpp"
#include "runtime/renderer.hpp"
#include "runtime/sound_player.hpp"
#include "runtime/stores.hpp"
#include "runtime/web_view.hpp"

namespace selvora {

class Tween;
namespace detail {
class StageHooks;  // runtime/stage_hooks.hpp: what clips and tweens tell the stage of themselves
}

/// The platform services a stage plays on; the headless and the device backends fill it.
struct Services {
  Clock& clock;
  SoundPlayer& sound;
  WebView& web;
  Outside& outside;
  Stores& stores;
  EventSink& events;
  DeviceInfo device;
  Renderer* renderer = nullptr;  ///< nothing is drawn without one
  Fields* fields = nullptr;      ///< the book's shared root state
};

/// The display: the main timeline and everything under it, the clock that drives it and the
/// services scripts use, with its parts: the handler table, the input router, the draw list and
/// the focus pairs. Everything runs on one thread.
class Stage {
 public:
  Stage(const Library& library, const Behaviours& behaviours, Services services);
  ~Stage();

  /// Launch: the main timeline (symbol "main") is made and plays from frame 1.
  void start();
  /// Plays until the clock reads `t_ms`: due timers and delayed calls fire at their times, and
  /// a tick runs at every frame time of the current frame rate; then the latest frame is drawn
  /// (draw_latest). However many frames a late caller runs, only the last of them is drawn.
  void advance_to(double t_ms);
  /// The same without drawing: every frame's logic runs, and the latest frame waits for
  /// draw_latest or the next advance_to (an input handled at its own moment of a late loop).
  void play_to(double t_ms);
  /// Plays `n` display frames, each drawn.
  void run_frames(int n);
  /// One tick: the frame's phases in their fixed order (kTickPhases); its calls have already
  /// fired (play_to) and its drawing waits for draw_latest.
  void tick();
  /// Ticks so far; a clip made during a tick advances from the next one.
  uint64_t current_tick() const { return tick_; }

  Clip& main() const { return *main_; }
  const Library& library() const { return library_; }
  const Behaviours& behaviours() const { return behaviours_; }
  // The services. What frame code does with them the stage cannot see, so reaching one counts as
  // a change (reading the clock, drawing a random number, starting a sound): a frame that does
  // so is not still. The root state's fields are the book's own, as a behaviour's members are:
  // reading or writing them changes nothing the stage counts.
  Clock& clock() { return used(services_.clock); }
  SoundPlayer& sound() { return used(services_.sound); }
  WebView& web() { return used(services_.web); }
  Outside& outside() { return used(services_.outside); }
  Stores& stores() { return used(services_.stores); }
  EventSink& events() { return used(services_.events); }
  const DeviceInfo& device() const { return services_.device; }
  Fields* fields() { return services_.fields; }
  void set_fields(Fields* fields) {
    services_.fields = fields;
    ++changes_;
  }
  Random& random() { return used(random_); }
  /// Writes a line to the debug log.
  void log(const std::string& text) { events().log(text); }
  /// Schedules `fn` after `ms`; dropped when `owner` has gone by then.
  Clock::Handle after(double ms, const std::shared_ptr<Clip>& owner, std::function<void()> fn) {
    return clock_.after(ms, owner, std::move(fn));
  }

  double frame_rate() const { return fps_; }
  /// When the next display frame is due, in ms of the clock, whether or not it can change anything.
  double next_frame_ms() const { return next_frame_ms_; }
  /// When anything can next happen, in ms of the clock: the next frame, unless the stage is
  /// still, or the next timer or delayed call that will run; infinity when neither. A backend
  /// may sleep until then, or until an input comes.
  double next_wake_ms() const;
  /// True when the last frame changed nothing and nothing has changed since: every frame up to
  /// the next timer, delayed call or input would change nothing either, so `play_to` passes
  /// them over on the frame grid without running them.
  bool still() const { return quiet_at_ && *quiet_at_ == changes(); }
  /// Frame code whose own state moves on in a frame that changes nothing the stage sees (a
  /// per-frame check keeping a history of the finger's moves) says so: the next frame then runs.
  void note_change() { ++changes_; }
  /// Changes the display frame rate at once; the next frame follows at the new rate.
  void set_frame_rate(double fps);
  Align align() const { return align_; }
  void set_align(Align align) {
    if (align == align_) return;
    align_ = align;
    ++changes_;
  }

  // The stage's parts.
  HandlerTable& handlers() { return handlers_; }
  InputRouter& input() { return input_; }
  FocusPairs& focus() { return focus_; }

  /// The innermost visible named clip at `p`, or nullptr; touches count for it and its parents.
  Clip* hit(Point p) const;
  /// The clip's bounds on the stage (its art and touch areas and its children's).
  Rect bounds(const Clip& clip) const;
  /// The first visible clip named by `path` (a dotted path of instance names), depth-first.
  Clip* find(const std::string& path) const;
  /// The transform from the clip's own units to design units.
  Affine world(const Clip& clip) const;

  /// Draws the present frame now, whether or not anything moved.
  void draw(bool force = true);
  /// Draws the latest frame that ran, if it has not been drawn and shows anything new; the
  /// frames that ran before it since the last drawing are never drawn.
  void draw_latest();
  /// Draws the present frame on `renderer` (a shot); the stage's own drawing is left as it was.
  void draw_on(Renderer& renderer) const;
  /// Frames drawn so far.
  uint64_t frames_drawn() const { return drawing_.frames_drawn(); }

  /// Held while a script or handler moves a play head: moves that nest inside one another
  /// deepen it, and one past the deepest allowed is refused (false) to cut a runaway chain.
  class GotoScope {
   public:
    explicit GotoScope(Stage& stage);
    ~GotoScope();
    GotoScope(const GotoScope&) = delete;
    GotoScope& operator=(const GotoScope&) = delete;
    explicit operator bool() const { return entered_; }

   private:
    Stage& stage_;
    bool entered_;
  };

 private:
  friend class detail::StageHooks;
  /// Runs one of the tick's own phases.
  void run(FramePhase phase);
  void step_tweens();
  /// Moves over a frame of a still stage without running it.
  void pass_frame();
  /// Counts everything a frame can change or see change, in the stage and in its parts.
  uint64_t changes() const {
    return changes_ + handlers_.revision() + clock_.revision() + focus_.revision();
  }
  template <class T>
  T& used(T& service) {
    ++changes_;
    return service;
  }
  Clip* hit_in(const Clip& clip, const Affine& parent, Point p) const;

  const Library& library_;
  const Behaviours& behaviours_;
  Services services_;
  Clock& clock_;
  HandlerTable handlers_;
  InputRouter input_{*this};
  DrawList drawing_;
  FocusPairs focus_;
  Random random_;
  std::shared_ptr<Clip> main_;
  double fps_ = 25;
  double next_frame_ms_ = 40;
  double last_frame_ms_ = 0;
  uint64_t tick_ = 0;
  bool undrawn_ = false;  // a frame ran since the last drawing
  Align align_ = Align::bottom;
  std::vector<Tween*> tweens_;
  std::string last_scene_;
  int goto_depth_ = 0;
  uint64_t changes_ = 0;
  // changes() as the last frame left it, when that frame changed nothing.
  std::optional<uint64_t> quiet_at_;
};

}  // namespace selvora
