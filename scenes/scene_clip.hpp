#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/input.hpp"
#include "runtime/sound_player.hpp"
#include "scenes/scene_table.hpp"

namespace selvora {

class Clip;
class Needs;
class Stage;

inline constexpr const char* kCrownStandby = "selvora_standby";
inline constexpr const char* kCrownStandbyClass = "SELVORA_19";
/// The crown's label that ends a shake: passing it arms the crown handler again.
inline constexpr const char* kCrownShakeEnd = "fine_anim_selvora";

/// One pair of crown handler and per-frame check on the crown standby `selvora_standby`.
struct CrownPair {
  std::string handler;              ///< e.g. "scuoti_selvora_livello20"
  std::string check;                ///< e.g. "check_fine_anim_selvora20"
  Kind kind = Kind::touch_begin;    ///< touch begin in most scenes, click in some
  std::function<void()> also = {};  ///< other children's reaction to the same touch
};

/// What a scene clip's scripts count on in its content, declared once per clip class so that
/// the content check names a scene whose frames, labels and instances do not fit each other.
class SceneNeeds {
 public:
  /// The clip class `cls` of a story scene, with its exit frame `exit` and, unless `has_crown`
  /// is false, the crown standby. The class must have a row in the story-scene table.
  SceneNeeds(Needs& needs, std::string cls, int exit, bool has_crown = true);
  /// The same for the scene clip of `table`, with what the table counts on: each stage's pose on
  /// its resting frame and its run from there to the frame it reaches, each sound on its frame,
  /// the disarming frame.
  SceneNeeds(Needs& needs, const SceneTable& table, bool has_crown = true);

  /// Stages that follow one another: each one's pose stands on its resting frame, and its run,
  /// played from its label while the clip rests there, reaches the frame the stage names, or
  /// else the next stage's resting frame, and the last one `last_reaches`.
  SceneNeeds& stages(std::span<const SceneStage> stages, int last_reaches);
  /// A child that the scripts name: a pose clip, a prop.
  SceneNeeds& instance(const std::string& name);
  /// A child that the script of `frame` attaches a handler to, or moves: it stands on that frame.
  SceneNeeds& pose(const std::string& name, int frame);
  /// A child `name` inside the pose clip `pose`, which a script moves.
  SceneNeeds& inner(const std::string& pose, const std::string& name);
  /// A run that a handler plays from `label` while the clip rests on frame `resting`: the label
  /// stands after that frame and no later than `reaches`, the frame whose script the run must
  /// reach (the next resting frame, the disarming frame it passes, or the frame that ends it).
  SceneNeeds& run(const std::string& label, int resting, int reaches);
  /// A label that a script moves to, expecting the script of `frame` (a `role` such as "resting
  /// frame") to run there.
  SceneNeeds& label_on(const std::string& label, int frame, const std::string& role);
  /// A frame that a script stands on.
  SceneNeeds& frame(int frame);
  /// A sound that a script plays.
  SceneNeeds& sound(const std::string& asset);

 private:
  Needs& needs_;
  std::string cls_;
};

/// What every animal scene clip shares: resting frames, touch handlers on pose clips, the
/// crown standby loop, disarming, sounds on frames and the exit frame. An animal's clip class
/// derives from it and states only its own frames, targets, counters and sounds.
class SceneClip : public Behaviour {
 public:
  explicit SceneClip(Clip& self) : Behaviour(self) {}

 protected:
  Stage& stage() const;

  /// Scripts the frames of `table`: each stage's resting frame stops the clip and calls `arm`
  /// with the stage; each sound plays on its frame; the disarming frame disarms `crowns`; the
  /// exit frame leaves. Rows on one frame run in that order.
  void script_table(const SceneTable& table, std::function<void(const SceneStage&)> arm,
                    std::vector<const CrownPair*> crowns);
  /// The stage's own touch: its handler on its pose, for `kind`, playing its run.
  void attach_stage(const SceneStage& stage, Kind kind = Kind::touch_begin);

  /// A resting frame: the clip stops, then `arm` attaches this stage's handlers.
  void resting_frame(int frame, std::function<void()> arm);
  /// A frame of a leaving run that disarms the crown pairs given.
  void disarming_frame(int frame, std::vector<const CrownPair*> pairs);
  /// The exit frame: the clip stops and the main timeline plays, from its frame 1, the scene
  /// where the story says this scene's end leads (the tree, or a bird scene after the kangaroo).
  void exit_frame(int frame);

  /// Attaches handler `name` for `kind` to the child `pose`; a missing child is skipped.
  void attach(const std::string& pose, Kind kind, const std::string& name,
              std::function<void()> fn);
  void detach(const std::string& pose, Kind kind, const std::string& name);
  /// Attaches handler `name`, which detaches itself as it fires and plays the scene clip from
  /// `label`: a touch that starts the next run once.
  void attach_once(const std::string& pose, Kind kind, const std::string& name, std::string label);
  /// A handler that plays the scene clip from `label`: the next run.
  std::function<void()> play_from(std::string label);
  /// Touch-point input mode, in which touch begin and tap fire.
  void touch_point_mode();

  /// Arms the crown standby loop with `pair` (kept by the scene for its whole life).
  void arm_crown(const CrownPair& pair);
  /// Detaches the pair's crown handler and its per-frame check; a shake playing plays out.
  void disarm_crown(const CrownPair& pair);
  /// Attaches the pair's per-frame check, which arms the crown handler again once the crown's
  /// shake has passed its end label.
  void watch_crown(const CrownPair& pair);
  /// Shakes the crown from its frame 2, also while it shakes already, and watches it.
  void shake_crown(const CrownPair& pair);

  /// What the exit frame does: stops the clip and leaves the story scene for where its end leads.
  void leave();

 private:
  void crown_touched(const CrownPair& pair);
  void check_crown_shake(const CrownPair& pair);
};

}  // namespace selvora
