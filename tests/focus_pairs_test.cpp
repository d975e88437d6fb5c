// Focus pairs: music pairs from the book's table, the background loop's gate, removal by a
// missing channel, and scene pairs by frame number or label.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/focus_pairs.hpp"
#include "core/root_state.hpp"
#include "runtime/content_loader.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// The label stands a frame after frame 50 of "02_KOALA bis" only to tell the two ways apart.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 120, "scenes": [{"name": "01_KOALA", "frame": 1}, {"name": "02_KOALA bis", "frame": 60}],
    "labels": [{"name": "selvora_disattivata", "frame": 110}]}
}})";

// Drives focus losses and returns by hand on a simulated clock and checks what each pair does from
// the trace, its channels and the current frame. A pair registers under its name with the stage's
// focus object. At a loss a music pair notes its position and at the return plays on from there,
// while a scene pair moves the main timeline instead. That timeline is stopped here, so later
// frame changes come from the test or the pair.
struct FocusPairsTest : ::testing::Test {
  FocusPairsTest() : fx(kTimelines) {
    fx.library.sounds["VENTOUCCELLIPIUBASSI"] = {"wind.ogg", 10000};
    fx.library.sounds["COPERINAINTRO"] = {"cover.ogg", 3000};
    fx.start();
    fx.stage->set_fields(&root);
    fx.main().stop();
  }
  StageFixture fx;
  RootState root;
};

// Each case starts the loop at 0, loses focus at 1000 and returns at 1500. With the gate open the
// sound restarts at 1000, the noted position, not at 1500; with it closed the return only writes a
// log line, whose wording depends on the pair's name.
TEST_F(FocusPairsTest, TheBackgroundLoopResumesWhereItWasOnlyWhileTheGateAllows) {
  struct Case {
    const char* pair;
    bool allowed;
    const char* after_return;
  };
  const Case cases[] = {
      {"VENTOUCCELLIPIUBASSI", true, "1500 sound VENTOUCCELLIPIUBASSI 1000 999\n"},
      {"VENTOUCCELLIPIUBASSI", false,
       "1500 log Audio sfondo bloccato - pagina credits o moreapps\n"},
      {"VENTOUCCELLIPIUBASSI_iphone", false,
       "1500 log Audio bloccato per pagina credits e moreapps\n"},
  };
  for (const auto& c : cases) {
    StageFixture local(kTimelines);
    local.library.sounds["VENTOUCCELLIPIUBASSI"] = {"wind.ogg", 10000};
    local.start();
    RootState state;
    local.stage->set_fields(&state);
    MusicPair pair(*local.stage, c.pair);
    pair.start(999);
    local.stage->advance_to(1000);
    local.stage->focus().lost();
    EXPECT_EQ(pair.noted_position(), 1000);
    state.audioSfondoOption = c.allowed;
    local.stage->advance_to(1500);
    const std::string before = local.lines();
    local.stage->focus().back();
    EXPECT_EQ(local.lines().substr(before.size()), c.after_return) << c.pair;
  }
}

TEST_F(FocusPairsTest, APairWithoutAChannelRemovesItselfAtALoss) {
  MusicPair pair(*fx.stage, "SCOIATTOLOfinalissimo_v1");  // its sound is not in this library
  pair.start();
  EXPECT_TRUE(fx.stage->focus().has("SCOIATTOLOfinalissimo_v1"));
  fx.stage->focus().lost();
  EXPECT_FALSE(fx.stage->focus().has("SCOIATTOLOfinalissimo_v1"));
  EXPECT_NE(fx.lines().find("log Eliminato Listener Lose focus SCOIATTOLOfinalissimo_v1\n"),
            std::string::npos);
}

TEST_F(FocusPairsTest, TheCoverMusicResumesOnceWithoutLoopingAndStaysRegistered) {
  MusicPair pair(*fx.stage, "COPERINAINTRO_iphone");
  pair.start();
  fx.stage->advance_to(400);
  fx.stage->focus().lost();
  fx.stage->focus().back();
  // The final 0 is the loop count, so the cover music plays out once from 400, where the
  // background loop would carry 999.
  EXPECT_EQ(fx.lines(),
            "0 scene 1 01_KOALA\n0 sound COPERINAINTRO 0 0\n400 stopall\n400 sound COPERINAINTRO "
            "400 0\n");
  EXPECT_TRUE(fx.stage->focus().has("COPERINAINTRO_iphone"));
}

// The wind's pair guards one loop: whatever the order of losses, returns and fresh starts (a
// return during a home road, then the home screen's start), exactly one loop sounds after.
TEST_F(FocusPairsTest, APairKeepsOneChannelOfItsSoundWhateverTheOrderOfFocusChanges) {
  const std::vector<std::string> orders[] = {
      {"lost", "back", "start"}, {"lost", "start", "back"}, {"start", "back"},
      {"back", "back", "start"}, {"lost", "back", "back"},  {"start", "start"},
  };
  for (const auto& order : orders) {
    StageFixture local(kTimelines);
    local.library.sounds["VENTOUCCELLIPIUBASSI"] = {"wind.ogg", 10000};
    local.start();
    RootState state;
    // With the gate closed, an order such as lost, back, back would end with no loop at all.
    state.audioSfondoOption = true;
    local.stage->set_fields(&state);
    MusicPair pair(*local.stage, "VENTOUCCELLIPIUBASSI");
    pair.start(999);
    // Holds each channel the pair has guarded, so a former one left sounding is counted beside the
    // present one.
    std::set<ChannelId> channels{pair.channel()};
    int now = 0;
    for (const std::string& step : order) {
      local.stage->advance_to(now += 300);
      if (step == "lost") local.stage->focus().lost();
      if (step == "back") local.stage->focus().back();
      // A start from outside the pair: a new channel is played first and then handed over, at
      // which point the one guarded before must fall silent.
      if (step == "start") pair.guard(local.sound.play("VENTOUCCELLIPIUBASSI", 0, 999));
      channels.insert(pair.channel());
    }
    const auto sounding = std::count_if(channels.begin(), channels.end(),
                                        [&](ChannelId c) { return local.sound.playing(c); });
    EXPECT_EQ(sounding, 1) << order[0] << " " << order[1];
  }
}

TEST_F(FocusPairsTest, AScenePairRestartsItsSceneAndIsRegisteredOnce) {
  struct Case {
    bool by_label;
    int deactivated;
  };
  // The scene begins at frame 60, so its frame 50 is 60 + 50 - 1 = 109 on the main timeline, while
  // the label stands on 110.
  for (const Case c : {Case{false, 109}, Case{true, 110}}) {
    fx.main().goto_and_stop("02_KOALA bis", 3);
    add_scene_pair(*fx.stage, "ANIMALE_SC2bis", c.by_label);
    add_scene_pair(*fx.stage, "ANIMALE_SC2bis", c.by_label);
    fx.stage->focus().lost();
    EXPECT_EQ(fx.main().current_frame(), c.deactivated);
    EXPECT_FALSE(fx.main().playing());
    fx.stage->focus().back();
    EXPECT_EQ(fx.main().current_frame(), 60);
    remove_focus_pair(*fx.stage, "ANIMALE_SC2bis");
    EXPECT_FALSE(fx.stage->focus().has("ANIMALE_SC2bis"));
  }
}

// A pair whose sound is missing gets no channel and drops out at the first loss, so a wrong asset
// name in the table would cost that music its resume.
TEST(MusicPairTable, EverySoundItGuardsIsAnAssetOfTheBook) {
  Library lib;
  load_content(SELVORA_CONTENT_DIR, lib);
  for (const MusicPairRow& row : music_pairs())
    EXPECT_TRUE(lib.sounds.count(row.asset)) << row.name;
}

}  // namespace
}  // namespace selvora
