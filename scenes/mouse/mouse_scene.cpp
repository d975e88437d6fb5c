#include "scenes/mouse/mouse_scene.hpp"

#include <string>

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "mc_topo_s999_607";
constexpr const char* kMouse = "TopoFermo1";
constexpr const char* kHead = "TopoFermo1.topo_testa_fermo";
constexpr const char* kLookUp = "topo_guarda_su";
constexpr const char* kLookSoundFrame = "suono_topo_testa";
constexpr const char* kLookSound = "TOPO_guarda_castagna_sound";
constexpr int kFirstRest = 38, kCrownDisarming = 210, kExit = 226;

std::string chestnut(int n) {
  return "castagna_" + std::to_string(n);
}

std::string chestnut_handler(int n) {
  return chestnut(n) + "_salta";
}

}  // namespace

// One rest of the mouse: the handler a touch on the mouse adds, the look check on its head, the
// run of its meal (and the frame whose script the run must reach), and the chestnut it eats.
struct MouseScene::Rest {
  int frame;
  const char* handler;
  const char* check;
  const char* meal;
  int meal_reaches;
  int chestnut;
};

const MouseScene::Rest MouseScene::kRests[] = {
    {kFirstRest, "TOPO_mangia1", "topo1_check_frame", "topo_mangia1", 100, 1},
    {100, "TOPO_mangia2", "topo2_check_frame", "topo_mangia2", 149, 2},
    {149, "TOPO_mangia3", "topo3_check_frame", "topo_mangia3", 171, 3},
};

const MouseScene::Rest& MouseScene::last_rest() {
  return std::end(kRests)[-1];
}

namespace {

// Where each chestnut stops answering, if the mouse has not eaten it before.
constexpr int kChestnutDisarming[] = {62, 122, 171};

}  // namespace

MouseScene::MouseScene(Clip& self) : SceneClip(self) {
  for (const Rest& r : kRests) resting_frame(r.frame, [this, &r] { rest(r); });
  for (int n = 1; n <= 3; ++n)
    on_frame(kChestnutDisarming[n - 1],
             [this, n] { detach(chestnut(n), Kind::touch_begin, chestnut_handler(n)); });
  disarming_frame(kCrownDisarming, {&crown_});
  exit_frame(kExit);
}

// Each rest adds its handler to the mouse: a touch runs them all in the order they were armed,
// so the meal of the latest rest is the one that plays.
void MouseScene::rest(const Rest& r) {
  attach(kMouse, Kind::touch_begin, r.handler, [this, &r] { eat(r); });
  if (Clip* head = self().find(kHead))
    head->on(Kind::check, r.check, [this](const Event&) { look_check(); });
  if (&r != &kRests[0]) return;
  touch_point_mode();
  for (int n = 1; n <= 3; ++n)
    attach(chestnut(n), Kind::touch_begin, chestnut_handler(n), [this, n] { chestnut_touched(n); });
  arm_crown(crown_);
}

void MouseScene::eat(const Rest& r) {
  if (&r == &last_rest())
    for (const Rest& each : kRests) detach(kMouse, Kind::touch_begin, each.handler);
  else
    detach(chestnut(r.chestnut), Kind::touch_begin, chestnut_handler(r.chestnut));
  if (Clip* head = self().find(kHead)) head->off(Kind::check, r.check);
  self().goto_and_play(r.meal);
}

void MouseScene::chestnut_touched(int n) {
  if (Clip* c = self().child(chestnut(n))) c->play();
  Clip* mouse = self().child(kMouse);
  Clip* head = self().find(kHead);
  if (mouse && mouse->visible() && head) head->goto_and_play(kLookUp);
}

// The look sound plays on the very frame of the head that carries its label.
void MouseScene::look_check() {
  Clip* head = self().find(kHead);
  if (head && head->frame_label() == kLookSoundFrame) play_sound(kLookSound);
}

void MouseScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  scene.sound(kLookSound);
  for (const Rest& r : kRests) scene.pose(kMouse, r.frame).run(r.meal, r.frame, r.meal_reaches);
  for (int n = 1; n <= 3; ++n) scene.pose(chestnut(n), kFirstRest);
  scene.frame(kCrownDisarming);
}

}  // namespace selvora
