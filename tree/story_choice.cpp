// The fall of the next animal: the fall trigger and the story choice.

#include "tree/story_choice.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/focus_pairs.hpp"
#include "core/stores.hpp"
#include "runtime/needs.hpp"
#include "tree/story_table.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr double kChoiceDelayMs = 300;
constexpr double kFallFrameRate = 25;

}  // namespace

void take_story_step(Stage& stage, bool write_store) {
  RootState& root = root_state(stage);
  const StoryStep* step = story_step(root.count_scossa);
  if (!step) {
    // A counter that no step holds (a stored cycle start of 55 or more is kept as read) would
    // stop the story for good: it starts again with the first animal, whose step stores 0.
    stage.log("story: no step for count_scossa " + std::to_string(root.count_scossa) +
              ", the story starts again");
    step = &story_table().front();
  }
  if (write_store && step->store) {
    Store& store = stage.stores().open(kStoreLivello);
    store.set(kKeyLivello, *step->store);
    store.save();
  }
  root.count_scossa = step->next;
  if (!step->falls) {
    stage.main().goto_and_play(step->scene, 1);
    return;
  }
  Clip* clip = stage.main().find(std::string("albero_c.") + step->falls);
  if (clip)
    clip->play();
  else
    stage.log(std::string("story: no falling clip ") + step->falls);
}

// carica_livello_game: a swing or the third tap decided a fall; the choice follows shortly.
void TreeScene::carica_livello_game() {
  s_.swipeDistance = 0;
  s_.numTouchDone = 0;
  s_.flag_scuotimento_caduta_animale = 1;
  s_.no_scosso = 1;
  stage_.set_frame_rate(kFallFrameRate);
  timers_.idleTimer->stop();
  timers_.selvoraTimer->stop();
  timers_.selvoraTimer->set_handler(nullptr);
  timers_.direzioneTimer->set_handler(nullptr);
  stop_input();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  pending_choice_ = stage_.after(kChoiceDelayMs, owner(), [this] {
    pending_choice_.reset();
    // Whatever road left the tree scene meanwhile wins over the fall.
    if (m_.clip().current_scene() == kTreeScene) alberoScosso();
  });
}

// alberoScosso: the story choice.
void TreeScene::alberoScosso() {
  stage_.set_frame_rate(kFallFrameRate);
  stop_idle_timer();
  stage_.handlers().off(Kind::accel, kAccelHandler);
  stop_input();
  if (!s_.flag_scuotimento_caduta_animale) {
    // The set-up ran again while the choice was pending: the tree starts afresh instead.
    m_.clip().goto_and_play(kTreeScene, "restart_scuoti");
    return;
  }
  remove_focus_pair(stage_, kTreeFocusPair);
  take_story_step(stage_, true);
}

void declare_story_scenes(Needs& n) {
  n.check([](const Library& library) {
    std::vector<std::string> out;
    const Symbol* main = library.symbol("main");
    if (!main) return out;
    auto need = [&](const std::string& scene, int count) {
      if (!main->scene_named(scene))
        out.push_back(main->file + ": symbol main: missing scene \"" + scene +
                      "\", entered by the story at count_scossa " + std::to_string(count));
    };
    for (const StoryStep& step : story_table()) {
      const std::string scene = scene_of(step);
      if (scene.empty())
        out.push_back(std::string("story: no falling-animal clip ") + step.falls);
      else
        need(scene, step.count);
      if (std::string_view(step.ends_at) != kTree && std::string_view(step.ends_at) != kHome)
        need(step.ends_at, step.count);
    }
    return out;
  });
}

}  // namespace selvora
