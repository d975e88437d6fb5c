#pragma once

namespace selvora {

class Needs;
class Stage;

/// Takes the story step of the present `count_scossa` (the story table; its first step for a
/// counter no step holds): writes its store value when `write_store`, advances the counter, and
/// plays the step's falling-animal clip inside `albero_c` or enters its scene.
void take_story_step(Stage& stage, bool write_store);

/// Every scene the story enters, directly or through a falling-animal clip, and every bird
/// scene after the kangaroo, must stand on the main timeline.
void declare_story_scenes(Needs& n);

}  // namespace selvora
