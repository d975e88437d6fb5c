// The snake scenes' runs start where their resting frames hand over to them, and the coiled
// pose holds the inner clip that the first scene moves.

#include "content_fixture.hpp"

namespace selvora {
namespace {

// Checks that the snake content is refused on load when a label or an inner clip is out of place.
// The first test moves one label at a time and compares the complaint. The second loads the real
// content, removes one placement from the library in memory and asks the declared needs what is
// unmet.
TEST(SnakeContent, ARunLabelOutsideItsStageIsReportedOnLoad) {
  // Each refused frame lies one outside its range: 15 just before 16 to 31, 47 just after 32 to
  // 46. Frames 31 and 114 are the last of theirs.
  expect_moved_labels({
      {"mc_serpe_s11_1_513", "serp_arrotola", 31, ""},
      {"mc_serpe_s11_1_513", "serp_arrotola", 15,
       "symbol mc_serpe_s11_1_513: label \"serp_arrotola\" must stand on a frame from 16 to 31 "
       "(the run from frame 15 that must reach frame 31), not on frame 15"},
      {"mc_serpe_s11_1_513", "serp_ruota1", 47,
       "label \"serp_ruota1\" must stand on a frame from 32 to 46"},
      {"mc_serpe_s11_1_513", "serp_ruota2", 82,
       "label \"serp_ruota2\" must stand on a frame from 47 to 81"},
      {"mc_serpe_s11_1_513", "serp_piega", 114, ""},
      {"mc_serpe_s11_1_513", "serp_piega", 115,
       "label \"serp_piega\" must stand on a frame from 82 to 114"},
      {"mc_serpe_11_2_522", "serp_ruota12", 31,
       "label \"serp_ruota12\" must stand on a frame from 32 to 46"},
      {"mc_serpe_11_2_522", "serp_piega2", 92,
       "label \"serp_piega2\" must stand on a frame from 82 to 91"},
      {"mc_serpe_11_3_530", "serp_arrotola3", 32,
       "label \"serp_arrotola3\" must stand on a frame from 16 to 31"},
      {"mc_serpe_11_3_530", "serp_piega3", 92,
       "label \"serp_piega3\" must stand on a frame from 82 to 91"},
  });
}

TEST(SnakeContent, ACoiledPoseWithoutItsInnerClipIsReportedOnLoad) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  std::string coiled;
  // The pose's symbol is found through its instance name, so the test does not depend on what that
  // symbol is called.
  for (const Placement& p : library.symbols["mc_serpe_s11_1_513"].children)
    if (p.name == "SerpArrotolato") coiled = p.symbol;
  ASSERT_FALSE(coiled.empty());
  std::erase_if(library.symbols[coiled].children,
                [](const Placement& p) { return p.name == "SerpArrotolato_inside"; });
  Needs needs;
  behaviours.declare(needs);
  const auto unmet = needs.unmet(library);
  // Exactly one complaint shows that the removal upset nothing else, and makes reading the first
  // element valid.
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_NE(unmet[0].find("symbol " + coiled +
                          ": missing instance SerpArrotolato_inside (inside SerpArrotolato of "
                          "mc_serpe_s11_1_513)"),
            std::string::npos)
      << unmet[0];
}

}  // namespace
}  // namespace selvora
