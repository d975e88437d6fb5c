#include "scenes/koala/koala_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

constexpr const char* kKoala1 = "mc_s1_koala_363";
constexpr const char* kKoala2 = "mc_koala2_s1b_373";
constexpr const char* kKoalaBis = "mc_koala_bis_s1_3_552";

struct KoalaStage {
  int resting_frame;
  const char* pose;
  const char* handler;
  const char* run;  ///< the label the touch plays from
};

// The stages of "01_KOALA"; the last run leaves the scene.
constexpr KoalaStage kStages[] = {
    {13, "KoalaFermo", "KOALA_salto", "koala_salto"},
    {33, "KoalaFermo2", "KOALA_sale1", "koala_sale1"},
    {96, "KoalaFermo3", "KOALA_sale2", "koala_sale2"},
    {189, "KoalaFermo4", "KOALA_sale3", "koala_sale3"},
};
constexpr int kKoala1Disarming = 210, kKoala1Exit = 251;

constexpr int kKoala2Resting = 25, kKoala2Disarming = 31, kKoala2Exit = 83;
constexpr const char* kSeated = "KoalaSeduto";

constexpr int kKoalaBisCrown = 21, kKoalaBisResting = 29, kKoalaBisDisarming = 67,
              kKoalaBisExit = 71;

}  // namespace

KoalaScene::KoalaScene(Clip& self) : SceneClip(self) {
  for (const KoalaStage& s : kStages) {
    const bool first = &s == &kStages[0];
    resting_frame(s.resting_frame, [this, &s, first] {
      attach(s.pose, Kind::touch_begin, s.handler, play_from(s.run));
      if (!first) return;
      touch_point_mode();
      arm_crown(crown_);
    });
  }
  disarming_frame(kKoala1Disarming, {&crown_});
  exit_frame(kKoala1Exit);
}

void KoalaScene::declare(Needs& needs) {
  SceneNeeds(needs, kKoala1, kKoala1Exit).stage_runs(kStages, kKoala1Disarming);
}

KoalaSecondScene::KoalaSecondScene(Clip& self) : SceneClip(self) {
  resting_frame(kKoala2Resting, [this] {
    attach_once(kSeated, Kind::touch_begin, "KOALAbis_uscita", "koalabis_uscita");
    touch_point_mode();
    arm_crown(crown_);
  });
  disarming_frame(kKoala2Disarming, {&crown_});
  exit_frame(kKoala2Exit);
}

void KoalaSecondScene::declare(Needs& needs) {
  SceneNeeds(needs, kKoala2, kKoala2Exit)
      .pose(kSeated, kKoala2Resting)
      .run("koalabis_uscita", kKoala2Resting, kKoala2Disarming);
}

KoalaBisScene::KoalaBisScene(Clip& self) : SceneClip(self) {
  on_frame(kKoalaBisCrown, [this] {
    touch_point_mode();
    arm_crown(crown_);
  });
  resting_frame(kKoalaBisResting, [this] {
    attach(kSeated, Kind::touch_begin, "KOALA_uscita", play_from("koala_uscita"));
  });
  disarming_frame(kKoalaBisDisarming, {&crown_});
  exit_frame(kKoalaBisExit);
}

void KoalaBisScene::declare(Needs& needs) {
  SceneNeeds(needs, kKoalaBis, kKoalaBisExit)
      .pose(kSeated, kKoalaBisResting)
      .run("koala_uscita", kKoalaBisResting, kKoalaBisDisarming);
}

}  // namespace selvora
