/*
 * Builds three koala scenes from constant tables of resting frames, touch handlers and runs. Each
 * constructor passes its table to script_table with a callback that arms the stage just reached,
 * and the same table feeds declare, so the script and its content needs stay in step.
 */
#include "scenes/koala/koala_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

// The stages of "01_KOALA"; the last run leaves the scene.
constexpr SceneStage kStages[] = {
    {13, "KoalaFermo", "KOALA_salto", "koala_salto"},
    {33, "KoalaFermo2", "KOALA_sale1", "koala_sale1"},
    {96, "KoalaFermo3", "KOALA_sale2", "koala_sale2"},
    {189, "KoalaFermo4", "KOALA_sale3", "koala_sale3"},
};
// No sounds; the crown is disarmed at 210, during the run that follows the last rest at 189, and
// the scene exits at 251.
constexpr SceneTable kKoala1{"mc_s1_koala_363", kStages, {}, 210, 251};

constexpr const char* kSeated = "KoalaSeduto";

// "01b_KOALA_2": the seated koala leaves at the first touch.
constexpr SceneStage kKoala2Stages[] = {{25, kSeated, "KOALAbis_uscita", "koalabis_uscita"}};
constexpr SceneTable kKoala2{"mc_koala2_s1b_373", kKoala2Stages, {}, 31, 83};

// "02_KOALA bis": the crown answers from frame 21, before the koala rests.
constexpr int kKoalaBisCrown = 21;
constexpr SceneStage kKoalaBisStages[] = {{29, kSeated, "KOALA_uscita", "koala_uscita"}};
constexpr SceneTable kKoalaBis{"mc_koala_bis_s1_3_552", kKoalaBisStages, {}, 67, 71};

}  // namespace

KoalaScene::KoalaScene(Clip& self) : SceneClip(self) {
  script_table(kKoala1,
               [this](const SceneStage& s) {
                 attach_stage(s);
                 // Compares addresses, so the stage must be passed by reference from kStages
                 // itself; only the rest at frame 13 arms the crown.
                 if (&s != &kStages[0]) return;
                 touch_point_mode();
                 arm_crown(crown_);
               },
               {&crown_});
}

void KoalaScene::declare(Needs& needs) {
  SceneNeeds(needs, kKoala1);
}

KoalaSecondScene::KoalaSecondScene(Clip& self) : SceneClip(self) {
  script_table(kKoala2,
               [this](const SceneStage& s) {
                 attach_once(s.pose, Kind::touch_begin, s.touch, s.run);
                 touch_point_mode();
                 arm_crown(crown_);
               },
               {&crown_});
}

void KoalaSecondScene::declare(Needs& needs) {
  SceneNeeds(needs, kKoala2);
}

KoalaBisScene::KoalaBisScene(Clip& self) : SceneClip(self) {
  // Frame 21 comes eight frames before the rest at 29, so the stage callback below leaves the
  // crown alone.
  on_frame(kKoalaBisCrown, [this] {
    touch_point_mode();
    arm_crown(crown_);
  });
  script_table(kKoalaBis, [this](const SceneStage& s) { attach_stage(s); }, {&crown_});
}

void KoalaBisScene::declare(Needs& needs) {
  // Frame 21 is not in the table and has to be declared separately.
  SceneNeeds(needs, kKoalaBis).frame(kKoalaBisCrown);
}

}  // namespace selvora
