#pragma once

#include <optional>
#include <span>
#include <string>

namespace selvora {

/// One step of the story: what happens when an animal falls at story counter `count`.
struct StoryStep {
  int count;                 ///< count_scossa when the fall comes
  std::optional<int> store;  ///< VarLivello written and saved first, if any
  int next;                  ///< count_scossa after the step
  const char* falls;         ///< falling-animal clip played inside albero_c, or nullptr
  const char* scene;         ///< scene entered at its frame 1, or nullptr
  const char* ends_at;       ///< where the scene's end leads: kTree, kHome, or a bird scene
};

inline constexpr const char* kTree = "tree";  ///< frame 1 of "00_SELVORA", played
inline constexpr const char* kHome = "home";  ///< the home screen

/// The story in its three cycles, in order of the counter.
std::span<const StoryStep> story_table();
/// The row of `count`, or nullptr for a value the counter never takes.
const StoryStep* story_step(int count);
/// The scene that `step` enters: its own, or the one its falling animal hands over to.
std::string scene_of(const StoryStep& step);
/// Where the end of story scene `scene` leads (kTree, kHome or a bird scene) with the counter at
/// `count`: as the step that entered it and left the counter there says. A scene entered off the
/// story ends as on its first step, and one of no step (a bird scene) at the tree.
const char* story_scene_end(const std::string& scene, int count);

}  // namespace selvora
