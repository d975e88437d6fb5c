#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"
#include "runtime/device.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/fields.hpp"
#include "runtime/focus.hpp"
#include "runtime/input.hpp"
#include "runtime/keys.hpp"
#include "runtime/library.hpp"
#include "runtime/random.hpp"
#include "runtime/renderer.hpp"
#include "runtime/sound_player.hpp"
#include "runtime/stores.hpp"
#include "runtime/web_view.hpp"

namespace selvora {

class Tween;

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

/// The display: the main timeline and everything under it, the clock that drives it, input
/// delivery and the services scripts use. Everything runs on one thread.
class Stage {
 public:
  Stage(const Library& library, const Behaviours& behaviours, Services services);
  ~Stage();

  /// Launch: the main timeline (symbol "main") is made and plays from frame 1.
  void start();
  /// Plays until the clock reads `t_ms`: due timers and delayed calls fire at their times, and
  /// a tick runs at every frame time of the current frame rate.
  void advance_to(double t_ms);
  /// Plays `n` display frames.
  void run_frames(int n);

  /// One tick: the frame's phases in their fixed order (see stage.cpp); timers and delayed calls
  /// due by the frame's time have already fired (advance_to).
  void tick();

  Clip& main() const { return *main_; }
  const Library& library() const { return library_; }
  const Behaviours& behaviours() const { return behaviours_; }
  Clock& clock() { return services_.clock; }
  SoundPlayer& sound() { return services_.sound; }
  WebView& web() { return services_.web; }
  Outside& outside() { return services_.outside; }
  Stores& stores() { return services_.stores; }
  EventSink& events() { return services_.events; }
  const DeviceInfo& device() const { return services_.device; }
  Fields* fields() { return services_.fields; }
  void set_fields(Fields* fields) { services_.fields = fields; }
  FocusPairs& focus() { return focus_; }
  Random& random() { return random_; }
  /// Writes a line to the debug log.
  void log(const std::string& text) { services_.events.log(text); }

  double frame_rate() const { return fps_; }
  /// When the next display frame is due, in ms of the clock: a backend may sleep until then.
  double next_frame_ms() const { return next_frame_ms_; }
  /// Changes the display frame rate at once; the next frame follows at the new rate.
  void set_frame_rate(double fps);
  InputMode input_mode() const { return mode_; }
  void set_input_mode(InputMode mode);
  Align align() const { return align_; }
  void set_align(Align align) { align_ = align; }

  /// Registers a stage-wide handler (press, move, release, touch_begin anywhere, swipe, pan,
  /// accel) under `name`; it dies with `owner`. Attaching a name twice keeps one.
  void on(Kind kind, const std::string& name, const std::shared_ptr<Clip>& owner, Handler fn);
  /// Removes it; removing an absent one does nothing.
  void off(Kind kind, const std::string& name);
  bool has(Kind kind, const std::string& name) const;
  /// Registers a key handler under `name`; it dies with `owner`.
  void on_key(const std::string& name, const std::shared_ptr<Clip>& owner,
              std::function<void(KeyEvent&)> fn);
  void off_key(const std::string& name);
  /// What the back key does when no handler cancels it (the platform's: leave the app).
  void set_back_default(std::function<void()> fn) { back_default_ = std::move(fn); }
  /// Schedules `fn` after `ms`; dropped when `owner` has gone by then.
  Clock::Handle after(double ms, const std::shared_ptr<Clip>& owner, std::function<void()> fn) {
    return clock_.after(ms, owner, std::move(fn));
  }

  // Input from the backend, in design units.
  void press(Point p);
  void move(Point p);
  void release(Point p);
  void swipe(int offset_x, int offset_y);
  void pan(double dx, double dy, PanPhase phase);
  void accelerometer(double x, double y, double z);
  void focus_lost() { focus_.lost(); }
  void focus_back() { focus_.back(); }
  void key(const std::string& key);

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
  /// Draws the present frame on `renderer` (a shot); the stage's own drawing is left as it was.
  void draw_on(Renderer& renderer) const;
  /// Frames drawn so far.
  uint64_t frames_drawn() const { return frames_drawn_; }

  // Used by clips and tweens.
  uint64_t current_tick() const { return tick_; }
  void clip_entered_frame(const Clip& clip);
  void clip_removed(const Clip& clip);
  void add_tween(Tween* t) { tweens_.push_back(t); }
  void remove_tween(Tween* t);
  void attach(Kind kind, const std::string& name, Clip* target, Handler fn);
  void detach(Kind kind, const std::string& name, const Clip* target);
  bool attached(Kind kind, const std::string& name, const Clip* target) const;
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
  struct Registration {
    Kind kind;
    std::string name;
    const Clip* target;        ///< nullptr: the stage itself
    std::weak_ptr<Clip> life;  ///< the handler dies with this clip
    bool has_life;             ///< false: a stage-wide handler that lives as long as the stage
    Handler fn;
    bool removed = false;
    bool live() const {
      if (!has_life) return true;
      auto c = life.lock();
      return c && c->alive();
    }
  };
  struct KeyHandler {
    std::string name;
    std::weak_ptr<Clip> owner;
    bool has_owner;
    std::function<void(KeyEvent&)> fn;
  };
  struct DrawItem {
    const Symbol* symbol;
    Affine m;
    double alpha;
    bool operator==(const DrawItem& o) const;
  };

  std::vector<std::shared_ptr<Registration>> matching(Kind kind, const Clip* target) const;
  void deliver(Kind kind, const Clip* target, const Event& e);
  void bubble(Kind kind, const std::vector<Clip*>& path, const Event& e);
  std::vector<Clip*> path_to(Clip* clip) const;
  void prune();
  void run_checks();
  void step_tweens();
  void collect(const Clip& clip, const Affine& parent, double alpha,
               std::vector<DrawItem>& out) const;
  std::vector<DrawItem> present_items() const;
  void draw_items(Renderer& r, const std::vector<DrawItem>& items) const;
  Clip* hit_in(const Clip& clip, const Affine& parent, Point p) const;
  void track_gesture(Point p, bool up);

  const Library& library_;
  const Behaviours& behaviours_;
  Services services_;
  Clock& clock_;
  FocusPairs focus_;
  Random random_;
  std::shared_ptr<Clip> main_;
  double fps_ = 25;
  double next_frame_ms_ = 40;
  double last_frame_ms_ = 0;
  uint64_t tick_ = 0;
  InputMode mode_ = InputMode::touch;
  Align align_ = Align::bottom;
  std::vector<std::shared_ptr<Registration>> registrations_;
  bool prune_due_ = false;  ///< a registration was removed or its clip went away
  std::vector<KeyHandler> keys_;
  std::function<void()> back_default_;
  std::vector<Tween*> tweens_;
  std::string last_scene_;
  int goto_depth_ = 0;
  std::vector<DrawItem> last_drawn_;
  uint64_t frames_drawn_ = 0;

  // The finger.
  bool finger_down_ = false;
  std::vector<std::weak_ptr<Clip>> down_path_;
  Point down_at_, last_at_;
  double down_ms_ = 0;
  bool panning_ = false;
};

}  // namespace selvora
