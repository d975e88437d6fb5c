// The start frame of a story scene shows the back-home button of the layout in use; the tree
// scene's deactivated frame puts the phone button out of the way of the other layout.

#include <gtest/gtest.h>

#include "tree_fixture.hpp"

namespace selvora {
namespace {

constexpr double kPhoneY = -593.2;  // bottoneHomeY of a 640 x 1136 phone
constexpr double kExtra = 289.2;    // bottoneHomeYSmartphone of the same phone
constexpr double kContentY = -304;  // where the content puts the phone button

struct Placement {
  bool phone_layout, tablet_layout;
  bool phone_shown, tablet_shown;
  double phone_y;
};

void expect_buttons(testing::TreeFixture& f, const Placement& p, const std::string& where) {
  const Clip* phone = f.stage->main().child("torna_home_iphone");
  const Clip* tablet = f.stage->main().child("torna_home");
  ASSERT_TRUE(phone && tablet) << where;
  EXPECT_EQ(phone->visible(), p.phone_shown) << where;
  EXPECT_EQ(tablet->visible(), p.tablet_shown) << where;
  EXPECT_DOUBLE_EQ(phone->y(), p.phone_y) << where;
}

void set_layout(testing::TreeFixture& f, const Placement& p) {
  f.root.flagAggiustamento = p.phone_layout;
  f.root.flagAggiustamentoTablet = p.tablet_layout;
  f.root.bottoneHomeY = kPhoneY;
  f.root.bottoneHomeYSmartphone = kExtra;
}

// With both flags the tablet wins; with neither the content's look stays.
TEST(StorySceneFrames, TheStartFrameShowsTheButtonOfTheLayout) {
  const Placement cases[] = {
      {true, false, true, false, kPhoneY},
      {false, true, false, true, kContentY},
      {true, true, false, true, kPhoneY},
      {false, false, true, true, kContentY},
  };
  for (const Placement& p : cases) {
    for (const char* scene : {"01_KOALA", "02_KOALA bis", "ELEFANTE", "finale_SCOIATTOLO"}) {
      testing::TreeFixture f;
      set_layout(f, p);
      f.stage->main().goto_and_play(scene, 1);
      expect_buttons(f, p,
                     std::string(scene) + (p.phone_layout ? " phone" : "") +
                         (p.tablet_layout ? " tablet" : ""));
    }
  }
}

// The phone button goes to minus the extra height first; the tablet layout then takes it back to
// bottoneHomeY and hides it.
TEST(StorySceneFrames, TheTreesDeactivatedFramePlacesThePhoneButtonByItsOwnRule) {
  const Placement cases[] = {
      {true, false, true, false, -kExtra},
      {false, true, false, true, kPhoneY},
  };
  for (const Placement& p : cases) {
    testing::TreeFixture f;
    set_layout(f, p);
    f.stage->main().goto_and_play("00_SELVORA", 1);
    f.stage->focus().lost();
    ASSERT_EQ(f.stage->main().scene_frame(), 50);
    expect_buttons(f, p, p.phone_layout ? "phone" : "tablet");
  }
}

}  // namespace
}  // namespace selvora
