#pragma once

#include <span>
#include <string_view>

namespace selvora {

class Behaviours;

/// An animal that falls out of the crown: its clip inside the tree container `albero_c` and
/// the scene it hands over to.
struct FallingClip {
  const char* instance;
  const char* cls;
  const char* (*scene)(int count_scossa);  ///< chosen by the counter the story step left
};

/// The fourteen falling-animal clips.
std::span<const FallingClip> falling_clips();
/// The falling-animal clip of instance name `instance`, or nullptr.
const FallingClip* falling_clip(std::string_view instance);

/// Binds each falling-animal clip class: it rests on frame 1; played, its frame 2 stops and
/// moves the main timeline to frame 1 of its scene.
void install_falling_clips(Behaviours& behaviours);

}  // namespace selvora
