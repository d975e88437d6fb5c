#include "shell/squirrels.hpp"

#include <string>

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kSquirrelsClass = "SELVORA_copertina_29";
constexpr const char* kJumpSound = "SCOIATTOLOsalta_start1";

// The jumps of the squirrels clip, one per squirrel: the label it starts on and its last frame.
struct Jump {
  const char* label;
  int first, last;
};
constexpr std::array<Jump, 3> kJumps{
    {{"scoia_1", 62, 124}, {"scoia_2", 125, 187}, {"scoia_3", 188, 250}}};
constexpr int kPickJump = 61;
constexpr int kFirstIdleFrame = 2;

/// SELVORA_copertina_29: the squirrels sit, then one of the three, chosen at random, jumps.
class SquirrelsClip : public Behaviour {
 public:
  explicit SquirrelsClip(Clip& self) : Behaviour(self) {
    on_frame(kPickJump, [this] { pickJump(); });
    for (const Jump& j : kJumps) {
      on_frame(j.first, [this] { jumpSound(); });
      on_frame(j.last, [this] { this->self().goto_and_play(kFirstIdleFrame); });
    }
  }
  static void needs(Needs& n) {
    for (const Jump& j : kJumps) n.label(kSquirrelsClass, j.label);
    n.frame(kSquirrelsClass, kJumps.back().last);
    for (const char* name : kSquirrelNames) n.instance(kSquirrelsClass, name);
    n.sound(kJumpSound);
  }

 private:
  void jumpSound() { play_sound(kJumpSound); }
  void pickJump() {
    const auto n = static_cast<size_t>(self().stage().random().uniform() * kJumps.size());
    self().goto_and_play(kJumps[n].label);
  }
};

// One squirrel: its own animation up to `kLastSweepableFrame` and beyond, then from
// kSweepLabel the leap away, which ends on its last frame.
struct SquirrelKind {
  const char* cls;
  int animation_end;
  bool loops;  ///< the sitting squirrel breathes on; the jumping one holds its landing
};
constexpr std::array<SquirrelKind, 2> kSquirrelKinds{{
    {"scoiattolo_copertina_30", 30, true},
    {"scoiattolo_salto_31", 63, false},
}};

class Squirrel : public Behaviour {
 public:
  Squirrel(Clip& self, const SquirrelKind& kind) : Behaviour(self) {
    on_frame(kind.animation_end, [this, loops = kind.loops] {
      if (loops)
        this->self().goto_and_play(1);
      else
        this->self().stop();
    });
    on_frame(self.total_frames(), [this] { this->self().stop(); });
  }
};

}  // namespace

void install_squirrels(Behaviours& behaviours) {
  behaviours.add<SquirrelsClip>(kSquirrelsClass, SquirrelsClip::needs);
  for (const SquirrelKind& kind : kSquirrelKinds)
    behaviours.add(
        kind.cls, [&kind](Clip& c) { return std::make_unique<Squirrel>(c, kind); },
        [&kind](Needs& n) {
          n.label(kind.cls, kSweepLabel);
          n.frame(kind.cls, kind.animation_end + 1);
        });
}

}  // namespace selvora
