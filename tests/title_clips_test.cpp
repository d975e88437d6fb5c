// The clips that place themselves on their first frame: the titles choose their language's
// frame, the title and the home screen's parts move up by the screen fit's offsets.

#include <gtest/gtest.h>

#include "core/root_state.hpp"
#include "shell/screen_fit_clips.hpp"
#include "shell/title_clips.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

// Runs the title and screen-fit clips on a small stage whose symbols carry the class names that
// the behaviours attach to. A test fills `root` first and then calls start(), because the clips
// read those values when their first frame runs. The y keys give some parts a non-zero resting
// place, which shows whether a clip replaces its position, shifts it or leaves it alone.
constexpr const char* kContent = R"({"symbols": {
  "part": {"hit": [0, 0, 10, 10]},
  "Burvalda_18": {"frames": 3, "labels": [{"name": "inglese", "frame": 1},
      {"name": "norvegese", "frame": 2}, {"name": "italiano", "frame": 3}]},
  "BurvaldaMc_91": {"children": [{"name": "titolo", "symbol": "Burvalda_18",
      "keys": [{"frame": 1, "y": 12}]}]},
  "Interpolazione7_48": {"frames": 2, "labels": [{"name": "inglese", "frame": 1},
      {"name": "cinese", "frame": 2}]},
  "zobbolo_logo_mc_88": {"children": [{"name": "zobbolo_logo2", "symbol": "part",
      "keys": [{"frame": 1, "y": 100}]}]},
  "per_grandi_90": {"children": [{"name": "grandiButton_inside", "symbol": "part",
      "keys": [{"frame": 1, "y": 40}]}]},
  "credits_bottone_15": {"children": [{"name": "btn_credits_mc", "symbol": "part"}]},
  "logoClip_1": {"children": [{"name": "logoClipZobbolo", "symbol": "part"}]},
  "main": {"frames": 2, "children": [
    {"name": "titoloMc", "symbol": "BurvaldaMc_91", "from": 1, "to": 2},
    {"name": "interpolazione", "symbol": "Interpolazione7_48", "from": 1, "to": 2},
    {"name": "logo", "symbol": "zobbolo_logo_mc_88", "from": 1, "to": 2},
    {"name": "grandiButton", "symbol": "per_grandi_90", "from": 1, "to": 2},
    {"name": "creditsButton", "symbol": "credits_bottone_15", "from": 1, "to": 2},
    {"name": "logoClip", "symbol": "logoClip_1", "from": 1, "to": 2}]}}})";

Behaviours clip_behaviours() {
  Behaviours b;
  add_title_clips(b);
  add_screen_fit_clips(b);
  return b;
}

struct PlacedClips : ::testing::Test {
  testing::StageFixture f{kContent, clip_behaviours()};
  RootState root;

  // The system language comes in through the device info, apart from the device language that the
  // tests put in `root`. Both timelines of `main` frames 1 and 2 belong to one placement per
  // child, so the extra frame keeps the same instances: a shift applied twice would leave the logo
  // at -478.4 instead of -189.2.
  Clip& start(const std::string& system_language) {
    DeviceInfo device;
    device.system_language = system_language;
    Stage& stage = f.start({.device = device, .fields = &root});
    stage.run_frames(1);  // a second frame moves nothing again
    return stage.main();
  }
};

TEST_F(PlacedClips, OnThePhoneLayoutEverythingMovesUpByItsOffset) {
  // The two languages differ on purpose, so a title that read the wrong one would land on another
  // label.
  root.linguaDispositivo = "nn";
  root.flagAggiustamento = true;
  root.titoloY = -86.25;
  root.spazio = 289.2;
  root.bottoneMoreAppsY = 78;
  root.creditsYY = 30;
  Clip& main = start("zh-CN");
  Clip* title = main.find("titoloMc.titolo");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->current_label(), "norvegese");
  EXPECT_FALSE(title->playing());
  // The title takes titoloY as its position, replacing the 12 of its key, whereas the logo and the
  // buttons below subtract their offset from where the content puts them, such as 40 - 78 = -38.
  EXPECT_DOUBLE_EQ(title->y(), -86.25);
  EXPECT_EQ(main.find("interpolazione")->current_label(), "cinese");
  EXPECT_DOUBLE_EQ(main.find("logo.zobbolo_logo2")->y(), 100 - 289.2);
  EXPECT_DOUBLE_EQ(main.find("grandiButton.grandiButton_inside")->y(), 40 - 78);
  EXPECT_DOUBLE_EQ(main.find("creditsButton.btn_credits_mc")->y(), -30);
  EXPECT_DOUBLE_EQ(main.find("logoClip.logoClipZobbolo")->y(), -1000);
}

TEST_F(PlacedClips, TheTabletLayoutKeepsTheTitleWhereTheContentPutsIt) {
  root.linguaDispositivo = "pl";
  // Set although the phone flag stays off, to show that the value alone does not move the title
  // from its key's 12.
  root.titoloY = -86.25;
  Clip& main = start("zh-TW");
  Clip* title = main.find("titoloMc.titolo");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->current_label(), "inglese");
  EXPECT_DOUBLE_EQ(title->y(), 12);
  // "inglese" is also the frame the clip begins on, so the extra frame run by start() matters: a
  // clip left playing would by now show "cinese" on frame 2.
  EXPECT_EQ(main.find("interpolazione")->current_label(), "inglese");
  EXPECT_FALSE(main.find("interpolazione")->playing());
}

}  // namespace
}  // namespace selvora
