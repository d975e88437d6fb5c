#pragma once

#include <memory>

#include "core/main_timeline.hpp"
#include "runtime/clock.hpp"
#include "tree/leaves.hpp"
#include "tree/shake_state.hpp"
#include "tree/swing_animators.hpp"

namespace selvora {

class Needs;

// Names under which the tree scene registers its handlers; the automatic tree scene removes
// some of them.
inline constexpr const char* kTreeFocusPair = "ANIMALE_SC_selvora";
// What the tree's start frame publishes for the back-home button, as a story scene's does.
inline constexpr const char* kTreeTabletReturn = "start_home_selvora";
inline constexpr const char* kTreePhoneReturn = "start_home_iphone_selvora";
inline constexpr int kTreeEndFrame = 240;
inline constexpr const char* kPressHandler = "mouseDownHandler";
inline constexpr const char* kMoveHandler = "drag";
inline constexpr const char* kReleaseHandler = "mouseUpHandler";
inline constexpr const char* kAccelHandler = "onAccUpdate";

/// The tree scene "00_SELVORA": the tree that the child bends, swings, shakes and taps until an
/// animal falls. Its frame 1 arms it afresh on every visit; everything else runs in handlers.
class TreeScene : public MainPart {
 public:
  explicit TreeScene(MainTimeline& m);

  /// resetAlberoSelvoraTotale: the tree ignores the finger and the device until the next
  /// set-up; a swing already started plays to the end of its leg. A story choice still pending
  /// is dropped, so leaving the scene wins over a fall decided less than 300 ms earlier.
  void disarm();
  /// Stops idleTimer and takes its handler away.
  void stop_idle_timer();

  /// What the tree scene's scripts name in the content.
  static void declare(Needs& n);

 private:
  struct Timers {
    std::unique_ptr<Timer> TouchTimer, direzioneTimer, selvoraTimer, idleTimer;
  };

  // Set-up (tree_scene.cpp).
  void setup();
  void restart_scene();
  void create_timers();
  void create_animators();
  void runTouchTimer();

  // The finger (finger.cpp).
  void mouseDownHandler(const Event& e);
  void drag(const Event& e);
  void mouseUpHandler(const Event& e);
  void bend(double dx);
  void reversal();
  void rustle_crown();

  // The release swing (swing.cpp).
  void release_swing(double r);
  void onMotionFinish_animazione();
  void next_leg();
  void end_swing();
  void timedLeafFallSound();

  // The watches (shake_watch.cpp).
  void runDirezioneTimer();
  void runSelvoraTimer();
  void onAccUpdate(const Event& e);
  void runIdleAnimation();

  // The fall (story_choice.cpp).
  void carica_livello_game();
  void alberoScosso();

  Clip* trunk() const;
  Clip* crown() const;
  Clip* crown_part() const;
  double trunk_rotation() const;
  std::shared_ptr<Clip> owner() const;
  void stop_input();

  MainTimeline& m_;
  Stage& stage_;
  ShakeState s_;
  Timers timers_;
  SwingAnimators swing_;
  LeafPool leaves_;
  Clock::Handle pending_choice_;
};

}  // namespace selvora
