/*
 * Turns a screen's pixel size and reported density into the cover's layout figures; density comes
 * first because the diagonal, and with it the phone test, depends on it.
 */
#include "shell/screen_fit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/geometry.hpp"

namespace selvora {

namespace {

constexpr double kPhoneBelowInches = 6;
constexpr double kPhoneMargin = 50;
constexpr double kTabletDpi = 132;
constexpr double kAndroidBaselineDpi = 160;
constexpr int kTabletShortSide = 768;

}  // namespace

double screen_density(int width, int height, double reported_dpi) {
  // Infinity passes the first test but would make the diagonal 0 inches.
  if (reported_dpi > 0 && std::isfinite(reported_dpi)) return reported_dpi;
  return std::min(width, height) >= kTabletShortSide ? kTabletDpi : kAndroidBaselineDpi;
}

ScreenFit fit_screen(int width, int height, double reported_dpi) {
  ScreenFit fit;
  fit.density = screen_density(width, height, reported_dpi);
  const double x = width, y = height;
  fit.inches = std::round(std::hypot(x / fit.density, y / fit.density) * 100) / 100;
  fit.phone = fit.inches < kPhoneBelowInches;
  // A 640 x 1136 screen at 326 dpi measures 4 inches, a phone: 1136 * 768 / 640 - 1024 gives a
  // band of 339.2 and an offset of 289.2.
  fit.band = std::max(0.0, y * kDesignWidth / x - kDesignHeight);
  fit.offset = std::max(0.0, fit.band - (fit.phone ? kPhoneMargin : 0));
  return fit;
}

std::string screen_name(int height) {
  static const std::pair<int, const char*> kNamed[] = {
      {1624, "iphone X"}, {2208, "6 Plus"}, {1334, "6"}, {1136, "5, 5S, 5C"}, {960, "4"}};
  for (const auto& [h, name] : kNamed)
    if (h == height) return name;
  return "";
}

}  // namespace selvora
