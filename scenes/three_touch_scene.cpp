#include "scenes/three_touch_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "scenes/scene_clip.hpp"

namespace selvora {

namespace {

constexpr double kSceneRate = 35;
constexpr int kOpeningFrames[] = {1, 2};

class ThreeTouchScene : public SceneClip {
 public:
  ThreeTouchScene(Clip& self, const ThreeTouchLayout& layout);
  static void declare(Needs& needs, const ThreeTouchLayout& layout);

 private:
  void opening_frame(int frame);
  void arm_stage(int index);

  const ThreeTouchLayout& layout_;
  CrownPair crown_;
};

ThreeTouchScene::ThreeTouchScene(Clip& self, const ThreeTouchLayout& layout)
    : SceneClip(self),
      layout_(layout),
      crown_{layout.crown_handler, layout.crown_check, Kind::click} {
  for (int frame : kOpeningFrames) opening_frame(frame);
  for (int i = 0; i < kTouchStages; ++i) {
    resting_frame(layout.stages[i].resting_frame, [this, i] { arm_stage(i); });
    sound_on_frame(layout.stages[i].sound_frame, layout.stages[i].sound);
  }
  disarming_frame(layout.disarming_frame, {&crown_});
  exit_frame(layout.exit_frame);
}

// The story scene was entered at 25 frames a second; the rate and the climb down start on the
// same opening frame or on two.
void ThreeTouchScene::opening_frame(int frame) {
  const bool rate = frame == layout_.rate_frame, climb = frame == layout_.climb_frame;
  if (!rate && !climb) return;
  on_frame(frame, [this, rate, climb] {
    if (rate) stage().set_frame_rate(kSceneRate);
    if (climb) play_sound(layout_.climb_sound);
  });
}

// Each resting frame hands the target's touch on to its own stage: the stage before steps
// aside, so that one touch starts one reaction and never an earlier one.
void ThreeTouchScene::arm_stage(int index) {
  const TouchStage& s = layout_.stages[index];
  if (index == 0) {
    stage().set_frame_rate(kSceneRate);
    if (layout_.sets_touch_point_mode) touch_point_mode();
    arm_crown(crown_);
  } else {
    detach(layout_.target, Kind::touch_begin, layout_.stages[index - 1].handler);
  }
  attach(layout_.target, Kind::touch_begin, s.handler, play_from(s.label));
}

void ThreeTouchScene::declare(Needs& needs, const ThreeTouchLayout& layout) {
  SceneNeeds scene(needs, layout.clip_class, layout.exit_frame);
  scene.sound(layout.climb_sound);
  for (const TouchStage& s : layout.stages)
    scene.pose(layout.target, s.resting_frame)
        .run(s.label, s.resting_frame, s.sound_frame)
        .sound(s.sound);
}

}  // namespace

void add_three_touch_scene(Behaviours& behaviours, const ThreeTouchLayout& layout,
                           Behaviours::Declare also) {
  behaviours.add(
      layout.clip_class,
      [&layout](Clip& c) { return std::make_unique<ThreeTouchScene>(c, layout); },
      [&layout, also = std::move(also)](Needs& needs) {
        ThreeTouchScene::declare(needs, layout);
        if (also) also(needs);
      });
}

}  // namespace selvora
