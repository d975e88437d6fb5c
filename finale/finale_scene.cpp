/*
 * Plays the finale clip through four resting stages to one of two endings. At the first three,
 * touching a squirrel sends the clip on towards the next stage; at the fourth, the gallery, the
 * last squirrel must jump and land before another touch starts the climb. After the closing tune
 * the screen height decides: tablets let the clip play on, other screens jump to the phone ending.
 * The FinaleVersion passed in supplies the labels and frames that differ between variants, and
 * declare() states the same ones as needs of the content.
 */
#include "finale/finale_scene.hpp"

#include "finale/gallery_clips.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "shell/back_home.hpp"

namespace selvora {

namespace {

constexpr double kFinaleFrameRate = 25;
constexpr int kSetUpFrame = 1;
// The resting frames of the three squirrels and of the gallery stage, the same in every variant.
constexpr std::array<int, kFinaleStages> kRestingFrames{21, 88, 153, 295};
constexpr int kClosingTuneFrame = 301;
constexpr const char* kClosingTune = "SCOIATTOLOfinalissimo";

// The order matters: one index picks the squirrel here, its resting frame, its crown pair and its
// label in the version.
constexpr std::array<const char*, kFinaleSquirrels> kSquirrels{"ScoiaFermo1", "ScoiaFermo2",
                                                               "ScoiaFermo3"};
constexpr const char* kLastSquirrel = "ScoiaFermo4";
constexpr const char* kLastSquirrelTouch = "scoia_tocco4";
constexpr const char* kJumpWatch = "check_salto_scoia4";
// Past this frame of its own the fourth squirrel has landed from its jump.
constexpr int kJumpLanded = 60;

// An animal's instance name and the label on its own timeline that a tap plays from.
struct GalleryTap {
  const char* animal;
  const char* label;
};
constexpr GalleryTap kGallery[] = {
    {"serpe", "serpe_lingua"}, {"cive1", "cive1_gira"},  {"cive2", "cive2_gira"},
    {"cive3", "cive3_gira"},   {"tuca", "tuca_saltino"}, {"cangu", "cangu_saltino"},
    {"rino", "rino_orecchia"}, {"alce", "alce_ride"},    {"form", "tap"},
    {"talpa", "tap"},
};

// The home screen's picture inside the clip, which the endings rise to.
constexpr const char* kHomeSquirrels = "movieClip_15";
// The needs name this clip by its class, while the running scene finds it by its instance name,
// kHomeSquirrels.
constexpr const char* kHomeSquirrelsClass = "scoiattoli_finale_casa";
constexpr const char* kHomeSquirrelsRest = "stop_selvora_suote";
constexpr const char* kGrownUpsButton = "grandiButton";
constexpr const char* kGrownUpsInside = "grandiButton.grandiButton_inside";
constexpr const char* kHomePicture[] = {kHomeSquirrels, "titolo", kGrownUpsButton, "creditsButton",
                                        "albero"};

constexpr int kShortScreenHeight = 960;
constexpr const char* kHomeScene = "Copertina";

// The debug log's name of each screen height that the ending choice knows.
struct ScreenName {
  // Used for logging alone; the choice of ending rests on tablet_screen().
  int height;
  const char* name;
};
constexpr ScreenName kScreenNames[] = {
    {1024, "ipad normale"},
    {2048, "ipad retina"},
    {1920, "6 Plus"},
    {2208, "6 Plus"},
    {1334, "6"},
    {1136, "5, 5S, 5C"},
    {960, "4"},
};

// Matches exact heights: 1024 and 2048 are tablets, and any other value, in the table above or
// not, takes the phone ending.
bool tablet_screen(int height) {
  return height == 1024 || height == 2048;
}

// Both handler names end in the resting frame, which keeps the four pairs distinct: 88 gives
// "scuoti_selvora_finale88" and "check_fine_anim_selvora_finale88".
CrownPair crown_pair(int resting_frame) {
  const std::string n = std::to_string(resting_frame);
  return {"scuoti_selvora_finale" + n, "check_fine_anim_selvora_finale" + n};
}

}  // namespace

// clang-format off
const FinaleVersion kFinale1{"mc_finale_sf1_608",
    {"scoia_scuote1a", "scoia_scuote2a", "scoia_scuote3a"}, "scoia_salea", "salita_finale_iphone",
    379, 428, 455, 502, 503, "SCOIATTOLOfinalissimo_v1", "SERPE_finale_v1_625"};

const FinaleVersion kFinale2{"mc_finale_sf2_645",
    {"scoia_scuote12a", "scoia_scuote22a", "scoia_scuote32a"}, "scoia_sale", "salita_finale_iphone2",
    380, 429, 456, 503, 504, "SCOIATTOLOfinalissimo_v2", "SERPE_finale_v2_646"};

const FinaleVersion kFinale3{"mc_finale_sf3_647",
    {"scoia_scuote13a", "scoia_scuote23a", "scoia_scuote33a"}, "scoia_sale33", "salita_finale_iphone3",
    380, 429, 456, 503, 504, "SCOIATTOLOfinalissimo_v3", "SERPE_finale_v3_648"};
// clang-format on

FinaleScene::FinaleScene(Clip& self, const FinaleVersion& version)
    : SceneClip(self),
      version_(version),
      crowns_{crown_pair(kRestingFrames[0]), crown_pair(kRestingFrames[1]),
              crown_pair(kRestingFrames[2]), crown_pair(kRestingFrames[3])},
      tune_(self.stage(), version.tune_pair) {
  on_frame(kSetUpFrame, [this] {
    stage().set_frame_rate(kFinaleFrameRate);
    stage().set_align(Align::bottom);
  });
  for (int i = 0; i < kFinaleSquirrels; ++i)
    resting_frame(kRestingFrames[i], [this, i] { arm_squirrel(i); });
  // The index just after the squirrels is the gallery's, frame 295.
  resting_frame(kRestingFrames[kFinaleSquirrels], [this] { arm_gallery(); });
  on_frame(kClosingTuneFrame, [this] { closing_tune(); });
  on_frame(version.ending_choice, [this] { ending_choice(); });
  // The tablet ending stops on its label in the home scene, while the phone ending below plays on
  // from its own.
  on_frame(version.tablet_done,
           [this] { stage().main().goto_and_stop(kHomeScene, "schermata_iniziale"); });
  on_frame(version.phone_layout, [this] { phone_home_picture(); });
  on_frame(version.phone_correction, [this] { short_screen_fix(); });
  on_frame(version.phone_done,
           [this] { stage().main().goto_and_play(kHomeScene, "schermata_iniziale_iphone"); });
}

// Squirrel k waits with the crown beside it; the earlier squirrels keep their handlers while
// the content still shows them.
void FinaleScene::arm_squirrel(int index) {
  if (index == 0) touch_point_mode();
  // Handler names count from 1, so index 0 registers "scoia_tocco1".
  attach(kSquirrels[index], Kind::touch_begin,
         std::string("scoia_tocco") + std::to_string(index + 1),
         [this, index] { squirrel_touched(index); });
  arm_crown(crowns_[index]);
}

// The index is that of the squirrel touched, not of the current stage, so touching an earlier one
// sends the clip back to that squirrel's label.
void FinaleScene::squirrel_touched(int index) {
  end_crown_stages();
  self().goto_and_play(version_.squirrel_labels[index]);
}

void FinaleScene::arm_gallery() {
  // Each arrival at the gallery asks for the jump afresh, even if an earlier visit had counted
  // one.
  count_scoia_ = 0;
  attach(kLastSquirrel, Kind::touch_begin, kLastSquirrelTouch, [this] { last_squirrel_touched(); });
  for (const GalleryTap& g : kGallery) {
    Clip* animal = self().child(g.animal);
    // An absent animal is skipped and the others still get their taps.
    if (!animal) continue;
    animal->on(Kind::tap, std::string("tap_") + g.animal,
               [animal, label = g.label](const Event&) { animal->goto_and_play(label); });
  }
  arm_crown(crowns_[kFinaleSquirrels]);
}

// The first touch only makes the squirrel jump in place; once it has landed, the next one sends
// it up the tree.
void FinaleScene::last_squirrel_touched() {
  if (count_scoia_ >= 1) {
    end_crown_stages();
    self().goto_and_play(version_.climb_label);
    return;
  }
  Clip* squirrel = self().child(kLastSquirrel);
  if (!squirrel) return;
  squirrel->goto_and_play(kLastSquirrelJump);
  // Touches are off during the jump, so a second one cannot restart it; watch_jump() attaches the
  // handler again after the landing.
  squirrel->off(Kind::touch_begin, kLastSquirrelTouch);
  squirrel->on(Kind::check, kJumpWatch, [this](const Event&) { watch_jump(); });
}

void FinaleScene::watch_jump() {
  Clip* squirrel = self().child(kLastSquirrel);
  // Strictly past the landing frame: at 60 the watch goes on, at 61 the jump counts.
  if (!squirrel || squirrel->current_frame() <= kJumpLanded) return;
  // The watch ends before the count goes up, so one jump counts once.
  squirrel->off(Kind::check, kJumpWatch);
  ++count_scoia_;
  attach(kLastSquirrel, Kind::touch_begin, kLastSquirrelTouch, [this] { last_squirrel_touched(); });
  squirrel->goto_and_stop(1);
}

// Disarms all four pairs, whichever stage is current, so callers need not know which crown is
// armed.
void FinaleScene::end_crown_stages() {
  for (const CrownPair& pair : crowns_) disarm_crown(pair);
}

// The tune guards itself through its music pair, which goes away with this clip when the main
// timeline leaves the finale.
void FinaleScene::closing_tune() {
  tune_.start();
  end_crown_stages();
  // The back-home buttons are children of the main timeline, not of this clip; one that is absent
  // is skipped.
  for (const char* button : {kBackHomeTablet, kBackHomePhone})
    if (Clip* b = stage().main().child(button)) b->set_visible(false);
}

void FinaleScene::ending_choice() {
  const int height = stage().device().screen_height;
  // The heights in the table are all different, so at most one line is logged; an unlisted height
  // logs nothing.
  for (const ScreenName& s : kScreenNames)
    if (s.height == height) stage().log(s.name);
  // A tablet needs no jump: its ending lies straight ahead, and the tablet_done frame leaves for
  // the home scene.
  if (!tablet_screen(height)) self().goto_and_play(version_.phone_label);
}

void FinaleScene::phone_home_picture() {
  if (Clip* squirrels = self().child(kHomeSquirrels)) squirrels->goto_and_stop(kHomeSquirrelsRest);
  // The same fix runs again at the phone_correction frame.
  short_screen_fix();
}

// The home screen places the grown-ups button so on these screens; its picture here does the same.
void FinaleScene::short_screen_fix() {
  if (stage().device().screen_height != kShortScreenHeight) return;
  // A dotted path reaches the button's inner clip, which is moved rather than the button itself.
  if (Clip* inside = self().find(kGrownUpsInside)) {
    inside->set_x(50);
    inside->set_y(180);
  }
}

// The counterpart of the constructor and the handlers: a frame, label or child that they come to
// use belongs here as well, so that the content is checked for it.
void FinaleScene::declare(Needs& needs, const FinaleVersion& v) {
  SceneNeeds scene(needs, v.clip_class, v.phone_done);
  scene.frame(kSetUpFrame).frame(kClosingTuneFrame).frame(v.ending_choice).frame(v.tablet_done);
  scene.frame(v.phone_layout).frame(v.phone_correction);
  // Ties each label to the stretch it plays: squirrel 0 from frame 21 to 88, squirrel 2 from 153
  // to 295. The i + 1 stays in range because the gallery's frame follows the squirrels'.
  for (int i = 0; i < kFinaleSquirrels; ++i)
    scene.instance(kSquirrels[i])
        .run(v.squirrel_labels[i], kRestingFrames[i], kRestingFrames[i + 1]);
  const int gallery = kRestingFrames[kFinaleSquirrels];
  scene.instance(kLastSquirrel).run(v.climb_label, gallery, kClosingTuneFrame);
  scene.run(v.phone_label, v.tablet_done, v.phone_layout);
  for (const GalleryTap& g : kGallery) scene.instance(g.animal);
  for (const char* part : kHomePicture) scene.instance(part);
  scene.sound(kClosingTune);
  needs.label(kHomeSquirrelsClass, kHomeSquirrelsRest);
  needs.label(kLastSquirrelClass, kLastSquirrelJump);
  // Without a frame past the landing one, watch_jump() would never see the jump end and the
  // squirrel would stay untouchable.
  needs.frame(kLastSquirrelClass, kJumpLanded + 1);
}

}  // namespace selvora
