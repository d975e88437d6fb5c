/*
 * Scripts one clip class frame by frame, with a counter that outlasts each play. A play from rest
 * on frame 1 rustles and reaches frame 22, where the counter sends it back to rest or into the
 * leaf pose. The later stretch rustles again, drops leaves through a child clip and returns to
 * rest on frame 70.
 */
#include "tree/crown_standby.hpp"

#include <cmath>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "SELVORA_19";
constexpr const char* kLeafPose = "selvora_cade_foglie_livello";
constexpr int kShakesBeforeLeaves = 2;

class CrownStandby : public Behaviour {
 public:
  explicit CrownStandby(Clip& self) : Behaviour(self) {
    stop_on_frame(1);
    on_frame(2, [this] { this->self().play(); });
    on_frame(3, [this] { rustle(); });
    on_frame(22, [this] { end_of_shake(); });
    on_frame(35, [this] { rustle(); });
    on_frame(38, [this] { drop_leaves(); });
    on_frame(70, [this] { this->self().goto_and_stop(1); });
  }

 private:
  void rustle() { play_sound("SELVORA_medium"); }

  void end_of_shake() {
    ++selvora_livello_click;
    // The first shake makes 1 and rests on frame 1; the second makes 2, clears the counter and
    // holds the leaf pose.
    if (selvora_livello_click >= kShakesBeforeLeaves) {
      selvora_livello_click = 0;
      self().goto_and_stop(kLeafPose);
    } else {
      self().goto_and_stop(1);
    }
  }

  // The first variant comes twice as often as each of the others.
  void drop_leaves() {
    // A draw of 0.3 gives 2 and one of 0.6 gives 3; 1 and 4 both fall to the last branch.
    tipo_foglie = std::ceil(4 * self().stage().random().uniform());
    Clip* leaves = self().child("foglie_selvora_standby4");
    if (!leaves) return;
    if (tipo_foglie == 2)
      leaves->goto_and_play("foglie3_anim2");
    else if (tipo_foglie == 3)
      leaves->goto_and_play("foglie3_anim3");
    else
      leaves->goto_and_play("foglie3_anim1");
  }

  int selvora_livello_click = 0;
  double tipo_foglie = 0;
};

}  // namespace

void install_crown_standby(Behaviours& behaviours) {
  behaviours.add<CrownStandby>(kClass, [](Needs& n) {
    n.frame(kClass, 70);
    n.label(kClass, kLeafPose);
    n.instance(kClass, "foglie_selvora_standby4");
    n.instance(kClass, "foglie_selvora_standby");
    n.instance(kClass, "foglie_selvora_standby2");
    n.sound("SELVORA_medium");
  });
}

}  // namespace selvora
