/*
 * Shifts parts of clips to suit the screen when a clip reaches its frame 1. A table pairs each
 * moved part with the RootState field that holds its offset, and one behaviour class serves all
 * its rows. ScreenFitFrames fills those fields, so it has to run before these clips are shown.
 */
#include "shell/screen_fit_clips.hpp"

#include "core/root_state.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

// Each clip's inner part moves up, from the y its content gives it, by one of the fit's offsets.
struct MoveUp {
  const char* cls;
  const char* part;
  double RootState::*by;
};

constexpr MoveUp kMovedUp[] = {
    {"zobbolo_logo_mc_88", "zobbolo_logo2", &RootState::spazio},
    {"per_grandi_90", "grandiButton_inside", &RootState::bottoneMoreAppsY},
    {"credits_bottone_15", "btn_credits_mc", &RootState::creditsYY},
};

class MovedUpClip : public Behaviour {
 public:
  MovedUpClip(Clip& self, const MoveUp& move) : Behaviour(self) {
    on_frame(1, [this, &move] {
      // The offset is subtracted from the part's present y: 100 with an offset of 60 becomes 40,
      // and a negative offset moves the part down.
      if (Clip* part = this->self().child(move.part))
        part->set_y(part->y() - root_state(this->self().stage()).*move.by);
    });
  }
};

constexpr const char* kHiddenLogoClip = "logoClip_1";
constexpr const char* kHiddenLogo = "logoClipZobbolo";
constexpr double kOffStageY = -1000;

class HiddenLogoClip : public Behaviour {
 public:
  explicit HiddenLogoClip(Clip& self) : Behaviour(self) {
    on_frame(1, [this] {
      if (Clip* logo = this->self().child(kHiddenLogo)) logo->set_y(kOffStageY);
    });
  }
};

}  // namespace

void add_screen_fit_clips(Behaviours& behaviours) {
  // The lambdas keep references to the row, which stay valid because the table has static storage.
  for (const MoveUp& move : kMovedUp)
    behaviours.add(
        move.cls, [&move](Clip& c) { return std::make_unique<MovedUpClip>(c, move); },
        [&move](Needs& n) { n.instance(move.cls, move.part); });
  behaviours.add<HiddenLogoClip>(kHiddenLogoClip,
                                 [](Needs& n) { n.instance(kHiddenLogoClip, kHiddenLogo); });
}

}  // namespace selvora
