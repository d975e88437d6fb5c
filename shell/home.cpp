#include "shell/home.hpp"

#include "core/stores.hpp"
#include "runtime/needs.hpp"
#include "shell/cover.hpp"
#include "shell/credits/credits_entry.hpp"
#include "shell/descent.hpp"

namespace selvora {

namespace {

constexpr const char* kGrownUpsButton = "grandiButton";
constexpr const char* kGrownUpsInside = "grandiButton_inside";
constexpr const char* kCreditsButton = "creditsButton";
constexpr const char* kMoreAppsScene = "MOREAPPS";
constexpr const char* kCreditsScene = "CREDITS";
// Screens of this height place the grown-ups button's inner part by hand.
constexpr int kShortScreenHeight = 960;

}  // namespace

HomeScreen::HomeScreen(MainTimeline& m) : m_(m) {
  for (const CoverLayout* l : kCoverLayouts) m.on_global_frame(l->home, [this, l] { arrival(*l); });
}

void HomeScreen::needs(Needs& n) {
  for (const CoverLayout* l : kCoverLayouts) {
    n.label("main", l->home_label, "Copertina");
    n.label("main", l->exit_label, "Copertina");
  }
  n.instance("main", kGrownUpsButton);
  n.instance("main", kCreditsButton);
  n.instance("per_grandi_90", kGrownUpsInside);
  n.scene(kMoreAppsScene, 1083);
  n.scene(kCreditsScene, 1085);
}

void HomeScreen::arrival(const CoverLayout& layout) {
  Stage& stage = m_.stage();
  RootState& root = m_.root();
  stage.set_align(Align::bottom);
  m_.clip().stop();
  stage.set_frame_rate(25);
  stage.input().set_mode(InputMode::gesture);

  // The loop has one guard, this layout's pair: once play has changed layouts (a finale may end
  // on the tablet home), the other layout's pair would resume a second loop at every return.
  cover().music(layout).wind.guard(stage.sound().play(kWind, 0, kWindLoops));
  cover().music(other_layout(layout)).wind.remove();
  root.audioSfondoOption = true;

  root.count_scossa = cycle_start(stage.stores().open(kStoreLivello).get(kKeyLivello));

  if (layout.phone) resetGrownUpsButton();
  start().arm(layout);
  armMenu(layout);
  if (CreditsEntry* credits = m_.part<CreditsEntry>()) credits->arm(layout);
  root.label_exit_schermata_iniziale = layout.exit_label;

  if (Clip* squirrels = m_.clip().child(layout.squirrels)) squirrels->play();
}

void HomeScreen::resetGrownUpsButton() {
  Clip* inside = m_.clip().find(std::string(kGrownUpsButton) + "." + kGrownUpsInside);
  if (!inside) return;
  inside->goto_and_stop(1);
  if (m_.stage().device().screen_height == kShortScreenHeight) {
    inside->set_x(50);
    inside->set_y(180);
  }
}

void HomeScreen::armMenu(const CoverLayout& layout) {
  Clip& main = m_.clip();
  if (Clip* grownUps = main.child(kGrownUpsButton))
    grownUps->on(Kind::click, layout.moreapps,
                 [this, &layout](const Event&) { leaveForPage(layout, kMoreAppsScene); });
  if (Clip* credits = main.child(kCreditsButton))
    credits->on(Kind::click, layout.credits,
                [this, &layout](const Event&) { leaveForPage(layout, kCreditsScene); });
}

void HomeScreen::leave(const CoverLayout& layout) {
  m_.root().audioSfondoOption = false;  // a return of focus on the page keeps the wind silent
  m_.stage().sound().stop(cover().music(layout).wind.channel());
  start().disarm(layout);
}

void HomeScreen::leaveForPage(const CoverLayout& layout, const char* scene) {
  leave(layout);
  // The page's first frame stops the main timeline either way.
  if (layout.phone)
    m_.clip().goto_and_stop(scene, 1);
  else
    m_.clip().goto_and_play(scene, 1);
}

Cover& HomeScreen::cover() const {
  return m_.installed<Cover>();
}

StartOfPlay& HomeScreen::start() const {
  return m_.installed<StartOfPlay>();
}

}  // namespace selvora
