#include "tree/automatic_scene.hpp"

#include <string>
#include <utility>
#include <vector>

#include "runtime/needs.hpp"
#include "tree/home_buttons.hpp"
#include "tree/story_choice.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr const char* kScene = "Selvora_Automatica";
constexpr const char* kWindTouch = "touch_vento_selvora_stop";
constexpr int kLoopPasses = 2;
constexpr double kShakeFrameRate = 25;
constexpr double kWindFrameRate = 35;

}  // namespace

AutomaticScene::AutomaticScene(MainTimeline& m) : m_(m), stage_(m.stage()) {
  m.on_global_frame(11852, [this] { start_loop_selvora(); });
  m.on_global_frame(11864, [this] { loop_pass(); });
  m.on_global_frame(11875, [this] { gust("foglieSx"); });
  m.on_global_frame(11889, [this] { loop_end(); });
  m.on_global_frame(11902, [this] { gust("foglieSx"); });
  m.on_global_frame(11916, [this] { gust("foglieDx"); });
  m.on_global_frame(11941, [this] { end_of_shake_run(); });
  m.on_global_frame(12013, [this] { albero_selvora_vento(); });
  m.on_global_frame(12022, [this] { gust("foglieSx"); });
  m.on_global_frame(12034, [this] { gust("foglieDx"); });
  m.on_global_frame(12076, [this] { end_of_wind_run(); });
}

void AutomaticScene::start_loop_selvora() {
  place_home_buttons(stage_, "torna_home2", "torna_home_iphone2");
  stage_.off(Kind::accel, kAccelHandler);
  loop_acc_animazione = 0;
  gust("foglieSx");
}

void AutomaticScene::loop_pass() {
  ++loop_acc_animazione;
  gust("foglieDx");
}

// The stretch from "start_loop_selvora_dx" plays twice.
void AutomaticScene::loop_end() {
  gust("foglieDx");
  if (loop_acc_animazione < kLoopPasses) m_.clip().goto_and_play("start_loop_selvora_dx");
}

// The automatic choice: the same story step as a fall in the tree, but the stored cycle start
// does not move on.
void AutomaticScene::end_of_shake_run() {
  m_.clip().stop();
  stage_.set_frame_rate(kShakeFrameRate);
  if (auto* tree = m_.part<TreeScene>()) tree->stop_idle_timer();
  stage_.off(Kind::accel, kAccelHandler);
  stage_.off(Kind::move, kMoveHandler);
  stage_.off(Kind::release, kReleaseHandler);
  take_story_step(stage_, false);
}

void AutomaticScene::albero_selvora_vento() {
  place_home_buttons(stage_, "torna_home2", "torna_home_iphone2");
  stage_.set_frame_rate(kWindFrameRate);
  stage_.set_input_mode(InputMode::touch);
  stage_.on(Kind::touch_begin, kWindTouch, m_.clip().shared_from_this(),
            [this](const Event&) { touch_vento_selvora_stop(); });
}

void AutomaticScene::end_of_wind_run() {
  stage_.set_frame_rate(kWindFrameRate);
  stage_.off(Kind::touch_begin, kWindTouch);
  back_to_tree();
}

// Any touch ends the wind run early.
void AutomaticScene::touch_vento_selvora_stop() {
  stage_.off(Kind::touch_begin, kWindTouch);
  back_to_tree();
}

void AutomaticScene::gust(const char* band) {
  if (Clip* c = m_.clip().child(band)) c->goto_and_play(2);
}

void AutomaticScene::back_to_tree() {
  m_.clip().goto_and_stop(kTreeScene, 1);
}

void AutomaticScene::declare(Needs& n) {
  n.scene(kScene, 11852);
  n.label("main", "start_loop_selvora_dx", kScene);
  // The tree hands over through these labels; each run's first script stands on its label's frame.
  n.check([](const Library& library) {
    std::vector<std::string> out;
    const Symbol* main = library.symbol("main");
    const SceneDef* scene = main ? main->scene_named(kScene) : nullptr;
    if (!scene) return out;
    for (const auto& [label, frame] :
         {std::pair{"start_loop_selvora", 11852}, std::pair{"albero_selvora_vento", 12013}})
      if (main->label_frame(label, scene->first, scene->last) != frame)
        out.push_back(main->file + ": symbol main: label \"" + std::string(label) +
                      "\" must stand on frame " + std::to_string(frame));
    return out;
  });
  for (const char* name : {"albero_c", "foglieSx", "foglieDx", "torna_home2", "torna_home_iphone2"})
    n.instance("main", name);
}

}  // namespace selvora
