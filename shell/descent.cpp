#include "shell/descent.hpp"

#include <functional>
#include <map>
#include <vector>

#include "core/stores.hpp"
#include "runtime/needs.hpp"
#include "shell/cover.hpp"
#include "shell/squirrels.hpp"

namespace selvora {

namespace {

// The phone descent restarts the clip of this name, the tablet's squirrels, when it is there.
constexpr const char* kRestartedSquirrels = "movieClip_15";

}  // namespace

StartOfPlay::StartOfPlay(MainTimeline& m) : m_(m) {
  for (const CoverLayout* l : kCoverLayouts) {
    // Two steps of the descent may share a frame; each frame holds one script.
    std::map<int, std::vector<std::function<void()>>> steps;
    steps[l->home_button_mark].push_back([this] { markHomeButtonEntry(); });
    steps[l->start_tune].push_back([this, l] { startTune(*l); });
    if (l->squirrels_restart) steps[l->squirrels_restart].push_back([this] { restartSquirrels(); });
    steps[l->to_tree].push_back([this, l] { toTheTree(*l); });
    for (auto& [frame, run] : steps)
      m.on_global_frame(frame, [run = std::move(run)] {
        for (const auto& step : run) step();
      });
  }
}

void StartOfPlay::needs(Needs& n) {
  n.scene(kTreeScene, kTreeFirstFrame);
  for (const CoverLayout* l : kCoverLayouts) {
    n.label("main", l->descent_label, "Copertina");
    n.instance("main", l->squirrels);
  }
  n.instance("main", kTitle);
  n.sound(kStartTune);
}

void StartOfPlay::arm(const CoverLayout& layout) {
  Clip& main = m_.clip();
  const auto tap = [this, &layout](const Event&) { start(layout); };
  if (Clip* title = main.child(kTitle)) title->on(Kind::click, layout.start_by_tap, tap);
  if (Clip* squirrels = main.child(layout.squirrels))
    squirrels->on(Kind::click, layout.start_by_tap, tap);
  m_.stage().handlers().on(Kind::swipe, layout.start_by_swipe, main.shared_from_this(),
                           [this, &layout](const Event& e) {
                             if (e.swipe_y == -1) start(layout);
                           });
}

void StartOfPlay::disarm(const CoverLayout& layout) {
  Clip& main = m_.clip();
  m_.stage().handlers().off(Kind::swipe, layout.start_by_swipe);
  if (Clip* title = main.child(kTitle)) title->off(Kind::click, layout.start_by_tap);
  if (Clip* squirrels = main.child(layout.squirrels))
    squirrels->off(Kind::click, layout.start_by_tap);
}

// discesa2 / discesa22, and swipe_start_game(_iphone) for an upward swipe.
void StartOfPlay::start(const CoverLayout& layout) {
  disarm(layout);
  sweepSquirrels(layout);
  m_.clip().goto_and_play(layout.descent_label);
}

void StartOfPlay::sweepSquirrels(const CoverLayout& layout) {
  Clip* squirrels = m_.clip().child(layout.squirrels);
  if (!squirrels) return;
  squirrels->stop();
  for (const char* name : kSquirrelNames) {
    Clip* squirrel = squirrels->child(name);
    if (squirrel && squirrel->current_frame() <= kLastSweepableFrame)
      squirrel->goto_and_play(kSweepLabel);
  }
}

// The tablet button plays its entry again in the first scene after every start of play.
void StartOfPlay::markHomeButtonEntry() {
  Store& store = m_.stage().stores().open(kStoreBottoneHome);
  store.set(kKeyBottoneHome, 0);
  store.save();
}

void StartOfPlay::startTune(const CoverLayout& layout) {
  cover().music(layout).tune.start();
}

void StartOfPlay::restartSquirrels() {
  if (Clip* squirrels = m_.clip().child(kRestartedSquirrels)) squirrels->goto_and_play(1);
}

// The wind is not stopped: it is the background of the game and plays on into the tree.
void StartOfPlay::toTheTree(const CoverLayout& layout) {
  m_.clip().goto_and_play(kTreeScene, 1);
  cover().music(layout).tune.remove();
}

Cover& StartOfPlay::cover() const {
  return *m_.part<Cover>();
}

}  // namespace selvora
