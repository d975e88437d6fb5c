#pragma once

#include <array>

#include "core/focus_pairs.hpp"
#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// The squirrels tapped in turn before the gallery stage.
inline constexpr int kFinaleSquirrels = 3;
/// One crown pair per resting frame: the three squirrels' and the gallery's.
inline constexpr int kFinaleStages = kFinaleSquirrels + 1;

/// What one finale clip holds: the three variants share their frames up to the closing tune and
/// differ only in these labels, in the frames of their endings and in the snake of their gallery.
struct FinaleVersion {
  const char* clip_class;
  std::array<const char*, kFinaleSquirrels> squirrel_labels;
  const char* climb_label;
  const char* phone_label;  ///< where the phone ending starts
  int ending_choice;
  int tablet_done;
  int phone_layout;      ///< the home picture's squirrels come to rest; first 960-pixel fix
  int phone_correction;  ///< the second 960-pixel fix
  int phone_done;
  const char* tune_pair;    ///< the music pair of the closing tune
  const char* snake_class;  ///< the class of the gallery's snake `serpe`
};

extern const FinaleVersion kFinale1, kFinale2, kFinale3;

/// "finale_SCOIATTOLO", "_v2", "_v3": three squirrels tapped in turn shake the tree, the
/// gallery of the story's animals answers taps, a fourth squirrel jumps once in place and at the
/// next touch climbs into the tree; the closing tune plays and the scene rises to the home
/// screen's picture, then the main timeline goes home. The fourth squirrel's jumps are counted in
/// `count_scoia` (`count_scoia2`, `count_scoia3`).
class FinaleScene : public SceneClip {
 public:
  FinaleScene(Clip& self, const FinaleVersion& version);
  static void declare(Needs& needs, const FinaleVersion& version);

 private:
  void arm_squirrel(int index);
  void squirrel_touched(int index);
  void arm_gallery();
  void last_squirrel_touched();
  void watch_jump();
  void end_crown_stages();
  void closing_tune();
  void ending_choice();
  void phone_home_picture();
  void short_screen_fix();

  const FinaleVersion& version_;
  std::array<CrownPair, kFinaleStages> crowns_;
  int count_scoia_ = 0;
  MusicPair tune_;
};

}  // namespace selvora
