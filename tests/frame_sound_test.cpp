// A clip class that plays a sound once a pass names, on load, a loop too short for its frame
// and a sound that is not there.

#include <gtest/gtest.h>

#include "runtime/behaviour.hpp"
#include "runtime/frame_sound.hpp"
#include "runtime/library.hpp"
#include "runtime/needs.hpp"

namespace selvora {
namespace {

std::vector<std::string> unmet(int frames, bool has_sound) {
  Library library;
  Symbol& loop = library.symbols["attesa_7"];
  loop.name = "attesa_7";
  loop.file = "timelines/attesa.json";
  loop.frames = frames;
  if (has_sound) library.sounds["ATTESA"] = {};
  Behaviours behaviours;
  add_frame_sound(behaviours, {"attesa_7", 54, "ATTESA"});
  Needs needs;
  behaviours.declare(needs);
  return needs.unmet(library);
}

TEST(FrameSound, ALoopThatReachesItsFrameAndHasItsSoundNeedsNothingMore) {
  EXPECT_TRUE(unmet(54, true).empty());
}

TEST(FrameSound, ALoopShorterThanItsFrameAndAMissingSoundAreNamedOnLoad) {
  EXPECT_EQ(unmet(53, false),
            (std::vector<std::string>{
                "sounds/sounds.json: missing sound ATTESA",
                "timelines/attesa.json: symbol attesa_7: has 53 frames, needs frame 54"}));
}

}  // namespace
}  // namespace selvora
