#pragma once

#include <span>
#include <string>

#include "tree/tree_scene.hpp"

namespace selvora {

/// How a scene pair names its scene's deactivated frame: by frame number 50 or by the label
/// "selvora_disattivata" on that frame (the same frame either way).
enum class DeactivatedBy { number, label };

/// Where a story scene leaves the common frame template. Frames count within the scene.
struct Departures {
  bool rests_on_frame_1 = false;  ///< the scene clip stands on frame 1; no move to frame 2
  int tablet_home_screen = 44;
  int phone_return = 62;        ///< label "start_home_iphone_<clip>"; frame rate, silence, sound
  int phone_pair_removal = 62;  ///< where the phone road removes the focus pair
  int phone_home_screen = 98;
  /// The end frame lies before the exit frame, past the last disarming ("01_KOALA").
  bool parks_before_exit = false;
};

/// One story scene of the main timeline: an animal scene or a finale.
struct StoryScene {
  const char* scene;       ///< scene name on the main timeline
  const char* clip;        ///< instance name of its scene clip
  const char* clip_class;  ///< the scene clip's class
  int end_frame;           ///< frame of the scene clip at which the back-home button parks it
  const char* focus_pair;  ///< the scene pair's name; empty for none (the finales)
  DeactivatedBy deactivated_by;
  Departures departures;

  std::string tablet_return_label() const { return std::string("start_home_") + clip; }
  std::string phone_return_label() const { return std::string("start_home_iphone_") + clip; }
  bool has_focus_pair() const { return focus_pair[0] != '\0'; }
  /// An animal scene; the finales, which have no focus pair, are parked on their frame 1.
  bool animal() const { return has_focus_pair(); }
};

inline constexpr int kClipFrame = 2;
inline constexpr int kStartFrame = 1;
inline constexpr int kTabletReturnFrame = 10;
inline constexpr int kDeactivatedFrame = 50;
inline constexpr const char* kDeactivatedLabel = "selvora_disattivata";
inline constexpr const char* kHomeSound = "APPSELVORA_pulsantehome";

/// The story scenes, in the order they stand on the main timeline.
std::span<const StoryScene> story_scenes();
/// The row of scene `scene`, or nullptr for a scene that is no story scene.
const StoryScene* story_scene_named(const std::string& scene);
/// The row whose scene clip is of class `clip_class`, or nullptr.
const StoryScene* story_scene_with_class(const std::string& clip_class);

/// The tree scene's frames of the same kind (its start frame is the tree's own, which publishes
/// the same labels).
struct TreeSceneFrames {
  static constexpr const char* scene = kTreeScene;
  static constexpr const char* focus_pair = kTreeFocusPair;
  static constexpr const char* tablet_return_label = kTreeTabletReturn;
  static constexpr const char* phone_return_label = kTreePhoneReturn;
  static constexpr Departures departures{};
};

}  // namespace selvora
