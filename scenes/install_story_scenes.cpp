/*
 * Adds StorySceneFrames, with its needs declaration, to the book's main parts.
 */
#include "core/book.hpp"
#include "scenes/story_scene_frames.hpp"

namespace selvora {

void install_story_scenes(BookParts& book) {
  book.add_main_part<StorySceneFrames>(&StorySceneFrames::declare);
}

}  // namespace selvora
