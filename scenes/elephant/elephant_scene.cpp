/*
 * Scripts the elephant scene from a table of four rests, and the elephant's body as a clip of its
 * own. At the first three rests a touch stops the body's idle and plays a jump; the third jump's
 * run starts at the dance frame, which sets the tree going. The chestnut is armed later in that
 * run, and the fourth rest waits for a touch on the mouse. The body stands still by itself, so
 * each rest must start its idle loop.
 */
#include "scenes/elephant/elephant_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kBodyClass = "ele_corpoB_fermo_274";
constexpr const char* kBody = "elefante_corpo_fermo";
constexpr const char* kStandby = "elefante_standby";
constexpr const char* kDancingTree = "albero_balla";
constexpr const char* kChestnut = "castagna_elefante";
constexpr const char* kMouse = "TopoFermo4";
constexpr const char* kMouseEats = "topo_mangia4";

constexpr int kDance = 142, kChestnutArmed = 165, kCrownHidden = 236;
constexpr int kJumps = 3;

// Three rests where a touch makes the elephant jump (the third jump sets the tree dancing), then
// the mouse's rest, where a touch makes it eat.
constexpr SceneStage kStages[] = {
    {22, "EleFermo1", "ELE_salto1", "ele_salto1"},
    {74, "EleFermo1B", "ELE_salto1B", "ele_salto1B"},
    {122, "EleFermo2", "ELE_salto2", "ele_salto2", kDance},
    {262, kMouse, "TOPO_mangia4", kMouseEats},
};
constexpr SceneTable kTable{"mc_elefante_se_337", kStages, {}, 316, 318};
constexpr int kBodyTurn = 25, kBodyLoopEnd = 250;

}  // namespace

ElephantScene::ElephantScene(Clip& self) : SceneClip(self) {
  script_table(kTable,
               [this](const SceneStage& s) {
                 // The index comes from the element's address, so the table must pass the entries
                 // of kStages themselves, not copies. Indexes 0 to 2 are the jumps, and 3 is the
                 // mouse.
                 const int jump = int(&s - kStages);
                 if (jump < kJumps) return rest(jump);
                 attach(s.pose, Kind::touch_begin, s.touch, [this] { TOPO_mangia4(); });
                 // Brings back the crown that frame 236 hides.
                 show_crown(true);
               },
               {&crown_dance_});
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
}

void ElephantScene::rest(int jump) {
  const SceneStage& s = kStages[jump];
  attach(s.pose, Kind::touch_begin, s.touch, [this, jump] { this->jump(jump); });
  // The body is a child of the pose clip, hence the dotted path. It stops on its own frame 1, so
  // it is sent to the idle label here.
  if (Clip* body = self().find(std::string(s.pose) + "." + kBody)) body->goto_and_play(kStandby);
  touch_point_mode();
  arm_crown(jump_crowns_[jump]);
}

// The pose stays armed: a touch while it is still shown starts the jump again.
void ElephantScene::jump(int jump) {
  const SceneStage& s = kStages[jump];
  if (Clip* body = self().find(std::string(s.pose) + "." + kBody)) body->stop();
  // Each rest has its own crown pair, so the index must be that of the rest being left.
  disarm_crown(jump_crowns_[jump]);
  self().goto_and_play(s.run);
}

void ElephantScene::castagna_elefante_salta() {
  if (Clip* chestnut = self().child(kChestnut)) chestnut->play();
  Clip* mouse = self().child(kMouse);
  // The chestnut jumps at each touch, but the mouse plays along only while it is shown.
  if (mouse && mouse->visible()) mouse->play();
}

void ElephantScene::TOPO_mangia4() {
  // The chestnut stays armed from frame 165 until here, so touches on it no longer count once the
  // mouse eats.
  detach(kChestnut, Kind::touch_begin, "castagna_elefante_salta");
  self().goto_and_play(kMouseEats);
}

void ElephantScene::show_crown(bool shown) {
  if (Clip* crown = self().child(kCrownStandby)) crown->set_visible(shown);
}

void ElephantScene::declare(Needs& needs) {
  SceneNeeds(needs, kTable)
      .pose(kDancingTree, kDance)
      .pose(kChestnut, kChestnutArmed)
      .frame(kCrownHidden);
}

ElephantBody::ElephantBody(Clip& self) : Behaviour(self) {
  stop_on_frame(1);
  sound_on_frame(kBodyTurn, "ELEFANTESIGIRA");
  on_frame(kBodyLoopEnd, [this] { this->self().goto_and_play(kStandby); });
}

void ElephantBody::declare(Needs& needs) {
  needs.frame(kBodyClass, kBodyLoopEnd);
  // The label may not be on frame 1, where the body stops, nor after frame 25, or the loop from
  // frame 250 would pass without its sound.
  needs.label_within(kBodyClass, kStandby, 2, kBodyTurn, "",
                     "its idle loop, which must pass the turn at frame 25");
  needs.sound("ELEFANTESIGIRA");
}

}  // namespace selvora
