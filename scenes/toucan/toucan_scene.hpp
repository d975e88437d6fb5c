#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "08_TUCANO" (`mc_tucano_s8_415`): six stages of one touch each. Three touches bring the
/// toucan an apple, an orange and a pear, the fourth sets it juggling, a touch on the juggling
/// waits for the pass under way to end before the toucan eats, and the last one flies it away.
/// Each of the first four stages arms a crown pair of its own; the fourth stays armed until the
/// toucan has flown.
class ToucanScene : public SceneClip {
 public:
  explicit ToucanScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void arm_stage(int stage);
  std::function<void()> touch_at(int stage);
  void TUCANO_mangia();
  void TUCANO_CheckLoop();

  CrownPair crowns_[4] = {
      {"scuoti_selvora_livello8", "check_fine_anim_selvora8"},
      {"scuoti_selvora_livello8_1", "check_fine_anim_selvora8_1"},
      {"scuoti_selvora_livello8_2", "check_fine_anim_selvora8_2"},
      {"scuoti_selvora_livello8_3", "check_fine_anim_selvora8_3"},
  };
};

/// `tucano_giocoliere`, the juggling toucan `TucaGiocola`: the start of the juggling, then one
/// pass of the loop after another, each ending on its label "Tuca_FineLoop".
class ToucanJuggling : public Behaviour {
 public:
  explicit ToucanJuggling(Clip& self);
  static void declare(Needs& needs);
};

/// `tucano_giocola_A_432`: the toss that starts the juggling, with its two sounds.
class ToucanJugglingStart : public Behaviour {
 public:
  explicit ToucanJugglingStart(Clip& self);
  static void declare(Needs& needs);
};

}  // namespace selvora
