// The giraffe scene's runs start where its resting frames hand over to them, and its label
// "fine" stands on the exit frame.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(GiraffeContent, ALabelOutOfPlaceIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_giraffa_s9_574", "gira_sospesa", 34, ""},
      {"mc_giraffa_s9_574", "gira_sospesa", 18,
       "symbol mc_giraffa_s9_574: label \"gira_sospesa\" must stand on a frame from 19 to 34 "
       "(the run from frame 18 that must reach frame 34), not on frame 18"},
      {"mc_giraffa_s9_574", "gira_testa_scende", 54,
       "label \"gira_testa_scende\" must stand on a frame from 35 to 53"},
      {"mc_giraffa_s9_574", "gira_corpo_scende", 40,
       "label \"gira_corpo_scende\" must stand on a frame from 54 to 70"},
      {"mc_giraffa_s9_574", "gira_corpo_sale", 89,
       "label \"gira_corpo_sale\" must stand on a frame from 71 to 88"},
      {"mc_giraffa_s9_574", "gira_sale(corpo)", 88,
       "label \"gira_sale(corpo)\" must stand on a frame from 89 to 108"},
      {"mc_giraffa_s9_574", "fine", 176,
       "label \"fine\" must stand on frame 175 (the exit frame), not on frame 176"},
  });
}

}  // namespace
}  // namespace selvora
