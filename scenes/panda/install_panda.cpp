#include "core/book.hpp"
#include "runtime/frame_sound.hpp"
#include "scenes/three_touch_scene.hpp"

namespace selvora {

namespace {

constexpr const char* kPanda = "panda";
constexpr const char* kClimbDown = "PANDA_Discesaalbero";

// "12_PANDA", "12_PANDA_v2", "12_PANDA_v3", one per cycle of the story. Each stage: resting
// frame, the panda, handler, label, and the reaction's sound frame and sound.
// clang-format off
constexpr ThreeTouchLayout kPandaScenes[] = {
  {"mc_panda_s12_1_539", 1, 2, kClimbDown,
   {{80,  kPanda, "panda_next0", "tapp1",   96,  "PANDA1_Tap1"},
    {231, kPanda, "panda_next2", "P_tapp2", 232, "PANDA1_Tap2"},
    {345, kPanda, "panda_next3", "P_tapp3", 370, "PANDA1_Tap3"}},
   432, 433, "scuoti_selvora_livello20p1", "check_fine_anim_selvora20p1"},
  {"mc_panda_s12_2_548", 1, 2, kClimbDown,
   {{80,  kPanda, "panda_next02", "P2_tap1", 116, "PANDA2_Tap1"},
    {185, kPanda, "panda_next22", "P2_tap2", 186, "PANDA2_Tap2"},
    {244, kPanda, "panda_next32", "P2_tap3", 245, "PANDA2_Tap3"}},
   301, 302, "scuoti_selvora_livello20p12", "check_fine_anim_selvora20p12",
   true},  // sets touch-point mode at its first rest
  {"mc_panda_s12_3_550", 1, 2, kClimbDown,
   {{80,  kPanda, "panda_next023", "P2_tap13", 116, "PANDA3_Tap1"},
    {177, kPanda, "panda_next223", "P2_tap23", 212, "PANDA3_Tap2"},
    {274, kPanda, "panda_next323", "P2_tap33", 305, "PANDA3_Tap3"}},
   347, 348, "scuoti_selvora_livello20p123", "check_fine_anim_selvora20p123"},
};
// clang-format on

/// The waiting panda: it loops and hums each time it shows its frame 19.
constexpr FrameSound kPandaWaiting{"panda_fermo_117", 19, "PANDA_Attesa"};

}  // namespace

void install_panda(BookParts& book) {
  for (const ThreeTouchLayout& scene : kPandaScenes) add_three_touch_scene(book.behaviours, scene);
  add_frame_sound(book.behaviours, kPandaWaiting);
}

}  // namespace selvora
