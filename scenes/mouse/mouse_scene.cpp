#include "scenes/mouse/mouse_scene.hpp"

#include <string>

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

constexpr const char* kMouse = "TopoFermo1";
constexpr const char* kHead = "TopoFermo1.topo_testa_fermo";
constexpr const char* kLookUp = "topo_guarda_su";
constexpr const char* kLookSoundFrame = "suono_topo_testa";
constexpr const char* kLookSound = "TOPO_guarda_castagna_sound";
constexpr int kFirstRest = 38;
constexpr int kMeals = 3;

// Three rests, each arming a meal: a touch on the mouse eats the rest's chestnut.
constexpr SceneStage kStages[kMeals] = {
    {kFirstRest, kMouse, "TOPO_mangia1", "topo_mangia1"},
    {100, kMouse, "TOPO_mangia2", "topo_mangia2"},
    {149, kMouse, "TOPO_mangia3", "topo_mangia3", 171},
};
constexpr SceneTable kTable{"mc_topo_s999_607", kStages, {}, 210, 226};
// The look check that each rest puts on the mouse's head.
constexpr const char* kLookChecks[kMeals] = {"topo1_check_frame", "topo2_check_frame",
                                             "topo3_check_frame"};

std::string chestnut(int n) {
  return "castagna_" + std::to_string(n);
}

std::string chestnut_handler(int n) {
  return chestnut(n) + "_salta";
}

}  // namespace

namespace {

// Where each chestnut stops answering, if the mouse has not eaten it before.
constexpr int kChestnutDisarming[kMeals] = {62, 122, 171};

}  // namespace

MouseScene::MouseScene(Clip& self) : SceneClip(self) {
  script_table(kTable, [this](const SceneStage& s) { rest(int(&s - kStages)); }, {&crown_});
  for (int n = 1; n <= kMeals; ++n)
    on_frame(kChestnutDisarming[n - 1],
             [this, n] { detach(chestnut(n), Kind::touch_begin, chestnut_handler(n)); });
}

// Each rest adds its handler to the mouse: a touch runs them all in the order they were armed,
// so the meal of the latest rest is the one that plays.
void MouseScene::rest(int meal) {
  attach(kMouse, Kind::touch_begin, kStages[meal].touch, [this, meal] { eat(meal); });
  if (Clip* head = self().find(kHead))
    head->on(Kind::check, kLookChecks[meal], [this](const Event&) { look_check(); });
  if (meal != 0) return;
  touch_point_mode();
  for (int n = 1; n <= kMeals; ++n)
    attach(chestnut(n), Kind::touch_begin, chestnut_handler(n), [this, n] { chestnut_touched(n); });
  arm_crown(crown_);
}

// The meal of rest `meal` eats chestnut meal + 1; the last one disarms every meal.
void MouseScene::eat(int meal) {
  if (meal == kMeals - 1)
    for (const SceneStage& each : kStages) detach(kMouse, Kind::touch_begin, each.touch);
  else
    detach(chestnut(meal + 1), Kind::touch_begin, chestnut_handler(meal + 1));
  if (Clip* head = self().find(kHead)) head->off(Kind::check, kLookChecks[meal]);
  self().goto_and_play(kStages[meal].run);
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
  SceneNeeds scene(needs, kTable);
  scene.sound(kLookSound);
  for (int n = 1; n <= kMeals; ++n)
    scene.pose(chestnut(n), kFirstRest).frame(kChestnutDisarming[n - 1]);
}

}  // namespace selvora
