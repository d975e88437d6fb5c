// The elephant's and the mouse's runs start where their rests hand over to them.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(ElephantMouseContent, ARunLabelOutsideItsRestIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_elefante_se_337", "ele_salto2", 142, ""},
      {"mc_elefante_se_337", "ele_salto1", 22,
       "symbol mc_elefante_se_337: label \"ele_salto1\" must stand on a frame from 23 to 74 (the "
       "run from frame 22 that must reach frame 74), not on frame 22"},
      {"mc_elefante_se_337", "topo_mangia4", 317,
       "label \"topo_mangia4\" must stand on a frame from 263 to 316"},
      {"mc_topo_s999_607", "topo_mangia3", 172,
       "label \"topo_mangia3\" must stand on a frame from 150 to 171"},
      {"ele_corpoB_fermo_274", "elefante_standby", 26,
       "label \"elefante_standby\" must stand on a frame from 2 to 25"},
  });
}

}  // namespace
}  // namespace selvora
