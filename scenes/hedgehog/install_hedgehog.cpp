#include "core/book.hpp"
#include "scenes/hedgehog/hedgehog_scene.hpp"

namespace selvora {

void install_hedgehog(BookParts& book) {
  book.behaviours.add<HedgehogScene>("mc_riccio_s6_375", &HedgehogScene::declare);
  book.behaviours.add<FallingHedgehog>("riccio_mc2_376", &FallingHedgehog::declare);
  book.behaviours.add<HedgehogAttempt>("hedgehog_pose_lying");
  book.behaviours.add<HedgehogAttempt>("hedgehog_pose_stuck", &HedgehogAttempt::declare_stuck);
}

}  // namespace selvora
