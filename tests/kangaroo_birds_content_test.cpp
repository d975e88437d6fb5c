// The kangaroo's and the birds' runs start where their resting frames hand over to them, and each
// bird's clip carries the exit label its handler names.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(KangarooContent, ARunOrRestingLabelOffItsFrameIsReportedOnLoad) {
  // The resting label must stand exactly on frame 24, so 23 fails, while a run label has a range:
  // cangu_sale passes on 63, within 61 to 64, and fails on 40.
  expect_moved_labels({
      {"mc_canguro_s4_555", "cangu_sale", 63, ""},
      {"mc_canguro_s4_555", "cangu_fermo", 23,
       "symbol mc_canguro_s4_555: label \"cangu_fermo\" must stand on frame 24 (the resting "
       "frame), not on frame 23"},
      {"mc_canguro_s4_555", "cangu_salto", 61,
       "label \"cangu_salto\" must stand on a frame from 25 to 60"},
      {"mc_canguro_s4_555", "cangu_sale", 40,
       "label \"cangu_sale\" must stand on a frame from 61 to 64"},
  });
}

TEST(BirdsContent, AnExitLabelOutsideItsExitRunIsReportedOnLoad) {
  // The loop frame 107 lies outside the exit run and the stop frame 133 inside it, so the first
  // row passes on the last frame allowed.
  expect_moved_labels({
      {"corvo4_canta_479", "corvo4_uscita", 133, ""},
      {"corvo4_canta_479", "corvo4_uscita", 100,
       "symbol corvo4_canta_479: label \"corvo4_uscita\" must stand on a frame from 108 to 133 "
       "(the exit run after the loop frame 107, up to the stop frame 133), not on frame 100"},
      {"titti_canta_2_489", "papera2_uscita", 71,
       "label \"papera2_uscita\" must stand on a frame from 72 to 80"},
      {"aquila_canta_3_498", "aquila3_uscita", 45,
       "label \"aquila3_uscita\" must stand on a frame from 53 to 61"},
  });
}

TEST(BirdsContent, ABirdOfTheWrongKindIsReportedOnLoad) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  // A load error fails the test here, so that the single unmet need expected below can be put down
  // to the swap.
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  // The bird keeps its name but gets another clip, so the need tied to papera4 still asks for
  // papera2_uscita, which that clip lacks. The swap must come before unmet(), which checks the
  // changed library.
  for (Placement& p : library.symbols["mc_uccelli_s73_482"].children)
    if (p.name == "papera4") p.symbol = "titti_canta_1_484";
  Needs needs;
  behaviours.declare(needs);
  const auto unmet = needs.unmet(library);
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_EQ(unmet[0],
            "symbol mc_uccelli_s73_482: bird papera4 (titti_canta_1_484) has no exit label "
            "\"papera2_uscita\"");
}

}  // namespace
}  // namespace selvora
