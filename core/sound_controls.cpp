/*
 * Turns the mute and volume keys into a master gain, a saved setting and a briefly shown
 * indicator. The main timeline's part loads the stored setting when constructed; each key then
 * computes the next setting as a value, and only a difference reaches the player and the store,
 * while the indicator is asked for either way. The indicator's own behaviour reads the setting
 * back from that part on its frame 1, so the part must be installed before that frame runs.
 */
#include "core/sound_controls.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/needs.hpp"
#include "runtime/screen_area.hpp"

namespace selvora {

namespace {

constexpr const char* kIndicator = "indicatore_volume";
constexpr double kDecibelsPerStep = 3;

SoundSetting stored_setting(Store& store) {
  SoundSetting s;
  // A missing or non-finite step keeps the default, the loudest; others are rounded and clamped
  // before the cast, so 12.4 gives 10 and -3 gives 0.
  if (const auto step = store.get(kKeyVolume); step && std::isfinite(*step))
    s.step = static_cast<int>(std::clamp(std::round(*step), 0.0, double{kLoudestStep}));
  if (const auto muted = store.get(kKeyMuto)) s.muted = *muted != 0;
  return s;
}

// The indicator stands at the control's label from its first frame on (frame 1 is a label's
// too: the move there runs this script again, and finds it in place).
class Indicator : public Behaviour {
 public:
  explicit Indicator(Clip& self) : Behaviour(self) {
    on_frame(1, [this] {
      Clip& clip = this->self();
      const std::string label =
          main_timeline(clip.stage()).installed<SoundControls>().setting().label();
      clip.stop();
      if (clip.current_label() != label) clip.goto_and_stop(label);
    });
  }
};

}  // namespace

double SoundSetting::gain() const {
  if (muted || step <= 0) return 0;
  // Decibels become an amplitude factor: step 8 is 6 dB down, about 0.5. Step 0 has returned
  // above, since the formula would still give about 0.03 there.
  return std::pow(10.0, -kDecibelsPerStep * (kLoudestStep - step) / 20);
}

std::string SoundSetting::label() const {
  return muted ? "muto" : "volume_" + std::to_string(step);
}

SoundSetting SoundSetting::after(const std::string& key) const {
  if (key == "mute") return {step, !muted};
  // Unmutes even at the end of the range: muted at step 0 becomes unmuted at step 0.
  if (key == "volume down") return {std::max(0, step - 1), false};
  if (key == "volume up") return {std::min(kLoudestStep, step + 1), false};
  return *this;
}

SoundControls::SoundControls(MainTimeline& m)
    : m_(m),
      setting_(stored_setting(m.stage().stores().open(kStoreImpostazioni))),
      hide_(m.stage().clock(), m.clip().shared_from_this(), kIndicatorShownMs, [this] {
        if (Clip* indicator = m_.clip().child(kIndicator)) indicator->set_visible(false);
      }) {
  // Untouched, the book sounds as recorded: the player's own gain stands.
  if (setting_ != SoundSetting{}) m.stage().sound().set_gain(setting_.gain());
  m.stage().input().on_key("sound controls", m.clip().shared_from_this(),
                           [this](KeyEvent& e) { key(e); });
}

void SoundControls::key(KeyEvent& e) {
  if (e.key != "mute" && e.key != "volume down" && e.key != "volume up") return;
  e.stop_propagation();
  if (const SoundSetting next = setting_.after(e.key); next != setting_) {
    setting_ = next;
    Stage& stage = m_.stage();
    stage.sound().set_gain(setting_.gain());
    Store& store = stage.stores().open(kStoreImpostazioni);
    store.set(kKeyVolume, setting_.step);
    store.set(kKeyMuto, setting_.muted ? 1 : 0);
    store.save();
  }
  show();
}

void SoundControls::show() {
  Clip* indicator = m_.clip().child(kIndicator);
  if (!indicator) return;
  indicator->goto_and_stop(setting_.label());
  const Stage& stage = m_.stage();
  indicator->set_y(screen_area(stage.device(), stage.align()).y + kIndicatorBelowTop);
  indicator->set_visible(true);
  // Each key starts the wait over, so repeated presses keep the indicator up.
  hide_.restart();
}

void install_sound_controls(BookParts& book) {
  book.behaviours.add<Indicator>(kIndicator, [](Needs& n) {
    for (int step = 0; step <= kLoudestStep; ++step)
      n.label(kIndicator, SoundSetting{step, false}.label());
    // The label ignores the step while muted, so one entry covers every muted setting.
    n.label(kIndicator, SoundSetting{0, true}.label());
  });
  book.add_main_part<SoundControls>([](Needs& n) { n.instance("main", kIndicator); });
}

}  // namespace selvora
