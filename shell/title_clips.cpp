/*
 * Picks the language frame of two title clips and sets the height of a third, all on frame 1. The
 * labels come from the lookups in title_labels, one by the device language in the root state, the
 * other by the system language of the stage's device. The same tables supply the labels declared
 * as needs, so each label a lookup can return is declared.
 */
#include "shell/title_clips.hpp"

#include "core/root_state.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "shell/title_labels.hpp"

namespace selvora {

namespace {

constexpr const char* kTitle = "Burvalda_18";
constexpr const char* kRaisedTitle = "BurvaldaMc_91";
constexpr const char* kRaisedPart = "titolo";
constexpr const char* kSystemTitle = "Interpolazione7_48";

class Burvalda_18 : public Behaviour {
 public:
  explicit Burvalda_18(Clip& self) : Behaviour(self) {
    on_frame(1, [this] {
      Clip& c = this->self();
      c.goto_and_stop(device_language_label(root_state(c.stage()).linguaDispositivo));
    });
  }
};

class BurvaldaMc_91 : public Behaviour {
 public:
  explicit BurvaldaMc_91(Clip& self) : Behaviour(self) {
    on_frame(1, [this] {
      const RootState& root = root_state(this->self().stage());
      // The flag is read as the clip runs frame 1, so the phone layout must be set by then;
      // otherwise the title keeps the y its content gives it.
      if (!root.flagAggiustamento) return;
      // An absolute position, unlike the offsets the screen fit subtracts from a part's y.
      if (Clip* title = this->self().child(kRaisedPart)) title->set_y(root.titoloY);
    });
  }
};

class Interpolazione7_48 : public Behaviour {
 public:
  explicit Interpolazione7_48(Clip& self) : Behaviour(self) {
    on_frame(1, [this] {
      Clip& c = this->self();
      c.goto_and_stop(system_language_label(c.stage().device().system_language));
    });
  }
};

}  // namespace

void add_title_clips(Behaviours& behaviours) {
  behaviours.add<Burvalda_18>(kTitle, [](Needs& n) {
    for (const auto& label : device_language_labels()) n.label(kTitle, label);
  });
  behaviours.add<BurvaldaMc_91>(kRaisedTitle,
                                [](Needs& n) { n.instance(kRaisedTitle, kRaisedPart); });
  behaviours.add<Interpolazione7_48>(kSystemTitle, [](Needs& n) {
    for (const auto& label : system_language_labels()) n.label(kSystemTitle, label);
  });
}

}  // namespace selvora
