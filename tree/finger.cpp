// The finger on the tree: press, move and release.

#include <cmath>

#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

// The band of the trunk: a drag that crosses it starts to bend the tree.
constexpr double kTrunkBandLeft = 340;
constexpr double kTrunkBandRight = 410;
constexpr double kBendLimit = 50;
// Units of sideways drag per degree: 188 units turn the trunk and crown by 10 degrees, but the
// crown part, at 22.8 units per degree, by only about 8.2.
constexpr double kTrunkUnitsPerDegree = 18.8;
constexpr double kCrownPartUnitsPerDegree = 22.8;
constexpr double kWhipBend = 20;
constexpr double kRightwardStep = 10;
constexpr double kReversalStep = 20;
constexpr double kBentRelease = 1;
constexpr double kQuietCrownBend = 5;  // the crown rustles aloud only when nearly upright
constexpr double kReversalSoundMaxMs = 100;

}  // namespace

void TreeScene::mouseDownHandler(const Event& e) {
  timers_.TouchTimer->stop();
  timers_.selvoraTimer->start();
  timers_.direzioneTimer->start();
  timers_.idleTimer->stop();

  // Both handlers are registered at each press and taken off in mouseUpHandler, so a move after
  // the release no longer bends the tree.
  stage_.handlers().on(Kind::move, kMoveHandler, owner(), [this](const Event& m) { drag(m); });
  stage_.handlers().on(Kind::release, kReleaseHandler, owner(),
                       [this](const Event& r) { mouseUpHandler(r); });
  s_.Nome_MovieclipClick = e.target;

  // A press on the crown may bend the tree at once; any other press waits until a move lands
  // inside the trunk band.
  if (e.target == "selvoraMuove") {
    rustle_crown();
    s_.isDragStart = true;
  }
  s_.isDrageen = true;
  s_.lastX = e.pos.x;
  s_.lastY = e.pos.y;
}

void TreeScene::drag(const Event& e) {
  timers_.idleTimer->stop();
  swing_.stop();

  if (!s_.isDragStart && e.pos.x > kTrunkBandLeft && e.pos.x < kTrunkBandRight)
    s_.isDragStart = true;
  const double dx = e.pos.x - s_.lastX;
  if (s_.isDragStart) bend(dx);
  s_.lastX = e.pos.x;
  s_.lastY = e.pos.y;

  const double r = trunk_rotation();
  if (r <= -kWhipBend || r >= kWhipBend) s_.flag_frusta_movimento = 1;
  if (dx > kRightwardStep && s_.flag_direction == 0) ++s_.swipeDistance;
  // flag_direction holds the side last taken, 1 for right, so a reversal counts once: from 0, a
  // step of 25 sets 1 and drops a leaf, another 25 changes nothing, and -25 sets 0 and drops the
  // next.
  if (dx > kReversalStep && s_.flag_direction == 0) {
    s_.flag_direction = 1;
    reversal();
  } else if (dx < -kReversalStep && s_.flag_direction == 1) {
    s_.flag_direction = 0;
    reversal();
  }
}

// Within the limits the tree follows the finger; past them it is held at the nearer limit.
void TreeScene::bend(double dx) {
  Clip* t = trunk();
  Clip* c = crown();
  Clip* p = crown_part();
  if (!t) return;
  const double r = t->rotation();
  // A step that starts within the limits may overshoot: at 49 degrees, a dx of 37.6 gives 51. The
  // next move then only sets the clips to 50, and the one after it can bend them again.
  if (r >= -kBendLimit && r <= kBendLimit) {
    t->set_rotation(r + dx / kTrunkUnitsPerDegree);
    if (c) c->set_rotation(c->rotation() + dx / kTrunkUnitsPerDegree);
    if (p) p->set_rotation(p->rotation() + dx / kCrownPartUnitsPerDegree);
    return;
  }
  const double limit = r < 0 ? -kBendLimit : kBendLimit;
  for (Clip* clip : {t, c, p})
    if (clip) clip->set_rotation(limit);
}

// A change of the finger's side shakes a leaf off the crown.
void TreeScene::reversal() {
  leaves_.drop(trunk_rotation());
  stage_.after(stage_.random().uniform() * kReversalSoundMaxMs, owner(),
               [this] { stage_.sound().play("SELVORA_small", 0, 0); });
  ++s_.count_scuotimento;
}

void TreeScene::rustle_crown() {
  if (Clip* p = crown_part()) p->goto_and_play(2);
  const double r = trunk_rotation();
  if (r > -kQuietCrownBend && r < kQuietCrownBend) stage_.sound().play("SELVORA_medium", 0, 0);
}

void TreeScene::mouseUpHandler(const Event&) {
  if (s_.flag_frusta_movimento) disarm();

  timers_.selvoraTimer->stop();
  s_.isDrageen = false;
  s_.isDragStart = false;
  s_.lastX = s_.lastY = 0;
  s_.rotazioneAlbero = trunk_rotation();
  s_.estremi = std::fabs(s_.rotazioneAlbero);
  timers_.idleTimer->stop();
  stage_.handlers().off(Kind::move, kMoveHandler);
  stage_.handlers().off(Kind::release, kReleaseHandler);

  const double r = s_.rotazioneAlbero;
  if (r <= -kBentRelease || r >= kBentRelease) {
    ++s_.count_TouchScuotimento;
    timers_.TouchTimer->restart();
    // The shake that brings the count to const_numTouchDone calls alberoScosso and returns, so
    // neither a swing nor a tap count follows.
    if (s_.count_TouchScuotimento == const_numTouchDone) {
      s_.no_scosso = 1;
      disarm();
      s_.flag_scuotimento_caduta_animale = 1;
      alberoScosso();
      return;
    }
  }

  // Only a release at exactly zero rotation counts as a tap. The crown already rustled when
  // pressed, so only TRONCO rustles here. A release at 12 degrees takes the last branch and swings
  // from there, unless no_scosso is set.
  if (s_.estremi == 0 && s_.Nome_MovieclipClick == "selvoraMuove") {
    ++s_.numTouchDone;
  } else if (s_.estremi == 0 && s_.Nome_MovieclipClick == "TRONCO") {
    rustle_crown();
    ++s_.numTouchDone;
  } else {
    if (s_.no_scosso == 0) {
      s_.flag_direction = r > 0 ? 1 : 0;
      release_swing(r);
    }
    return;
  }
  // Only taps get this far, since the swing branch has returned.
  if (s_.numTouchDone == const_numTouchDone) carica_livello_game();
}

}  // namespace selvora
