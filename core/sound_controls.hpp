#pragma once

#include <string>

#include "core/book.hpp"
#include "runtime/clock.hpp"
#include "runtime/keys.hpp"

namespace selvora {

// The grown-up's sound control, kept on the device across launches.
inline constexpr const char* kStoreImpostazioni = "Impostazioni";
inline constexpr const char* kKeyVolume = "Volume";  ///< the volume step, 0 to kLoudestStep
inline constexpr const char* kKeyMuto = "Muto";      ///< 1 while the book is muted
inline constexpr int kLoudestStep = 10;
/// How long the indicator stays on screen after a key.
inline constexpr double kIndicatorShownMs = 1500;
/// Where the indicator's middle stands: below the top of the device's screen, design units.
inline constexpr double kIndicatorBelowTop = 92;

/// Where the control stands: a volume step and whether the book is muted.
struct SoundSetting {
  int step = kLoudestStep;
  bool muted = false;

  /// The master gain: 1 (as recorded) at the loudest step, 3 dB less for each step below it,
  /// silent at step 0 or muted.
  double gain() const;
  /// The indicator's label for it: "muto", or "volume_0" to "volume_10".
  std::string label() const;
  /// After a key: "mute" mutes or unmutes; "volume down" and "volume up" unmute and take one
  /// step (staying within 0 and the loudest). Other keys change nothing.
  SoundSetting after(const std::string& key) const;
  bool operator==(const SoundSetting&) const = default;
};

/// The sound control on the main timeline: it reads the setting from the store `Impostazioni` at
/// launch and gives the sound its gain; each of the keys "mute", "volume down" and "volume up"
/// changes it, saves it at once and shows the indicator `indicatore_volume` (stopped at the
/// setting's label, near the top of the screen: a tall screen's band above the design area
/// included) for kIndicatorShownMs.
class SoundControls : public MainPart {
 public:
  explicit SoundControls(MainTimeline& m);
  const SoundSetting& setting() const { return setting_; }

 private:
  void key(KeyEvent& e);
  void show();

  MainTimeline& m_;
  SoundSetting setting_;
  Timer hide_;
};

}  // namespace selvora
