// The elk scene in content without its crown: no crown is armed, and the elk plays as ever.

#include <algorithm>
#include <string>
#include <vector>

#include "tree_fixture.hpp"

namespace selvora::testing {
namespace {

// Removes the crown from the loaded elk symbol, then taps through the scene to the tree and
// compares the sounds played on the way with the expected list.
TEST(ElkScene, WithoutACrownItPlaysToTheTreeAsEver) {
  TreeFixture f;
  auto& children = f.library.symbols["mc_alce_s5_563"].children;
  // The scene is entered only after this, so its clip is built from the reduced list.
  std::erase_if(children, [](const Placement& p) { return p.name == "selvora_standby"; });
  const size_t from = f.trace_size();
  f.stage->main().goto_and_play("05_ALCE", 1);
  f.wait(1000);
  ASSERT_TRUE(f.at("s5.AlceFerma1"));
  EXPECT_FALSE(f.at("s5.selvora_standby"));
  for (int touch = 0; touch < 3; ++touch) {
    f.tap("s5.AlceFerma1");
    f.wait(1700);
  }
  f.wait(800);
  ASSERT_TRUE(f.at("s5.AlceFerma2"));
  f.tap("s5.AlceFerma2");
  f.wait(5100);
  EXPECT_EQ(f.stage->main().current_scene(), "00_SELVORA");
  std::vector<std::string> sounds;
  // A trace line begins with its time; cutting up to the first space leaves text such as "sound
  // CERVOride 0 0", which does not depend on timing.
  for (const std::string& line : f.events_since(from, "sound"))
    sounds.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound CERVOride 0 0", "sound CERVOscuotetesta2 0 0",
                                              "sound ALCEGUARDASU 0 0"}));
}

}  // namespace
}  // namespace selvora::testing
