#include "core/book.hpp"
#include "runtime/resting_clip.hpp"
#include "scenes/hedgehog/hedgehog_scene.hpp"

namespace selvora {

void install_hedgehog(BookParts& book) {
  book.behaviours.add<HedgehogScene>("mc_riccio_s6_375", &HedgehogScene::declare);
  book.behaviours.add<FallingHedgehog>("riccio_mc2_376", &FallingHedgehog::declare);
  // Each hedgehog that tries to come free rests on frame 1, breathing in a loop of its own;
  // played, it shows one attempt and comes back to rest as its timeline wraps.
  book.behaviours.add<RestingClip>("hedgehog_pose_lying");
  book.behaviours.add<RestingClip>("hedgehog_pose_stuck", &declare_hedgehog_attempt);
}

}  // namespace selvora
