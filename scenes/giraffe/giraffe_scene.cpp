/*
 * Scripts the giraffe's scene as a timeline that stops at resting frames. Each rest attaches touch
 * handlers to the parts shown there; a handler jumps to a label and the timeline plays on to the
 * next rest. The landings at frames 53 and 70 count themselves, and the touch handlers read these
 * two counts to choose between another round and the leaving run, which disarms the crown and ends
 * the scene.
 */
#include "scenes/giraffe/giraffe_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

namespace {

constexpr const char* kGiraffe = "mc_giraffa_s9_574";
constexpr const char* kHeadClass = "giraffa_testa_sospesa";
constexpr const char* kBodyClass = "giraffa_corpo_sospeso";

constexpr const char* kStart = "GiraTestaFerma";
constexpr const char* kHead = "GiraTestaSospesa";
constexpr const char* kBody = "GiraCorpoSospeso";
constexpr const char* kHeadDown = "GiraTestaFerma2";
constexpr const char* kBodyDown = "GiraCorpoFermo";
constexpr const char* kHeadReaction = "testa_selvora_anim";
constexpr const char* kBodyReaction = "corpo_selvora_anim";

// Resting frames: the start, hanging, head down, body down, hanging again.
constexpr int kStartRest = 18, kHanging = 34, kHeadDownRest = 53, kBodyDownRest = 70,
              kHangingAgain = 88;
// The hanging head holds still on its frame 2 while the giraffe takes hold and lets go.
constexpr int kHeadTakesHold = 24, kHeadLetsGo = 40;
// On the way out the crown is disarmed at 108 and its standby clip starts at 113; frame 144 then
// jumps to the exit at 175, skipping the frames between.
constexpr int kDisarming = 108, kCrownTakesIt = 113, kToTheEnd = 144, kExit = 175;

constexpr const char* kUp = "gira_sospesa";
constexpr const char* kHeadComesDown = "gira_testa_scende";
constexpr const char* kBodyComesDown = "gira_corpo_scende";
constexpr const char* kBackUp = "gira_corpo_sale";
constexpr const char* kLeaving = "gira_sale(corpo)";

}  // namespace

GiraffeScene::GiraffeScene(Clip& self) : SceneClip(self) {
  // The counts are cleared here, so the label kUp has to lie after frame 18: GIRAFFA_sospesa2
  // replays that run and must keep them.
  on_frame(kStartRest, [this] {
    touch_point_mode();
    arm_crown(crown_);
    giraffa_testa_volte_ = 0;
    giraffa_corpo_volte_ = 0;
    this->self().stop();
    attach(kStart, Kind::touch_begin, "GIRAFFA_sospesa", [this] { GIRAFFA_sospesa(); });
  });
  on_frame(kHeadTakesHold, [this] { still_hanging_head(); });
  resting_frame(kHanging, [this] {
    play_hanging();
    attach(kHead, Kind::touch_begin, "GIRAFFA_testata", [this] { GIRAFFA_testata(); });
    attach(kBody, Kind::touch_begin, "GIRAFFA_piedi", [this] { GIRAFFA_piedi(); });
  });
  on_frame(kHeadLetsGo, [this] { still_hanging_head(); });
  resting_frame(kHeadDownRest, [this] {
    attach(kHeadDown, Kind::touch_begin, "GIRAFFA_sospesa2", [this] { GIRAFFA_sospesa2(); });
    // Counted on landing, before the touch that reads it: the first head landing gives 1, the
    // second 2.
    ++giraffa_testa_volte_;
  });
  resting_frame(kBodyDownRest, [this] {
    attach(kBodyDown, Kind::touch_begin, "GIRAFFA_sale", [this] { GIRAFFA_sale(); });
    ++giraffa_corpo_volte_;
  });
  // Reached by kBackUp after a landing on the feet, whereas kUp leads to the rest at 34; the
  // handlers attached here do not look at the head count.
  resting_frame(kHangingAgain, [this] {
    play_hanging();
    attach(kHead, Kind::touch_begin, "GIRAFFA_testata2", [this] { GIRAFFA_testata2(); });
    attach(kBody, Kind::touch_begin, "GIRAFFA_piedi2", [this] { GIRAFFA_piedi2(); });
  });
  disarming_frame(kDisarming, {&crown_});
  on_frame(kCrownTakesIt, [this] {
    if (Clip* crown = this->self().child(kCrownStandby)) crown->play();
  });
  on_frame(kToTheEnd, [this] { this->self().goto_and_stop("fine"); });
  exit_frame(kExit);
}

void GiraffeScene::GIRAFFA_sospesa() {
  shake_crown(crown_);
  self().goto_and_play(kUp);
}

// Once the head has come down twice, a touch on the head brings the body down instead.
void GiraffeScene::GIRAFFA_testata() {
  detach(kHead, Kind::touch_begin, "GIRAFFA_testata");
  stop_hanging();
  if (giraffa_testa_volte_ > 1) {
    shake_crown(crown_);
    self().goto_and_play(kBodyComesDown);
    return;
  }
  watch_crown(crown_);
  self().goto_and_play(kHeadComesDown);
}

void GiraffeScene::GIRAFFA_piedi() {
  detach(kBody, Kind::touch_begin, "GIRAFFA_piedi");
  shake_crown(crown_);
  stop_hanging();
  self().goto_and_play(kBodyComesDown);
}

void GiraffeScene::GIRAFFA_sospesa2() {
  detach(kHeadDown, Kind::touch_begin, "GIRAFFA_sospesa2");
  // Two head landings force the body count to 3. The next landing on the feet makes it 4, so
  // GIRAFFA_sale then picks the leaving run at once.
  if (giraffa_testa_volte_ > 1) giraffa_corpo_volte_ = 3;
  self().goto_and_play(kUp);
  shake_crown(crown_);
}

void GiraffeScene::GIRAFFA_sale() {
  detach(kBodyDown, Kind::touch_begin, "GIRAFFA_sale");
  shake_crown(crown_);
  // With body touches alone the count goes 1, 2, 3: the first two landings lead back up to frame
  // 88, the third leaves.
  self().goto_and_play(giraffa_corpo_volte_ > 2 ? kLeaving : kBackUp);
}

void GiraffeScene::GIRAFFA_testata2() {
  shake_crown(crown_);
  stop_hanging();
  self().goto_and_play(kHeadComesDown);
}

void GiraffeScene::GIRAFFA_piedi2() {
  shake_crown(crown_);
  stop_hanging();
  self().goto_and_play(kBodyComesDown);
}

// Frame 2 is also where play_hanging starts the loop, so the head holds the loop's first pose.
void GiraffeScene::still_hanging_head() {
  if (Clip* head = self().child(kHead)) head->goto_and_stop(2);
}

// Puts both parts back on frame 1 before the scene's timeline moves away from a hanging rest; a
// part that is absent is skipped.
void GiraffeScene::stop_hanging() {
  for (const char* part : {kHead, kBody})
    if (Clip* c = self().child(part)) c->goto_and_stop(1);
}

void GiraffeScene::play_hanging() {
  for (const char* part : {kHead, kBody})
    if (Clip* c = self().child(part)) c->goto_and_play(2);
}

// A crown touch makes the parts of the hanging giraffe that are shown react.
void GiraffeScene::hanging_react() {
  // Each part is tested by itself, so a hidden one keeps its frame and does not start a reaction
  // out of sight.
  if (Clip* head = self().child(kHead); head && head->visible()) head->goto_and_play(kHeadReaction);
  if (Clip* body = self().child(kBody); body && body->visible()) body->goto_and_play(kBodyReaction);
}

void GiraffeScene::declare(Needs& needs) {
  // Each run is declared with the frames its label must lie between. A label placed too early
  // would meet the wrong rest: kBodyComesDown before frame 53 would stop with the head down.
  SceneNeeds(needs, kGiraffe, kExit)
      .pose(kStart, kStartRest)
      .pose(kHead, kHanging)
      .pose(kBody, kHanging)
      .pose(kHeadDown, kHeadDownRest)
      .pose(kBodyDown, kBodyDownRest)
      .pose(kHead, kHangingAgain)
      .pose(kBody, kHangingAgain)
      .frame(kToTheEnd)
      .run(kUp, kStartRest, kHanging)
      .run(kHeadComesDown, kHanging, kHeadDownRest)
      .run(kBodyComesDown, kHeadDownRest, kBodyDownRest)
      .run(kBackUp, kBodyDownRest, kHangingAgain)
      .run(kLeaving, kHangingAgain, kDisarming)
      .label_on("fine", kExit, "exit frame");
  needs.label(kHeadClass, kHeadReaction);
  needs.frame(kHeadClass, 2);
  needs.label(kBodyClass, kBodyReaction);
  needs.frame(kBodyClass, 2);
}

}  // namespace selvora
