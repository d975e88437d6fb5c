#pragma once

#include <string>

#include "core/main_timeline.hpp"

namespace selvora {

class Needs;
struct StoryScene;

/// The main timeline's own frames of every story scene, on one template with the departures of
/// its table: the start frame, the two home-return roads and their home-screen frames; and the
/// tree scene's home-return roads and deactivated frame.
class StorySceneFrames : public MainPart {
 public:
  explicit StorySceneFrames(MainTimeline& m);
  /// What these frames name in the content.
  static void declare(Needs& needs);

 private:
  void add_scene(const StoryScene& row);
  void add_tree_scene();
  void start_frame(const StoryScene& row);
  void home_return(const std::string& focus_pair);
  void silence_for_home();
  void home_screen(const char* label);
  void tree_deactivated();

  MainTimeline& m_;
};

/// Leaves the story scene shown for frame 1 of scene `next`, which plays: the scene's focus
/// pair is removed first, so that it acts only while its own scene is shown.
void leave_story_scene(Stage& stage, const std::string& next);

}  // namespace selvora
