#pragma once

#include <string>

namespace selvora {

/// The layout of the phone cover on one screen, computed once at start-up.
struct ScreenFit {
  double density = 0;  ///< dots per inch used: the reported one, or the default
  double inches = 0;   ///< the diagonal, rounded to two decimals
  bool phone = false;  ///< below 6 inches
  /// The height the screen shows above the 768-unit-wide design area: none on a screen as wide
  /// as 3:4 or wider, which shows the design area whole between bars.
  double band = 0;
  /// How far the elements at the top of the screen move up: the band, less 50 on a phone, and
  /// never down, so that on a phone with a narrower band they stay where a 4:3 screen has them.
  double offset = 0;
  /// Where the phone home button stands: 50 units lower than the elements at the top, on every
  /// screen, so that its disc stays whole below the screen's top edge.
  double home_button_y() const { return -254 - band; }
};

/// The density to use: the reported one when positive; where the platform reports none, 132
/// (a 768 x 1024 tablet's) for a tablet-sized screen, one at least 768 pixels on its short
/// side, and otherwise 160, the baseline density of Android's scale.
double screen_density(int width, int height, double reported_dpi);

/// The fit for a screen of `width` x `height` pixels (portrait) at `reported_dpi`.
ScreenFit fit_screen(int width, int height, double reported_dpi);

/// The name the debug log gives a known vertical resolution ("5, 5S, 5C" for 1136), or empty.
std::string screen_name(int height);

}  // namespace selvora
