#include "core/book.hpp"
#include "runtime/frame_sound.hpp"
#include "scenes/three_touch_scene.hpp"

namespace selvora {

namespace {

// "13_TALPA", the same in all three cycles. No opening frame sets the rate: the climb down
// plays at the rate the story scene was entered with, and the first resting frame, 34, sets 35
// frames a second. Each stage: resting frame, the mole, handler, label (a blank before the digit),
// and the reaction's sound frame and sound.
constexpr const char* kMole = "talpa";
// clang-format off
constexpr ThreeTouchLayout kMoleScene{"mc_talpa_s13_499", 0, 2, "TALPA_Discesaalbero",
  {{34,  kMole, "talpa_next0", "tap 1", 108, "TALPA_Tap1"},
   {170, kMole, "talpa_next2", "tap 2", 189, "TALPA_Tap2"},
   {251, kMole, "talpa_next3", "tap 3", 267, "TALPA_Tap3"}},
  422, 423, "scuoti_selvora_livello20t1", "check_fine_anim_selvora20t1"};
// clang-format on

/// The mole stretching: a small sound each time it shows its frame 9.
constexpr FrameSound kMoleWaiting{"talpa_stiracchio_500", 9, "TALPA_Attesa"};

}  // namespace

void install_mole(BookParts& book) {
  add_three_touch_scene(book.behaviours, kMoleScene);
  add_frame_sound(book.behaviours, kMoleWaiting);
}

}  // namespace selvora
