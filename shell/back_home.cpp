/*
 * Runs the button that takes the player from a scene back to the home screen; one class serves the
 * tablet and phone versions through a row of names and values. Frame 1 either plays the entry or
 * jumps to the armed label. Frame 10 arms the press and zeroes the count, and a first press plays
 * a prompt that leads back to arming. A second press before then parks the scene clip, stops the
 * sound and sends the main timeline along the home road named in the root state.
 * place_back_home_buttons decides separately which version is visible.
 */
#include "shell/back_home.hpp"

#include "core/main_timeline.hpp"
#include "core/stores.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr int kArmFrame = 10;
constexpr int kPromptEnd = 58;
constexpr const char* kArmLabel = "start_button_home";
constexpr const char* kPromptLabel = "change_button";
// A 960-pixel-high phone screen takes the phone button's inner parts a little higher.
constexpr int kSmallPhoneHeight = 960;
constexpr double kSmallPhoneIconY = 334;
constexpr double kSmallPhoneBackingY = 305;

// Plays the main timeline from a home road's label: the current scene's own, or else the
// scene that holds it (the automatic tree scene goes home by the tree scene's roads).
void play_home_road(Clip& main, const std::string& label) {
  const Symbol& s = main.symbol();
  const SceneDef* here = s.scene_at(main.current_frame());
  // The current scene is tried first, so that the same label in another scene cannot draw the
  // timeline there.
  if (here && s.label_frame(label, here->first, here->last)) {
    main.goto_and_play(label);
    return;
  }
  // The first match in the symbol's label order wins; the jump names the holding scene because the
  // label lies outside the current one.
  for (const Label& l : s.labels) {
    const SceneDef* holder = s.scene_at(l.frame);
    if (l.name == label && holder) {
      main.goto_and_play(holder->name, label);
      return;
    }
  }
  main.goto_and_play(label);  // logs the missing label
}

void straighten_tree(Clip& main) {
  Clip* tree = main.child("albero_c");
  if (!tree) return;
  for (const char* part : {"alberoTest", "alberoTestSelvora"})
    if (Clip* c = tree->child(part)) c->set_rotation(0);
}

}  // namespace

// A button keeps only a reference to its row, so the rows must outlive it. The member pointer lets
// the same code write either version's flag in the root state.
const BackHomeVersion kTabletBackHome{kBackHomeTabletClass,
                                      kKeyBottoneHome,
                                      "btn_click_home",
                                      "click_home",
                                      &RootState::flag_doppio_click,
                                      80,
                                      false};
const BackHomeVersion kPhoneBackHome{kBackHomePhoneClass,
                                     kKeyBottoneHome1,
                                     "btn_click_home2",
                                     "click_home2",
                                     &RootState::flag_doppio_click2,
                                     76,
                                     true};

BackHomeButton::BackHomeButton(Clip& clip, const BackHomeVersion& version)
    : Behaviour(clip), v_(version) {
  on_frame(1, [this] { entry_decision(); });
  on_frame(kArmFrame, [this] { arm(); });
  on_frame(kPromptEnd, [this] { self().goto_and_stop(kArmLabel); });
  on_frame(v_.last_frame, [this] { last_frame(); });
}

void BackHomeButton::declare(Needs& needs, const BackHomeVersion& v) {
  needs.label(v.cls, kArmLabel);
  needs.label(v.cls, kPromptLabel);
  needs.instance(v.cls, v.press_part);
  needs.frame(v.cls, v.last_frame);
  if (v.phone) {
    needs.instance(v.cls, "btn_iphone_inside");
    needs.instance(v.cls, "btn_iphone_sfondo_inside");
  }
}

void BackHomeButton::entry_decision() {
  self().stop();
  Store& store = self().stage().stores().open(kStoreBottoneHome);
  const auto shown = store.get(v_.store_key);
  // Only a stored 0 plays the entry animation; a missing value counts as already shown. Both ways
  // store 1 for the next time.
  if (shown && *shown == 0) {
    store.set(v_.store_key, 1);
    store.save();
    self().play();
    return;
  }
  self().goto_and_stop(kArmLabel);
  store.set(v_.store_key, 1);
  store.save();
}

void BackHomeButton::arm() {
  self().stop();
  flag_click_ = 0;
  root_state(self().stage()).*v_.leaving_flag = 0;
  if (Clip* part = self().child(v_.press_part))
    part->on(Kind::click, v_.handler, [this](const Event&) { click_home(); });
}

void BackHomeButton::click_home() {
  ++flag_click_;
  // Press 1 makes the count 1 and plays the prompt; press 2 before the button is armed again makes
  // it 2 and leaves. If the prompt ends first, arm() has zeroed the count and the next press is a
  // first one again.
  if (flag_click_ == 2 && !on_road_home())
    leave_scene();
  else
    self().goto_and_play(kPromptLabel);
}

// The prompt arms the button again after a while, also while the road home it started still
// plays; presses then only replay the prompt, so that the road does not start over.
bool BackHomeButton::on_road_home() const {
  // left_ is never cleared, so the playing test is what lets the button leave again once the main
  // timeline has stopped.
  return left_ && self().stage().main().playing();
}

void BackHomeButton::leave_scene() {
  Stage& stage = self().stage();
  RootState& root = root_state(stage);
  Clip& main = stage.main();
  root.*v_.leaving_flag = 2;
  left_ = true;
  // A story scene's start frame names its clip; the tree scene clears it.
  if (!root.movieclip_livello.empty())
    if (Clip* scene_clip = main.child(root.movieclip_livello))
      scene_clip->goto_and_stop(root.frame_end_livello_game);
  // The stored 0 makes entry_decision play the phone button's animation the next time.
  if (v_.phone) {
    Store& store = stage.stores().open(kStoreBottoneHome);
    store.set(kKeyBottoneHome1, 0);
    store.save();
  }
  straighten_tree(main);
  main_timeline(stage).scene_left();
  // The silence comes before the jump, so that it cannot cut off a sound the road home starts.
  stage.sound().stop_all();
  play_home_road(main, v_.phone ? root.label_prefix_iphone : root.label_prefix);
}

void BackHomeButton::last_frame() {
  self().stop();
  if (!v_.phone || self().stage().device().screen_height != kSmallPhoneHeight) return;
  if (Clip* icon = self().child("btn_iphone_inside")) icon->set_y(kSmallPhoneIconY);
  if (Clip* backing = self().child("btn_iphone_sfondo_inside")) backing->set_y(kSmallPhoneBackingY);
}

void place_back_home_buttons(Stage& stage, const std::string& tablet, const std::string& phone,
                             HiddenPhoneButton hidden_phone) {
  RootState& root = root_state(stage);
  Clip* t = stage.main().child(tablet);
  Clip* p = stage.main().child(phone);
  if (root.flagAggiustamento) {
    if (p) {
      p->set_y(root.bottoneHomeY);
      p->set_visible(true);
    }
    if (t) t->set_visible(false);
  }
  // With both flags set, this undoes the visibility given above, but a height already set there
  // stays, even for HiddenPhoneButton::kept.
  if (root.flagAggiustamentoTablet) {
    if (p) {
      if (hidden_phone == HiddenPhoneButton::moved) p->set_y(root.bottoneHomeY);
      p->set_visible(false);
    }
    if (t) t->set_visible(true);
  }
}

}  // namespace selvora
