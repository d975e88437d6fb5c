#include "finale/gallery_clips.hpp"

#include <string>

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kSnakeClasses[] = {"SERPE_finale_v1_625", "SERPE_finale_v2_646",
                                         "SERPE_finale_v3_648"};
constexpr const char* kSnakeTongue = "serpe_lingua";
constexpr const char* kSnakeRest = "serpe_inizio";
constexpr int kSnakeHissFrame = 29;
constexpr int kSnakeBackFrame = 41;
constexpr const char* kSnakeHiss = "SERPENTEverso1";

constexpr const char* kMoleClass = "talpa_finale_630";
constexpr const char* kMoleTap = "tap";
constexpr int kMoleSoundFrame = 7;
constexpr const char* kMoleSound = "TALPA_TapFinale";

// The gallery animals that only play a label of their own when the finale taps them, and the
// fourth squirrel, with the label each one plays from.
struct GalleryClip {
  const char* cls;
  const char* label;
};
constexpr GalleryClip kGalleryClips[] = {
    {"civetta_finale_1", "cive1_gira"},
    {"civetta_finale_2", "cive2_gira"},
    {"civetta_finale_3", "cive3_gira"},
    {"tucano_finale", "tuca_saltino"},
    {"canguro_finale", "cangu_saltino"},
    {"rinoceronte_finale", "rino_orecchia"},
    {"alce_finale", "alce_ride"},
    {"formica_finale", "tap"},
    {kLastSquirrelClass, kLastSquirrelJump},
};

/// The snake of a finale's gallery: a tap shows its tongue with a hiss, then it rests again.
class FinaleSnake : public RestingClip {
 public:
  explicit FinaleSnake(Clip& self) : RestingClip(self) {
    self.on(Kind::tap, "serpe_tap",
            [this](const Event&) { this->self().goto_and_play(kSnakeTongue); });
    sound_on_frame(kSnakeHissFrame, kSnakeHiss);
    on_frame(kSnakeBackFrame, [this] { this->self().goto_and_stop(kSnakeRest); });
  }
  static void declare(Needs& needs, const std::string& cls) {
    needs.label(cls, kSnakeRest);
    needs.label_within(cls, kSnakeTongue, 2, kSnakeHissFrame, "", "the snake's tongue and hiss");
    needs.frame(cls, kSnakeBackFrame);
    needs.sound(kSnakeHiss);
  }
};

/// The mole of the gallery: a tap makes it pop up with its sound.
class FinaleMole : public RestingClip {
 public:
  explicit FinaleMole(Clip& self) : RestingClip(self) {
    self.on(Kind::tap, "talpa_tap", [this](const Event&) { this->self().goto_and_play(kMoleTap); });
    sound_on_frame(kMoleSoundFrame, kMoleSound);
  }
  static void declare(Needs& needs) {
    needs.label_within(kMoleClass, kMoleTap, 2, kMoleSoundFrame, "", "the mole's sound");
    needs.sound(kMoleSound);
  }
};

}  // namespace

void install_gallery_clips(Behaviours& behaviours) {
  for (const char* cls : kSnakeClasses)
    behaviours.add<FinaleSnake>(cls, [cls](Needs& n) { FinaleSnake::declare(n, cls); });
  behaviours.add<FinaleMole>(kMoleClass, &FinaleMole::declare);
  for (const GalleryClip& r : kGalleryClips)
    behaviours.add<RestingClip>(r.cls, [r](Needs& n) { n.label(r.cls, r.label); });
}

}  // namespace selvora
