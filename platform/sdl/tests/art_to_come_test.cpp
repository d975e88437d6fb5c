/*
 * Checks which drawings the lookahead functions list for a small timeline written as JSON,
 * comparing ordered lists of art paths. Each test gets a freshly started stage from its fixture.
 * Some queries go through the live main clip, whose position, play state and visibility change the
 * answer; others take a symbol and a frame number and begin with the placed clips on their first
 * frames. Checks within a test build on the moves made before them.
 */
#include "platform/sdl/art_to_come.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stage_fixture.hpp"

namespace selvora::sdl {
namespace {

using selvora::testing::StageFixture;

// Scene "one" shows the sky and, ten frames on, a cloud; a bird comes too late to count. Scene
// "two" holds a looper, whose few frames all come round, and a walker that plays its own frames.
// Scene "three" is entered at its label "rest".
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 60,
    "scenes": [{"name": "one", "frame": 1}, {"name": "two", "frame": 31},
               {"name": "three", "frame": 41}],
    "labels": [{"name": "rest", "frame": 45}],
    "children": [
      {"name": "sky", "symbol": "sky", "from": 1, "to": 30},
      {"name": "cloud", "symbol": "cloud", "from": 11, "to": 30},
      {"name": "bird", "symbol": "bird", "from": 28, "to": 30},
      {"name": "looper", "symbol": "looper", "from": 31, "to": 40},
      {"name": "walker", "symbol": "walker", "from": 31, "to": 40},
      {"name": "gate", "symbol": "gate", "from": 41, "to": 44},
      {"name": "bench", "symbol": "bench", "from": 45, "to": 60}]},
  "sky": {"frames": 1, "art": "sky.svg"},
  "cloud": {"frames": 1, "art": "cloud.svg"},
  "bird": {"frames": 1, "art": "bird.svg"},
  "looper": {"frames": 3, "children": [
    {"symbol": "left", "from": 2, "to": 2}, {"symbol": "right", "from": 3, "to": 3}]},
  "left": {"frames": 1, "art": "left.svg"},
  "right": {"frames": 1, "art": "right.svg"},
  "walker": {"frames": 40, "children": [
    {"symbol": "step", "from": 1, "to": 40}, {"symbol": "jump", "from": 20, "to": 40},
    {"symbol": "fly", "from": 35, "to": 40}]},
  "step": {"frames": 1, "art": "step.svg"},
  "jump": {"frames": 1, "art": "jump.svg"},
  "fly": {"frames": 1, "art": "fly.svg"},
  "gate": {"frames": 1, "art": "gate.svg"},
  "bench": {"frames": 1, "art": "bench.svg"}
}})";

// How far ahead the tests look. From frame 1 this takes in the cloud at 11 but not the bird at 28,
// and inside the walker it takes in the jump at 20 but not the flight at 35. A value outside those
// bounds would change the expected lists.
constexpr int kFrames = 25;

// Keeps order and repeats, so a comparison also fails on art listed twice or out of turn.
std::vector<std::string> paths(const ArtPieces& pieces) {
  std::vector<std::string> out;
  for (const ArtPiece& p : pieces) out.push_back(p.path);
  return out;
}

struct ArtToCome : ::testing::Test {
  // Must stay declared before stage, whose initialiser calls start() on it.
  StageFixture fx{kTimelines};
  Stage& stage = fx.start();
};

TEST_F(ArtToCome, IsWhatTheSceneOnShowPlaysOnToWithinItsFramesAndNothingHidden) {
  EXPECT_EQ(paths(art_coming(fx.main(), kFrames)),
            (std::vector<std::string>{"sky.svg", "cloud.svg"}))
      << "the bird comes after the frames ahead, scene two after the scene's end";
  fx.main().stop();
  EXPECT_EQ(paths(art_coming(fx.main(), kFrames)), std::vector<std::string>{"sky.svg"})
      << "a stopped main timeline reaches its later frames only by a script's move";
  // The main timeline is still stopped on frame 1, where the sky is the one thing placed, so
  // hiding it leaves an empty list.
  stage.find("sky")->set_visible(false);
  EXPECT_EQ(paths(art_coming(fx.main(), kFrames)), std::vector<std::string>{});
}

TEST_F(ArtToCome, OnEnteringAPlaceItsClipsPlayFromTheirFirstFrame) {
  const Symbol& main = fx.main().symbol();
  EXPECT_EQ(frame_of_place(main, "two"), 31);
  EXPECT_EQ(frame_of_place(main, "rest"), 45);
  // Frames count from 1, so 0 is free to mean that no scene or label has the name.
  EXPECT_EQ(frame_of_place(main, "nowhere"), 0);
  // The main timeline holds the walker for just ten frames, 31 to 40, yet the jump on its own
  // frame 20 is expected: the lookahead inside a clip is not cut short where the scene ends.
  EXPECT_EQ(paths(art_on_entering(fx.library, main, 31, kFrames)),
            (std::vector<std::string>{"left.svg", "right.svg", "step.svg", "jump.svg"}))
      << "the looper comes round to all its frames; the walker reaches its jump, not its flight";
  EXPECT_EQ(paths(art_on_entering(fx.library, main, 45, kFrames)),
            std::vector<std::string>{"bench.svg"})
      << "a label's frame, not its scene's first";
}

TEST_F(ArtToCome, OnAFrameIsWhatIsPlacedThereEachChildOnItsFirstFrame) {
  const Symbol& main = *fx.library.symbol("main");
  // A placement includes its first frame: the cloud runs from 11 and is already listed at 11.
  EXPECT_EQ(paths(art_on_frame(fx.library, main, 11)),
            (std::vector<std::string>{"sky.svg", "cloud.svg"}))
      << "the bird comes later";
  EXPECT_EQ(paths(art_on_frame(fx.library, main, 31)), std::vector<std::string>{"step.svg"})
      << "the looper shows nothing on its first frame, the walker only its step";
}

TEST_F(ArtToCome, WantedAheadIsTheSceneOnShowThenThePlacesThenTheNextSceneEachOnce) {
  // The scene on show gives sky and cloud, "rest" adds the bench, "one" adds nothing new, and
  // scene two follows with its four.
  EXPECT_EQ(paths(art_wanted_ahead(fx.main(), {"rest", "one"}, kFrames)),
            (std::vector<std::string>{"sky.svg", "cloud.svg", "bench.svg", "left.svg", "right.svg",
                                      "step.svg", "jump.svg"}));
  // Frame 1 of this scene is main frame 41, where the gate stands; the bench follows four frames
  // later.
  fx.main().goto_and_play("three", 1);
  EXPECT_EQ(paths(art_wanted_ahead(fx.main(), {}, kFrames)),
            (std::vector<std::string>{"gate.svg", "bench.svg"}))
      << "the last scene has none after it";
}

}  // namespace
}  // namespace selvora::sdl
