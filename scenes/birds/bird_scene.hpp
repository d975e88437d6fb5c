#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;
struct Flock;

/// A bird scene ("07_CORVI", "07_UCCELLINI", "07_AQUILE"): six birds sit in the crown, each
/// touch sends one bird away with its leaf, and the sixth starts the scene's leaving run. The
/// crown does not answer touches here.
class BirdScene : public SceneClip {
 public:
  BirdScene(Clip& self, const Flock& flock);
  static void declare(Needs& needs, const Flock& flock);

 private:
  void arm_birds();
  /// The handler of bird `n` (`CORVI_corvo1_uscita`, `papera_papera1_uscita` ...).
  void bird_touched(int n);
  /// `conteggio_corvi`, `conteggio_papera`, `conteggio_aquila`.
  void conteggio();
  void start_leaf(int n);

  const Flock& flock_;
  int departed_ = 0;  ///< `count_corvi`, `count_papera`, `count_aquila`
};

}  // namespace selvora
