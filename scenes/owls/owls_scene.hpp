#pragma once

#include <array>
#include <string>

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "10_CIVETTE" (`mc_civette_s10_598`): three sleeping owls, woken one by one in any order; once
/// the owl woken third has finished waking, a touch on any awake owl moves all three on. Two
/// walks take them to new places; after the third waking a touch makes them leave.
class OwlsScene : public SceneClip {
 public:
  explicit OwlsScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void start_sleeping();
  void sleeping_rest(int phase);
  void wake(int phase, int owl);
  void count_check(int phase);
  void end_of_waking_check(int phase);
  void awake_rest(int phase);
  void touch_awake(int phase);

  std::array<int, 3> woken_{};             ///< count_cive, count2_cive, count3_cive
  std::array<std::string, 3> last_woken_;  ///< civetta_end, civetta_end2, civetta_end3
  CrownPair crown_{"scuoti_selvora_livello10", "check_fine_anim_selvora10"};
};

}  // namespace selvora
