#pragma once

#include "core/main_timeline.hpp"
#include "runtime/needs.hpp"
#include "shell/screen_fit.hpp"

namespace selvora {

/// The screen fit on the main timeline: frame 33 measures the screen, publishes the layout
/// offsets and sends every device to the phone cover; the cover frames 38, 50 (tablet) and
/// 701, 716 (phone) set the layout flags.
class ScreenFitFrames : public MainPart {
 public:
  explicit ScreenFitFrames(MainTimeline& m);
  static void declare(Needs& n);
  /// The fit of this run's screen (known from frame 33 on).
  const ScreenFit& fit() const { return fit_; }

 private:
  void fit_to_screen();
  void set_tablet_layout();
  void set_phone_layout();

  MainTimeline& m_;
  ScreenFit fit_;
};

}  // namespace selvora
