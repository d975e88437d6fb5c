// The screen fit: diagonal, phone rule, the offset of the phone layout and its home button.

#include <gtest/gtest.h>

#include "shell/screen_fit.hpp"

namespace selvora {
namespace {

TEST(ScreenFit, Screens) {
  struct Case {
    int width, height;
    double dpi;
    double inches;
    bool phone;
    double offset;
    double home_button_y;  // the button's disc, 304 below it, stays 80 below the screen's top
  };
  const Case cases[] = {
      {768, 1024, 132, 9.70, false, 0, -254},  // 4:3 tablets
      {1536, 2048, 264, 9.70, false, 0, -254},
      {640, 1136, 326, 4.00, true, 289.2, -593.2},          // 1363.2 - 1024 - 50
      {640, 960, 326, 3.54, true, 78, -382},                // 1152 - 1024 - 50
      {1125, 2436, 458, 5.86, true, 588.976, -892.976},     // 1662.976 - 1024 - 50
      {1080, 1350, 400, 4.32, true, 0, -254},               // 4:5, wider than 3:4: no band above
      {1242, 2208, 401, 6.32, false, 341.3333, -595.3333},  // nothing subtracted
      {600, 1440, 260, 6.00, false, 819.2, -1073.2},        // exactly 6 inches: a tablet
      {600, 1440, 260.17, 6.00, false, 819.2, -1073.2},     // 5.996 rounds up to 6: still a tablet
      {600, 1440, 260.5, 5.99, true, 769.2, -1073.2},       // 5.9885 rounds to 5.99: a phone
      {720, 1000, 326, 3.78, true, 0, -296.6667},  // a band of 42.7 only: nothing moves down
      // No density reported: 160 below a tablet-sized screen, 132 from 768 pixels across.
      {480, 800, 0, 5.83, true, 206, -510},
      {640, 1136, 0, 8.15, false, 339.2, -593.2},
      {768, 1024, 0, 9.70, false, 0, -254},
      {1080, 1920, -1, 16.69, false, 341.3333, -595.3333},
  };
  for (const Case& c : cases) {
    const ScreenFit fit = fit_screen(c.width, c.height, c.dpi);
    const std::string screen =
        std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi);
    EXPECT_DOUBLE_EQ(fit.inches, c.inches) << screen;
    EXPECT_EQ(fit.phone, c.phone) << screen;
    EXPECT_NEAR(fit.offset, c.offset, 0.0001) << screen;
    EXPECT_NEAR(fit.home_button_y(), c.home_button_y, 0.0001) << screen;
  }
}

TEST(ScreenFit, NamedResolutionsAreForTheLogOnly) {
  EXPECT_EQ(screen_name(1624), "iphone X");
  EXPECT_EQ(screen_name(2208), "6 Plus");
  EXPECT_EQ(screen_name(1334), "6");
  EXPECT_EQ(screen_name(1136), "5, 5S, 5C");
  EXPECT_EQ(screen_name(960), "4");
  EXPECT_EQ(screen_name(1024), "");
}

}  // namespace
}  // namespace selvora
