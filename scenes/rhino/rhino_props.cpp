#include "scenes/rhino/rhino_props.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kSwingClass = "ALTALENA_ferma_398";
constexpr const char* kRocking = "RINOCERONTEALTALENADONDOLIO";
constexpr int kSwingRocks = 2, kSwingRests = 14;

// Played from its rest, the swing swings once with its rocking sound and rests again; played
// while it swings, it swings on.
class Swing : public RestingClip {
 public:
  explicit Swing(Clip& self) : RestingClip(self, kSwingRests) {
    sound_on_frame(kSwingRocks, kRocking);
  }
};

constexpr const char* kRhinoOnSwingClass = "rino_su_altalena";
// The little jump ends on the frame before the big one; the big one wraps to the rest.
constexpr int kLittleJumpEnds = 14;

class RhinoOnSwing : public RestingClip {
 public:
  explicit RhinoOnSwing(Clip& self) : RestingClip(self, kLittleJumpEnds) {}
};

}  // namespace

void install_rhino_props(Behaviours& behaviours) {
  behaviours.add<Swing>(kSwingClass, [](Needs& n) {
    n.frame(kSwingClass, kSwingRests);
    n.sound(kRocking);
  });
  behaviours.add<RhinoOnSwing>(kRhinoOnSwingClass, [](Needs& n) {
    const char* cls = kRhinoOnSwingClass;
    n.label_within(cls, "rino_saltino", 2, kLittleJumpEnds - 1, "",
                   "the little jump, which comes back to rest at frame 14");
    n.label(cls, "rino_salto_selvora");
  });
}

}  // namespace selvora
