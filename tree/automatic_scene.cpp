#include "tree/automatic_scene.hpp"

#include "runtime/needs.hpp"
#include "shell/back_home.hpp"
#include "tree/story_choice.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr const char* kScene = "Selvora_Automatica";
constexpr int kShakeRunFrame = 11852;
constexpr int kLoopPassFrame = 11864;
constexpr int kWindRunFrame = 12013;
constexpr const char* kWindTouch = "touch_vento_selvora_stop";
constexpr int kLoopPasses = 2;
constexpr double kShakeFrameRate = 25;
constexpr double kWindFrameRate = 35;

}  // namespace

AutomaticScene::AutomaticScene(MainTimeline& m) : m_(m), stage_(m.stage()) {
  m.on_global_frame(kShakeRunFrame, [this] { start_loop_selvora(); });
  m.on_global_frame(kLoopPassFrame, [this] { loop_pass(); });
  m.on_global_frame(11875, [this] { gust("foglieSx"); });
  m.on_global_frame(11889, [this] { loop_end(); });
  m.on_global_frame(11902, [this] { gust("foglieSx"); });
  m.on_global_frame(11916, [this] { gust("foglieDx"); });
  m.on_global_frame(11941, [this] { end_of_shake_run(); });
  m.on_global_frame(kWindRunFrame, [this] { albero_selvora_vento(); });
  m.on_global_frame(12022, [this] { gust("foglieSx"); });
  m.on_global_frame(12034, [this] { gust("foglieDx"); });
  m.on_global_frame(12076, [this] { end_of_wind_run(); });
}

void AutomaticScene::start_loop_selvora() {
  place_back_home_buttons(stage_, "torna_home2", "torna_home_iphone2", HiddenPhoneButton::moved);
  stage_.handlers().off(Kind::accel, kAccelHandler);
  loop_acc_animazione_ = 0;
  gust("foglieSx");
}

void AutomaticScene::loop_pass() {
  ++loop_acc_animazione_;
  gust("foglieDx");
}

// The stretch from "start_loop_selvora_dx" plays twice.
void AutomaticScene::loop_end() {
  gust("foglieDx");
  if (loop_acc_animazione_ < kLoopPasses) m_.clip().goto_and_play("start_loop_selvora_dx");
}

// The automatic choice: the same story step as a fall in the tree, but the stored cycle start
// does not move on.
void AutomaticScene::end_of_shake_run() {
  m_.clip().stop();
  stage_.set_frame_rate(kShakeFrameRate);
  if (auto* tree = m_.part<TreeScene>()) tree->stop_idle_timer();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  stage_.handlers().off(Kind::move, kMoveHandler);
  stage_.handlers().off(Kind::release, kReleaseHandler);
  take_story_step(stage_, false);
}

void AutomaticScene::albero_selvora_vento() {
  place_back_home_buttons(stage_, "torna_home2", "torna_home_iphone2", HiddenPhoneButton::moved);
  stage_.set_frame_rate(kWindFrameRate);
  stage_.input().set_mode(InputMode::touch);
  stage_.handlers().on(Kind::touch_begin, kWindTouch, m_.clip().shared_from_this(),
                       [this](const Event&) { touch_vento_selvora_stop(); });
}

void AutomaticScene::end_of_wind_run() {
  stage_.set_frame_rate(kWindFrameRate);
  stage_.handlers().off(Kind::touch_begin, kWindTouch);
  back_to_tree();
}

// Any touch ends the wind run early.
void AutomaticScene::touch_vento_selvora_stop() {
  stage_.handlers().off(Kind::touch_begin, kWindTouch);
  back_to_tree();
}

void AutomaticScene::gust(const char* band) {
  if (Clip* c = m_.clip().child(band)) c->goto_and_play(2);
}

void AutomaticScene::back_to_tree() {
  m_.clip().goto_and_stop(kTreeScene, 1);
}

void AutomaticScene::declare(Needs& n) {
  n.scene(kScene, kShakeRunFrame);
  // The tree hands over through the runs' labels, each on its run's first scripted frame; the
  // shake run's repeated stretch starts after that frame and no later than the one counting it.
  n.label_within("main", "start_loop_selvora", kShakeRunFrame, kShakeRunFrame, kScene);
  n.label_within("main", "start_loop_selvora_dx", kShakeRunFrame + 1, kLoopPassFrame, kScene);
  n.label_within("main", "albero_selvora_vento", kWindRunFrame, kWindRunFrame, kScene);
  for (const char* name : {"albero_c", "foglieSx", "foglieDx", "torna_home2", "torna_home_iphone2"})
    n.instance("main", name);
}

}  // namespace selvora
