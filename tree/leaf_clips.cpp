#include "tree/leaf_clips.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"

namespace selvora {

namespace {

constexpr const char* kPoolLeaf = "Foglie_cadono_2_A_319";
constexpr const char* kStandbyLeaves = "Foglie_cadono_2_corvo4_24";

// Played from its rest, one leaf falls; then it rests again, ready to fall once more.
class PoolLeaf : public RestingClip {
 public:
  explicit PoolLeaf(Clip& self) : RestingClip(self, 25) {}
};

// Each variant of falling leaves, started at its label, ends with a stop.
class StandbyLeaves : public Behaviour {
 public:
  explicit StandbyLeaves(Clip& self) : Behaviour(self) {
    for (int frame : {1, 24, 55, 83, 112}) stop_on_frame(frame);
  }
};

}  // namespace

void install_leaf_clips(Behaviours& behaviours) {
  behaviours.add<PoolLeaf>(kPoolLeaf, [](Needs& n) { n.frame(kPoolLeaf, 25); });
  behaviours.add<StandbyLeaves>(kStandbyLeaves, [](Needs& n) {
    n.frame(kStandbyLeaves, 112);
    for (const char* label : {"foglie3_anim1", "foglie3_anim2", "foglie3_anim3"})
      n.label(kStandbyLeaves, label);
  });
}

}  // namespace selvora
