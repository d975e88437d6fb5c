#include "scenes/elephant/elephant_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "mc_elefante_se_337";
constexpr const char* kBodyClass = "ele_corpoB_fermo_274";
constexpr const char* kBody = "elefante_corpo_fermo";
constexpr const char* kStandby = "elefante_standby";
constexpr const char* kDancingTree = "albero_balla";
constexpr const char* kChestnut = "castagna_elefante";
constexpr const char* kMouse = "TopoFermo4";
constexpr const char* kMouseEats = "topo_mangia4";

constexpr int kDance = 142, kChestnutArmed = 165, kCrownHidden = 236, kMouseRest = 262,
              kDisarming = 316, kExit = 318;
constexpr int kBodyTurn = 25, kBodyLoopEnd = 250;

}  // namespace

// One rest of the elephant: its pose, the handler that makes it jump, the run of the jump (and
// the frame whose script it must reach), and the crown pair of the rest, which the jump disarms.
struct ElephantScene::Rest {
  int frame;
  const char* pose;
  const char* handler;
  const char* jump;
  int jump_reaches;
  CrownPair crown;
};

const ElephantScene::Rest ElephantScene::kRests[] = {
    {22,
     "EleFermo1",
     "ELE_salto1",
     "ele_salto1",
     74,
     {"scuoti_selvora_livello19", "check_fine_anim_selvora19"}},
    {74,
     "EleFermo1B",
     "ELE_salto1B",
     "ele_salto1B",
     122,
     {"scuoti_selvora_livello16", "check_fine_anim_selvora16"}},
    {122,
     "EleFermo2",
     "ELE_salto2",
     "ele_salto2",
     kDance,
     {"scuoti_selvora_livello17", "check_fine_anim_selvora17"}},
};

ElephantScene::ElephantScene(Clip& self) : SceneClip(self) {
  for (const Rest& r : kRests) resting_frame(r.frame, [this, &r] { rest(r); });
  on_frame(kDance, [this] {
    if (Clip* tree = this->self().child(kDancingTree)) tree->goto_and_play(1);
  });
  on_frame(kChestnutArmed, [this] {
    touch_point_mode();
    arm_crown(crown_dance_);
    attach(kChestnut, Kind::touch_begin, "castagna_elefante_salta",
           [this] { castagna_elefante_salta(); });
  });
  on_frame(kCrownHidden, [this] { show_crown(false); });
  resting_frame(kMouseRest, [this] {
    attach(kMouse, Kind::touch_begin, "TOPO_mangia4", [this] { TOPO_mangia4(); });
    show_crown(true);
  });
  disarming_frame(kDisarming, {&crown_dance_});
  exit_frame(kExit);
}

void ElephantScene::rest(const Rest& r) {
  attach(r.pose, Kind::touch_begin, r.handler, [this, &r] { jump(r); });
  if (Clip* body = self().find(std::string(r.pose) + "." + kBody)) body->goto_and_play(kStandby);
  touch_point_mode();
  arm_crown(r.crown);
}

// The pose stays armed: a touch while it is still shown starts the jump again.
void ElephantScene::jump(const Rest& r) {
  if (Clip* body = self().find(std::string(r.pose) + "." + kBody)) body->stop();
  disarm_crown(r.crown);
  self().goto_and_play(r.jump);
}

void ElephantScene::castagna_elefante_salta() {
  if (Clip* chestnut = self().child(kChestnut)) chestnut->play();
  Clip* mouse = self().child(kMouse);
  if (mouse && mouse->visible()) mouse->play();
}

void ElephantScene::TOPO_mangia4() {
  detach(kChestnut, Kind::touch_begin, "castagna_elefante_salta");
  self().goto_and_play(kMouseEats);
}

void ElephantScene::show_crown(bool shown) {
  if (Clip* crown = self().child(kCrownStandby)) crown->set_visible(shown);
}

void ElephantScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  for (const Rest& r : kRests) scene.pose(r.pose, r.frame).run(r.jump, r.frame, r.jump_reaches);
  scene.pose(kDancingTree, kDance).pose(kChestnut, kChestnutArmed).pose(kMouse, kMouseRest);
  scene.run(kMouseEats, kMouseRest, kDisarming);
}

ElephantBody::ElephantBody(Clip& self) : Behaviour(self) {
  stop_on_frame(1);
  sound_on_frame(kBodyTurn, "ELEFANTESIGIRA");
  on_frame(kBodyLoopEnd, [this] { this->self().goto_and_play(kStandby); });
}

void ElephantBody::declare(Needs& needs) {
  needs.frame(kBodyClass, kBodyLoopEnd);
  needs.label_within(kBodyClass, kStandby, 2, kBodyTurn, "",
                     "its idle loop, which must pass the turn at frame 25");
  needs.sound("ELEFANTESIGIRA");
}

}  // namespace selvora
