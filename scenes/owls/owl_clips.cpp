#include "scenes/owls/owl_clips.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"

namespace selvora {

namespace {

struct SleepingOwlClass {
  const char* cls;
  const char* awake_label;
};

constexpr SleepingOwlClass kSleepingOwls[] = {
    {"owl_a_sleeping_first", kAwakeFirst}, {"owl_b_sleeping_first", kAwakeFirst},
    {"owl_c_sleeping_first", kAwakeFirst}, {"owl_a_sleeping_later", kAwakeLater},
    {"owl_b_sleeping_later", kAwakeLater}, {"owl_c_sleeping_later", kAwakeLater},
};
constexpr const char* kLeavesClass = "owls_leaves";

// The sleep loops from the frame before the waking back to its start; the waking ends in an
// awake loop that starts at the awake label, so a woken owl never falls asleep again.
class SleepingOwl : public Behaviour {
 public:
  SleepingOwl(Clip& self, const char* awake_label) : Behaviour(self) {
    const Symbol& s = self.symbol();
    if (auto waking = s.label_frame(kWakingLabel, kSleepLoopFrame + 1, s.frames))
      on_frame(*waking - 1, [this] { this->self().goto_and_play(kSleepLoopFrame); });
    on_frame(s.frames, [this, awake_label] { this->self().goto_and_play(awake_label); });
  }
};

class OwlsLeaves : public RestingClip {
 public:
  explicit OwlsLeaves(Clip& self) : RestingClip(self, self.symbol().frames) {}
};

}  // namespace

void install_owl_clips(Behaviours& behaviours) {
  for (const SleepingOwlClass& owl : kSleepingOwls)
    behaviours.add(
        owl.cls, [&owl](Clip& c) { return std::make_unique<SleepingOwl>(c, owl.awake_label); },
        [&owl](Needs& n) {
          n.frame(owl.cls, kSleepLoopFrame);
          n.label(owl.cls, kWakingLabel);
          n.label(owl.cls, owl.awake_label);
        });
  behaviours.add<OwlsLeaves>(kLeavesClass, [](Needs& n) { n.frame(kLeavesClass, 2); });
}

}  // namespace selvora
