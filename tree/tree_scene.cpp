/*
 * Arms the tree scene, takes it down again and finds its clips. Entering frame 1 resets the shake
 * state, builds new timers and animators and registers the press and accelerometer handlers; from
 * then on the scene runs on events. Leaving the scene disarms it by removing handlers, which stay
 * removed until the next set-up makes them anew. Playing from "restart_scuoti" reaches frame 5,
 * which leads back to frame 1.
 */
#include "tree/tree_scene.hpp"

#include <cmath>
#include <string>

#include "core/focus_pairs.hpp"
#include "runtime/needs.hpp"
#include "shell/back_home.hpp"

namespace selvora {

namespace {

constexpr double kTouchTimerMs = 5000;
constexpr double kDirezioneTimerMs = 500;
// Spans four checks of direzioneTimer, so a quiet 500 ms window can stop this timer before it runs
// out.
constexpr double kSelvoraTimerMs = 2000;
constexpr double kIdleTimerMs = 8000;
constexpr double kArmSwingSeconds = 0.4;
constexpr double kTreeFrameRate = 35;

}  // namespace

TreeScene::TreeScene(MainTimeline& m) : m_(m), stage_(m.stage()), leaves_(m.stage()) {
  // Timers must exist before the first set-up, because disarm() uses them without a null check and
  // may run when another scene is left.
  create_timers();
  m.on_scene_left([this] { disarm(); });
  m.on_scene_frame(kTreeScene, 1, [this] { setup(); });
  m.on_scene_frame(kTreeScene, 5, [this] { restart_scene(); });
}

// Frame 1: every visit starts from the same state.
void TreeScene::setup() {
  RootState& root = m_.root();
  root.label_prefix = kTreeTabletReturn;
  root.label_prefix_iphone = kTreePhoneReturn;
  root.frame_end_livello_game = kTreeEndFrame;
  root.movieclip_livello = "";
  m_.clip().stop();

  place_back_home_buttons(stage_, kBackHomeTablet, kBackHomePhone, HiddenPhoneButton::moved);
  add_scene_pair(stage_, kTreeFocusPair, false, [this] { timers_.idleTimer->stop(); });

  for (const char* band : {"foglieSx", "foglieDx"})
    if (Clip* c = m_.clip().child(band)) c->set_visible(false);
  stage_.set_frame_rate(kTreeFrameRate);
  stage_.set_align(Align::bottom);

  // The reset comes before the line that reads the trunk's bend, which would otherwise be wiped
  // back to 0.
  s_ = ShakeState{};
  s_.estremi = trunk_rotation();
  // The previous visit's timers may have lost their handlers in disarm() or stop_idle_timer(), so
  // starting them again would run nothing. New ones carry their handlers again.
  create_timers();
  timers_.idleTimer->start();

  // These replace the last visit's animators and have no finish handler, so the end of their
  // motion starts no swing leg; release_swing sets that handler later.
  create_animators();
  leaves_.rewind();

  stage_.input().set_mode(InputMode::touch);
  stage_.handlers().on(Kind::press, kPressHandler, owner(),
                       [this](const Event& e) { mouseDownHandler(e); });
  stage_.handlers().off(Kind::accel, kAccelHandler);
  stage_.handlers().on(Kind::accel, kAccelHandler, owner(),
                       [this](const Event& e) { onAccUpdate(e); });
}

// Frame 5, reached by playing from "restart_scuoti": back to a fresh set-up.
void TreeScene::restart_scene() {
  m_.clip().stop();
  m_.clip().goto_and_stop(1);
}

// Only builds the four timers and starts none. Assigning them destroys the earlier ones.
void TreeScene::create_timers() {
  auto timer = [this](double ms, void (TreeScene::*fn)()) {
    return std::make_unique<Timer>(stage_.clock(), owner(), ms, [this, fn] { (this->*fn)(); });
  };
  timers_.TouchTimer = timer(kTouchTimerMs, &TreeScene::runTouchTimer);
  timers_.direzioneTimer = timer(kDirezioneTimerMs, &TreeScene::runDirezioneTimer);
  timers_.selvoraTimer = timer(kSelvoraTimerMs, &TreeScene::runSelvoraTimer);
  timers_.idleTimer = timer(kIdleTimerMs, &TreeScene::runIdleAnimation);
}

// Each animator starts from the trunk's present bend to the other side: no motion for an
// upright tree.
void TreeScene::create_animators() {
  const double r = trunk_rotation();
  swing_.trunk = SwingAnimators::make(stage_, trunk(), r, -r, kArmSwingSeconds);
  swing_.crown = SwingAnimators::make(stage_, crown(), r, -r, kArmSwingSeconds);
  swing_.part = SwingAnimators::make(stage_, crown_part(), r, -r, kArmSwingSeconds);
}

// Bent releases count towards a fall only while each follows the last within 5 s.
void TreeScene::runTouchTimer() {
  s_.count_TouchScuotimento = 0;
  // Restarting makes the timer repeat, so the count is cleared again after each further 5 s.
  timers_.TouchTimer->restart();
}

void TreeScene::disarm() {
  stop_input();
  // Without its finish handler, the running leg ends without calling onMotionFinish_animazione, so
  // no further leg follows.
  if (swing_.trunk) swing_.trunk->on_finish(nullptr);
  for (Timer* t : {timers_.selvoraTimer.get(), timers_.direzioneTimer.get()}) {
    t->set_handler(nullptr);
    t->stop();
  }
  stop_idle_timer();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  // The pending call is cancelled through its handle first; once the handle is reset, nothing here
  // could reach that call.
  if (pending_choice_) pending_choice_->cancelled = true;
  pending_choice_.reset();
}

// Taking the handler away matters as well as stopping: end_swing may start idleTimer again later,
// and it must not then launch the idle animation.
void TreeScene::stop_idle_timer() {
  timers_.idleTimer->set_handler(nullptr);
  timers_.idleTimer->stop();
}

// Leaves the accelerometer handler in place; callers that want the device ignored too remove it
// themselves.
void TreeScene::stop_input() {
  stage_.handlers().off(Kind::press, kPressHandler);
  stage_.handlers().off(Kind::move, kMoveHandler);
  stage_.handlers().off(Kind::release, kReleaseHandler);
}

// The clips are looked up at each call rather than kept, and may be null, so callers check or pass
// them to code that accepts none.
Clip* TreeScene::trunk() const {
  return m_.clip().find("albero_c.alberoTest");
}

Clip* TreeScene::crown() const {
  return m_.clip().find("albero_c.alberoTestSelvora");
}

Clip* TreeScene::crown_part() const {
  return m_.clip().find("albero_c.alberoTestSelvora.selvoraMuove");
}

double TreeScene::trunk_rotation() const {
  const Clip* t = trunk();
  return t ? t->rotation() : 0;
}

// Needs the timeline's clip to be held by a shared_ptr already, or shared_from_this throws.
std::shared_ptr<Clip> TreeScene::owner() const {
  return m_.clip().shared_from_this();
}

void TreeScene::declare(Needs& n) {
  n.scene(kTreeScene, kTreeFirstFrame);
  // The story choice plays from it into frame 5, which sets the tree up again.
  n.label_within("main", "restart_scuoti", kTreeFirstFrame, kTreeFirstFrame + 4, kTreeScene);
  for (const char* name : {"albero_c", "foglieSx", "foglieDx", "torna_home", "torna_home_iphone"})
    n.instance("main", name);
  // Counts from 1 to 12 because LeafPool::drop raises its index before building the name.
  for (int i = 1; i <= LeafPool::kLeaves; ++i)
    n.instance("main", "foglie_cadono" + std::to_string(i));
  for (const char* s : {"SELVORA_small", "SELVORA_medium", "SELVORAscuotimento"}) n.sound(s);
}

}  // namespace selvora
