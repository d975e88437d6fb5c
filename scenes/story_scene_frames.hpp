#pragma once

#include <string>

#include "core/main_timeline.hpp"

namespace selvora {

class Needs;
struct Departures;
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

/// What the frames of story scene `row` name in the content: its scene and labels, its clip
/// and end frame, its back-home buttons.
void declare_story_scene(Needs& needs, const StoryScene& row);
/// The back-home buttons stand on every frame of `scene` that the home roads of `d` reach.
void declare_back_home_buttons(Needs& needs, const std::string& scene, const Departures& d);

/// Leaves the story scene shown for frame 1 of the scene where the story says its end leads,
/// which plays: the scene's focus pair is removed first, so that it acts only while its own
/// scene is shown.
void leave_story_scene(Stage& stage);

}  // namespace selvora
