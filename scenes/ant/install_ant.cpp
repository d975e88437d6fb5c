#include "core/book.hpp"
#include "runtime/frame_sound.hpp"
#include "runtime/needs.hpp"
#include "scenes/three_touch_scene.hpp"

namespace selvora {

namespace {

constexpr const char* kButton = "btn_formica";  ///< an invisible touch area over the ant
constexpr const char* kAnt = "formica";         ///< the ant under it, which no script moves

// The frames and sounds, the same in every ant scene; the names are each scene's own. The
// third reaction runs on past the disarming frame to the exit.
// clang-format off
constexpr ThreeTouchLayout ant_scene(const char* cls, int rate_frame, int climb_frame,
                                     const char* const (&labels)[kTouchStages],
                                     const char* const (&handlers)[kTouchStages],
                                     const char* crown_handler, const char* crown_check) {
  return {cls, rate_frame, climb_frame, "FORMICA_Discesaalbero",
          {{16,  kButton, handlers[0], labels[0], 38,  "FORMICA_Tap1"},
           {68,  kButton, handlers[1], labels[1], 82,  "FORMICA_Tap2"},
           {132, kButton, handlers[2], labels[2], 163, "FORMICA_Tap3"}},
          416, 417, crown_handler, crown_check};
}

// "14_FORMICA", "14_FORMICA2", "14_FORMICA3", one per cycle of the story: the frames that set
// the rate and play the climb down, the stage labels, the stage handlers, the crown pair.
constexpr ThreeTouchLayout kAntScenes[] = {
  ant_scene("mc_formica_s14_437",  2, 2, {"F_tap 1", "F_tap 2", "F_tap 3"},
            {"formica_next0", "formica_next2", "formica_next3"},
            "scuoti_selvora_livello20f1", "check_fine_anim_selvora20f1"),
  ant_scene("mc_formica_s142_447", 1, 2, {"F_tap21", "F_tap22", "F_tap23"},
            {"formica_next02", "formica_next22", "formica_next32"},
            "scuoti_selvora_livello20f12", "check_fine_anim_selvora20f12"),
  ant_scene("mc_formica_s143_456", 1, 1, {"F_tap31", "F_tap32", "F_tap33"},
            {"formica_next03", "formica_next23", "formica_next33"},
            "scuoti_selvora_livello20f13", "check_fine_anim_selvora20f13"),
};
// clang-format on

/// The waiting ant: it loops, and taps its feet each time it shows its frame 69.
constexpr FrameSound kAntWaiting{"formica_ferma_164", 69, "FORMICA_Attesa"};

}  // namespace

void install_ant(BookParts& book) {
  for (const ThreeTouchLayout& scene : kAntScenes)
    add_three_touch_scene(book.behaviours, scene,
                          [&scene](Needs& n) { n.instance(scene.clip_class, kAnt); });
  add_frame_sound(book.behaviours, kAntWaiting);
}

}  // namespace selvora
