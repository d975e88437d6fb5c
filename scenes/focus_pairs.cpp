/*
 * Ties music and the main timeline to the stage's loss and return of focus. start() plays the
 * asset and adds the two callbacks under name_; lost() notes the position and silences the sound,
 * and back() plays on from there. A scene pair instead parks the main timeline and returns it to
 * frame 1.
 */
#include "scenes/focus_pairs.hpp"

#include "runtime/stage.hpp"

namespace selvora {

MusicPair::MusicPair(Stage& stage, std::string name, std::string asset, Options options)
    : stage_(stage),
      name_(std::move(name)),
      asset_(std::move(asset)),
      options_(std::move(options)) {}

MusicPair::~MusicPair() {
  // The callbacks hold this, so they must go before the object does.
  remove();
}

void MusicPair::start(int loops, bool stopped) {
  channel_ = stage_.sound().play(asset_, 0, loops);
  if (stopped) stage_.sound().stop(channel_);
  noted_ = 0;
  stage_.focus().add(
      name_, [this] { lost(); }, [this] { back(); }, options_.owner);
}

void MusicPair::remove() {
  stage_.focus().remove(name_);
}

void MusicPair::lost() {
  if (channel_ == kNoChannel) {
    stage_.log("Eliminato Listener Lose focus " + name_);
    remove();
    return;
  }
  // Read before the stops below, since back() resumes from this position.
  noted_ = static_cast<int>(stage_.sound().position(channel_));
  stage_.sound().stop_all();
  stage_.sound().stop(channel_);
}

void MusicPair::back() {
  if (options_.gate && !options_.gate()) {
    if (!options_.gate_log.empty()) stage_.log(options_.gate_log);
    return;
  }
  channel_ = stage_.sound().play(asset_, noted_, options_.resume_loops);
}

void add_scene_pair(Stage& stage, const std::string& name, bool by_label,
                    std::function<void()> also_lost) {
  stage.focus().add(
      name,
      [&stage, by_label, also_lost] {
        if (by_label)
          stage.main().goto_and_stop("selvora_disattivata");
        else
          stage.main().goto_and_stop(50);
        if (also_lost) also_lost();
      },
      [&stage] { stage.main().goto_and_stop(1); });
}

void remove_focus_pair(Stage& stage, const std::string& name) {
  stage.focus().remove(name);
}

}  // namespace selvora
