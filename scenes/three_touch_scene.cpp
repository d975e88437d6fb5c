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
  script_table(layout.table(),
               [this](const SceneStage& s) { arm_stage(static_cast<int>(&s - layout_.stages)); },
               {&crown_});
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
  if (index == 0) {
    stage().set_frame_rate(kSceneRate);
    if (layout_.sets_touch_point_mode) touch_point_mode();
    arm_crown(crown_);
  } else {
    const SceneStage& before = layout_.stages[index - 1];
    detach(before.pose, Kind::touch_begin, before.touch);
  }
  attach_stage(layout_.stages[index]);
}

void ThreeTouchScene::declare(Needs& needs, const ThreeTouchLayout& layout) {
  SceneNeeds(needs, layout.table()).sound(layout.climb_sound);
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
