/*
 * Measures the screen once the cover reaches frame 33 and shares the result through the root
 * state, where the clips of the cover read their offsets. The same frame then jumps to the phone
 * cover. Later cover frames record which layout is showing by setting a pair of flags.
 */
#include "shell/screen_fit_frames.hpp"

#include "runtime/value.hpp"

namespace selvora {

namespace {

constexpr const char* kCover = "Copertina";
constexpr const char* kPhoneCoverLabel = "intro_iphone";
constexpr double kTitleYOnPhone = -86.25;

}  // namespace

ScreenFitFrames::ScreenFitFrames(MainTimeline& m) : m_(m) {
  m.on_scene_frame(kCover, 33, [this] { fit_to_screen(); });
  m.on_scene_frame(kCover, 38, [this] {
    m_.stage().set_align(Align::bottom);
    set_tablet_layout();
  });
  m.on_scene_frame(kCover, 50, [this] { set_tablet_layout(); });
  m.on_scene_frame(kCover, 701, [this] {
    m_.stage().set_align(Align::bottom);
    set_phone_layout();
  });
  m.on_scene_frame(kCover, 716, [this] { set_phone_layout(); });
}

void ScreenFitFrames::declare(Needs& n) {
  n.scene(kCover, 1);
  n.label("main", kPhoneCoverLabel, kCover);
  // The scene starts at main frame 1, so scene and main frame numbers agree; 716 is the highest
  // frame given a handler above.
  n.frame("main", 716);
}

void ScreenFitFrames::fit_to_screen() {
  Stage& stage = m_.stage();
  RootState& root = m_.root();
  root.label_exit_schermata_iniziale = "after_credits";
  // Neither layout is flagged until one of the later cover frames is reached.
  root.flagAggiustamento = false;
  root.flagAggiustamentoTablet = false;
  root.titoloY = kTitleYOnPhone;

  const DeviceInfo& device = stage.device();
  // Written as a negation so that a NaN density is logged as well.
  if (!(device.dpi > 0))
    stage.log("screen fit: no density reported, taking " +
              to_text(screen_density(device.screen_width, device.screen_height, device.dpi)) +
              " dpi");
  fit_ = fit_screen(device.screen_width, device.screen_height, device.dpi);
  root.screenInches = fit_.inches;
  root.spazio = fit_.offset;
  root.bottoneHomeYSmartphone = fit_.offset;
  root.bottoneMoreAppsY = fit_.offset;
  root.creditsYY = fit_.offset;
  root.bottoneHomeY = fit_.home_button_y();

  const std::string name = screen_name(device.screen_height);
  stage.log("screen fit: " + std::to_string(device.screen_width) + "x" +
            std::to_string(device.screen_height) + (name.empty() ? "" : " (" + name + ")") + ", " +
            to_text(fit_.inches) + " inches, " + (fit_.phone ? "phone" : "tablet") + ", offset " +
            to_text(fit_.offset));

  // Replaces the label set at the top. WebPage::backHome plays from this field, and
  // HomeScreen::arrival later puts its own layout's exit label there.
  root.label_exit_schermata_iniziale = "after_credits_iphone";
  // The jump comes last, so the offsets are already in the root state when the phone cover's clips
  // read them.
  m_.clip().goto_and_play(kPhoneCoverLabel);
}

void ScreenFitFrames::set_tablet_layout() {
  m_.root().flagAggiustamentoTablet = true;
  m_.root().flagAggiustamento = false;
}

void ScreenFitFrames::set_phone_layout() {
  m_.root().flagAggiustamento = true;
  m_.root().flagAggiustamentoTablet = false;
}

}  // namespace selvora
