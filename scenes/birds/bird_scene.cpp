/*
 * Runs a scene of six birds from the data in one Flock. The resting frame arms the birds; a touch
 * disarms its bird, sends it to its exit label, counts it and starts its leaf, and the sixth
 * departure moves the scene to its leaving run. Only a reference to the flock is kept, so the
 * Flock must outlive the scene.
 */
#include "scenes/birds/bird_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "scenes/birds/flocks.hpp"

namespace selvora {

namespace {

// Attaching and detaching both build the name here, so they agree on which handler is meant.
std::string handler_name(const Flock& flock, int n) {
  return std::string(flock.handler_prefix) + flock.birds[n] + "_uscita";
}

// Each bird's clip must carry the exit label that its handler moves it to.
std::vector<std::string> birds_carry_their_exits(const Library& library, const Flock& flock) {
  std::vector<std::string> out;
  const Symbol* scene = library.symbol(flock.cls);
  // A scene or bird symbol that is not found gives no message here; this check reports only
  // missing labels.
  if (!scene) return out;
  for (int n = 0; n < kFlockSize; ++n)
    for (const Placement& p : scene->children) {
      if (p.name != flock.birds[n]) continue;
      const Symbol* bird = library.symbol(p.symbol);
      if (bird && !bird->label_frame(flock.exits[n], 1, bird->frames))
        out.push_back("symbol " + std::string(flock.cls) + ": bird " + flock.birds[n] + " (" +
                      p.symbol + ") has no exit label \"" + flock.exits[n] + "\"");
      break;
    }
  return out;
}

}  // namespace

BirdScene::BirdScene(Clip& self, const Flock& flock) : SceneClip(self), flock_(flock) {
  resting_frame(flock_.resting, [this] { arm_birds(); });
  if (flock_.bounce_reset)
    on_frame(flock_.bounce_reset, [this] {
      if (Clip* crown = this->self().child(kCrownBounce)) crown->goto_and_stop(1);
    });
  if (flock_.plays_on) on_frame(flock_.plays_on, [this] { this->self().play(); });
  exit_frame(flock_.exit);
}

void BirdScene::arm_birds() {
  // Each new rest counts from zero, or birds from an earlier round would start the leaving run too
  // soon.
  departed_ = 0;
  touch_point_mode();
  for (int n = 0; n < kFlockSize; ++n)
    attach(flock_.birds[n], flock_.reacts_to, handler_name(flock_, n),
           [this, n] { bird_touched(n); });
  if (!flock_.rest_stops_leaves) return;
  for (const char* leaf : flock_.leaves)
    if (Clip* c = self().child(leaf)) c->stop();
}

void BirdScene::bird_touched(int n) {
  // Disarmed first, so that a second touch cannot count the same bird twice.
  detach(flock_.birds[n], flock_.reacts_to, handler_name(flock_, n));
  if (Clip* bird = self().child(flock_.birds[n])) bird->goto_and_play(flock_.exits[n]);
  ++departed_;
  conteggio();
  start_leaf(n);
}

void BirdScene::conteggio() {
  // The count already includes the present bird: 5 > 5 keeps the scene waiting, 6 > 5 sends it
  // off.
  if (departed_ > kFlockSize - 1) self().goto_and_play(flock_.leaving);
}

// The crows' leaf falls after a one-shot delay (`timedFunction1` .. `timedFunction6`), which
// goes with the scene clip if the scene is left first.
void BirdScene::start_leaf(int n) {
  // The leaf is looked up when it is due to fall, not at the touch, so one that has gone by then
  // is skipped.
  auto fall = [this, n] {
    if (Clip* leaf = self().child(flock_.leaves[n])) leaf->play();
  };
  if (flock_.leaf_delay_ms == 0)
    fall();
  else
    stage().after(flock_.leaf_delay_ms, self().shared_from_this(), fall);
}

void BirdScene::declare(Needs& needs, const Flock& flock) {
  SceneNeeds scene(needs, flock.cls, flock.exit, false);
  scene.frame(flock.resting).frame(flock.leaving).instance(kCrownBounce);
  for (int n = 0; n < kFlockSize; ++n)
    scene.pose(flock.birds[n], flock.resting).pose(flock.leaves[n], flock.resting);
  needs.check([&flock](const Library& library) { return birds_carry_their_exits(library, flock); });
}

}  // namespace selvora
