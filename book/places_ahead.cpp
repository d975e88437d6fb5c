#include "book/places_ahead.hpp"

#include <algorithm>
#include <string_view>

#include "core/root_state.hpp"
#include "runtime/stage.hpp"
#include "tree/story_table.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

// Scenes of the main timeline.
constexpr const char* kHomeScene = "Copertina";
constexpr const char* kMoreApps = "MOREAPPS";
constexpr const char* kCredits = "CREDITS";
constexpr const char* kAutomaticScene = "Selvora_Automatica";

// Where the end of story scene `scene` leads, when the counter stands at `count`.
std::string end_of(const std::string& scene, int count, const std::string& home) {
  const std::string_view end = story_scene_end(scene, count);
  if (end == kHome) return home;
  return end == kTree ? kTreeScene : std::string(end);
}

}  // namespace

std::vector<std::string> places_ahead(Stage& stage) {
  const RootState& root = root_state(stage);
  const std::string scene = stage.main().current_scene();
  // Where the web pages come back to, on the layout in use: it plays on to the home screen.
  const std::string& home = root.label_exit_schermata_iniziale;
  std::vector<std::string> places;
  if (scene == kHomeScene) {
    places = {kTreeScene, kMoreApps, kCredits};
  } else if (scene == kMoreApps || scene == kCredits) {
    places = {home, kTreeScene};  // back home, where play starts
  } else if (scene == kTreeScene || scene == kAutomaticScene) {
    if (const StoryStep* step = story_step(root.count_scossa)) places.push_back(scene_of(*step));
    places.push_back(scene == kTreeScene ? kAutomaticScene : kTreeScene);
  } else {
    places = {end_of(scene, root.count_scossa, home)};
  }
  const bool going_home = root.flag_doppio_click == 2 || root.flag_doppio_click2 == 2;
  if (going_home && scene != kHomeScene &&
      std::find(places.begin(), places.end(), home) == places.end())
    places.push_back(home);
  return places;
}

}  // namespace selvora
