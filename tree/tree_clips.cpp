/*
 * Ties four clip classes to the resting behaviour, each with a callback that names the frames and
 * child instances the class must have.
 */
#include "tree/tree_clips.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/resting_clip.hpp"
#include "tree/falling_clips.hpp"

namespace selvora {

namespace {

constexpr const char* kTreeContainerClass = "albero_selvora_c";
constexpr const char* kTrunkClass = "tronco_selvora";
constexpr const char* kCrownClass = "chioma_selvora";
constexpr const char* kCrownPartClass = "chioma_muove_selvora";

}  // namespace

void install_tree_clips(Behaviours& behaviours) {
  behaviours.add<RestingClip>(kTreeContainerClass, [](Needs& n) {
    n.frame(kTreeContainerClass, 2);  // the continuous-shake fall shows it
    n.instance(kTreeContainerClass, "alberoTest");
    n.instance(kTreeContainerClass, "alberoTestSelvora");
    // The list comes from falling_clips(), so a clip added there is required here too.
    for (const FallingClip& clip : falling_clips()) n.instance(kTreeContainerClass, clip.instance);
    n.instance(kTrunkClass, "TRONCO");
    // TreeScene::crown_part() looks the part up by this instance name, so the two must change
    // together.
    n.instance(kCrownClass, "selvoraMuove");
  });
  behaviours.add<RestingClip>(kCrownPartClass, [](Needs& n) {
    n.frame(kCrownPartClass, 2);  // its rustle starts there
  });
  // Copying the pointer into the callback is enough even if it runs after the loop, since it
  // points to a string literal.
  for (const char* band : {"foglie_vento_sx", "foglie_vento_dx"})
    behaviours.add<RestingClip>(band, [band](Needs& n) { n.frame(band, 2); });
}

}  // namespace selvora
