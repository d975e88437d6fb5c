// The finales' runs start where their resting frames hand over to them, and the phone ending
// starts past the tablet's; the gallery's snake and mole hiss and squeak on their own frames.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(FinaleContent, ALabelMovedAwayFromItsFramesIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_finale_sf1_608", "scoia_scuote2a", 100, ""},
      {"mc_finale_sf1_608", "scoia_scuote2a", 88,
       "symbol mc_finale_sf1_608: label \"scoia_scuote2a\" must stand on a frame from 89 to 153 "
       "(the run from frame 88 that must reach frame 153), not on frame 88"},
      {"mc_finale_sf2_645", "scoia_sale", 302,
       "label \"scoia_sale\" must stand on a frame from 296 to 301"},
      {"mc_finale_sf3_647", "salita_finale_iphone3", 420,
       "label \"salita_finale_iphone3\" must stand on a frame from 430 to 456"},
      {"mc_finale_sf1_608", "scoia_scuote1a", 21,
       "label \"scoia_scuote1a\" must stand on a frame from 22 to 88"},
      {"SERPE_finale_v2_646", "serpe_lingua", 30,
       "label \"serpe_lingua\" must stand on a frame from 2 to 29"},
      {"talpa_finale_630", "tap", 8, "label \"tap\" must stand on a frame from 2 to 7"},
  });
}

}  // namespace
}  // namespace selvora
