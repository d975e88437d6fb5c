#include "scenes/mouse/mouse_props.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

struct ChestnutClip {
  const char* cls;
  int squash;
  int back_to_rest;
};

constexpr ChestnutClip kChestnuts[] = {
    {"castagna1_300", 16, 20},
    {"castagna_294", 14, 18},
    {"castagna3_302", 13, 19},
};
constexpr int kSwish = 2;

// Played from its rest, a chestnut jumps with a swish, lands with a squash and rests again.
class Chestnut : public RestingClip {
 public:
  Chestnut(Clip& self, const ChestnutClip& c) : RestingClip(self, c.back_to_rest) {
    sound_on_frame(kSwish, "castagna_swish_3");
    sound_on_frame(c.squash, "castagna_squash");
  }
};

constexpr const char* kHeadClass = "topo_testa_fermo_296";
constexpr const char* kElephantsMouseClass = "topo_fermo4_297";

}  // namespace

void install_mouse_props(Behaviours& behaviours) {
  for (const ChestnutClip& c : kChestnuts)
    behaviours.add(
        c.cls, [&c](Clip& clip) { return std::make_unique<Chestnut>(clip, c); },
        [&c](Needs& n) {
          n.frame(c.cls, c.back_to_rest);
          n.sound("castagna_swish_3");
          n.sound("castagna_squash");
        });
  // The mouse's head, and the mouse by the elephant, rest looking ahead until a chestnut jumps.
  behaviours.add<RestingClip>(kHeadClass, [](Needs& n) {
    n.label(kHeadClass, "topo_guarda_su");
    n.label(kHeadClass, "suono_topo_testa");
  });
  behaviours.add<RestingClip>(kElephantsMouseClass);
}

}  // namespace selvora
