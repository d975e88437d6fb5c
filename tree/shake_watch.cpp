// The watches of the tree: continuous shaking, the device jolt and the idle timeout.

#include "core/focus_pairs.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr double kUnitAcc = 2.5;  // unit_acc, in units of standard gravity
constexpr double kHandOverFrameRate = 25;

}  // namespace

// Every 500 ms: a window with at least one reversal keeps selvoraTimer running; a quiet one
// stops it and forgets the whip.
void TreeScene::runDirezioneTimer() {
  if (s_.count_scuotimento > s_.timer_direzione_scuoti) {
    s_.timer_direzione_scuoti = s_.count_scuotimento;
    timers_.selvoraTimer->start();
  } else {
    s_.flag_frusta_movimento = 0;
    s_.timer_direzione_scuoti = s_.count_scuotimento;
    timers_.selvoraTimer->stop();
  }
  timers_.direzioneTimer->restart();
}

// 2 s of shaking without a quiet window.
void TreeScene::runSelvoraTimer() {
  disarm();
  s_.flag_scuotimento_caduta_animale = 1;
  if (s_.no_scosso != 0) return;
  s_.no_scosso = 1;
  if (Clip* tree = m_.clip().child("albero_c")) tree->goto_and_stop(2);
  alberoScosso();
}

void TreeScene::onAccUpdate(const Event& e) {
  if (e.ax < kUnitAcc && e.ay < kUnitAcc && e.az < kUnitAcc) return;
  disarm();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  stop_idle_timer();
  remove_focus_pair(stage_, kTreeFocusPair);
  stage_.set_frame_rate(kHandOverFrameRate);
  m_.clip().goto_and_play("Selvora_Automatica", "start_loop_selvora");
}

void TreeScene::runIdleAnimation() {
  stage_.set_frame_rate(kHandOverFrameRate);
  stop_idle_timer();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  stop_input();
  remove_focus_pair(stage_, kTreeFocusPair);
  m_.clip().goto_and_play("Selvora_Automatica", "albero_selvora_vento");
}

}  // namespace selvora
