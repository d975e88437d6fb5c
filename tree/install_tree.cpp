/*
 * Registers the tree's two main timeline parts with their needs, the check of the story's scenes
 * and the behaviours of the tree's clips.
 */
#include "core/book.hpp"
#include "tree/automatic_scene.hpp"
#include "tree/crown_standby.hpp"
#include "tree/falling_clips.hpp"
#include "tree/koala_waiting.hpp"
#include "tree/leaf_clips.hpp"
#include "tree/story_choice.hpp"
#include "tree/tree_clips.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

void install_tree(BookParts& book) {
  book.add_main_part<TreeScene>(&TreeScene::declare);
  book.add_main_part<AutomaticScene>(&AutomaticScene::declare);
  // Added directly to the needs, since this check is a free function and no part's own
  // declaration.
  book.main_needs.push_back(&declare_story_scenes);
  install_tree_clips(book.behaviours);
  install_falling_clips(book.behaviours);
  install_leaf_clips(book.behaviours);
  install_crown_standby(book.behaviours);
  install_koala_waiting(book.behaviours);
}

}  // namespace selvora
