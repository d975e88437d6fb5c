/*
 * Turns a scene's frames, poses and labels into requirements on Needs, and scripts scenes at run
 * time through frame callbacks. A resting frame stops the clip and attaches handlers to its
 * children; a handler then plays a labelled run towards the next rest, until the exit frame leaves
 * the scene. The crown goes round a cycle of its own: armed, touched, watched until its shake
 * ends, armed again. Handlers are removed by kind and name, so these must match the ones they were
 * attached with.
 */
#include "scenes/scene_clip.hpp"

#include <algorithm>
#include <map>

#include "runtime/assert.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "scenes/story_scene_frames.hpp"
#include "scenes/story_scene_table.hpp"

namespace selvora {

SceneNeeds::SceneNeeds(Needs& needs, std::string cls, int exit, bool has_crown)
    : needs_(needs), cls_(std::move(cls)) {
  needs_.scripted(cls_, exit, "exit frame");
  // The check copies the class name because it may run after this object is gone. A missing symbol
  // yields no message here.
  needs_.check([cls = cls_](const Library& library) {
    std::vector<std::string> out;
    const Symbol* scene = library.symbol(cls);
    if (scene && !story_scene_with_class(cls))
      out.push_back(scene->file + ": symbol " + cls +
                    ": a scene clip with no row in the story-scene table");
    return out;
  });
  if (!has_crown) return;
  needs_.instance(cls_, kCrownStandby);
  needs_.label(kCrownStandbyClass, kCrownShakeEnd);
}

SceneNeeds::SceneNeeds(Needs& needs, const SceneTable& table, bool has_crown)
    : SceneNeeds(needs, table.cls, table.exit, has_crown) {
  if (table.disarming) needs_.scripted(cls_, table.disarming, "disarming frame");
  stages(table.stages, table.disarming ? table.disarming : table.exit);
  for (const SceneStage& s : table.stages) {
    if (!s.sound) continue;
    needs_.scripted(cls_, s.reaches, "frame of a sound");
    sound(s.sound);
  }
  for (const SceneSound& s : table.sounds) {
    needs_.scripted(cls_, s.frame, "frame of a sound");
    sound(s.asset);
  }
}

SceneNeeds& SceneNeeds::stages(std::span<const SceneStage> stages, int last_reaches) {
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const SceneStage& s = stages[i];
    // Rests 20, 63 and 105 with last_reaches 163 require runs that cover 20 to 63, 63 to 105 and
    // 105 to 163, unless a row gives its own reaches.
    const int next = i + 1 < stages.size() ? stages[i + 1].rest : last_reaches;
    pose(s.pose, s.rest).run(s.run, s.rest, s.reaches ? s.reaches : next);
  }
  return *this;
}

SceneNeeds& SceneNeeds::instance(const std::string& name) {
  needs_.instance(cls_, name);
  return *this;
}

SceneNeeds& SceneNeeds::pose(const std::string& name, int frame) {
  needs_.instance_on(cls_, name, frame, frame,
                     "the script of frame " + std::to_string(frame) + " reaches it");
  return *this;
}

SceneNeeds& SceneNeeds::inner(const std::string& pose, const std::string& name) {
  needs_.instance(cls_, pose);
  needs_.check([cls = cls_, pose, name](const Library& library) {
    std::vector<std::string> out;
    const Symbol* scene = library.symbol(cls);
    if (!scene) return out;
    for (const Placement& p : scene->children) {
      // Several children may bear the pose's name, and each is examined; one whose symbol cannot
      // be found is passed over.
      const Symbol* s = p.name == pose ? library.symbol(p.symbol) : nullptr;
      if (!s || std::any_of(s->children.begin(), s->children.end(),
                            [&](const Placement& c) { return c.name == name; }))
        continue;
      out.push_back(s->file + ": symbol " + s->name + ": missing instance " + name + " (inside " +
                    pose + " of " + cls + ")");
    }
    return out;
  });
  return *this;
}

SceneNeeds& SceneNeeds::run(const std::string& label, int resting, int reaches) {
  // The label may lie from one past the rest up to the frame to reach: resting 209 and reaches 215
  // accept 210 to 215. On 209 itself the jump would land on the frame whose script stops the clip.
  needs_.label_within(cls_, label, resting + 1, reaches, "",
                      "the run from frame " + std::to_string(resting) + " that must reach frame " +
                          std::to_string(reaches));
  needs_.scripted(cls_, resting, "frame a run starts from");
  needs_.scripted(cls_, reaches, "frame a run reaches");
  return *this;
}

SceneNeeds& SceneNeeds::label_on(const std::string& label, int frame, const std::string& role) {
  needs_.label_within(cls_, label, frame, frame, "", "the " + role);
  needs_.scripted(cls_, frame, role);
  return *this;
}

SceneNeeds& SceneNeeds::frame(int frame) {
  needs_.scripted(cls_, frame, "scripted frame");
  return *this;
}

SceneNeeds& SceneNeeds::sound(const std::string& asset) {
  needs_.sound(asset);
  return *this;
}

Stage& SceneClip::stage() const {
  return self().stage();
}

// Actions are gathered by frame first, so those that share a frame run in one callback in the
// order added here: rests, stage sounds, table sounds, disarming, leaving. The callbacks point at
// the table's rows and the crown pairs, so both must outlive the clip.
void SceneClip::script_table(const SceneTable& table, std::function<void(const SceneStage&)> arm,
                             std::vector<const CrownPair*> crowns) {
  // A table lists its stages in the order they play, all before its disarming and exit frames.
  for (std::size_t i = 1; i < table.stages.size(); ++i)
    SELVORA_ASSERT(table.stages[i - 1].rest < table.stages[i].rest);
  SELVORA_ASSERT(table.stages.empty() || table.stages.back().rest < table.exit);
  SELVORA_ASSERT(!table.disarming || table.disarming < table.exit);
  std::map<int, std::vector<std::function<void()>>> frames;
  for (const SceneStage& s : table.stages)
    frames[s.rest].push_back([this, &s, arm] {
      self().stop();
      arm(s);
    });
  for (const SceneStage& s : table.stages) {
    // A stage's sound plays on the frame its row reaches; without one it would be filed under
    // frame 0.
    SELVORA_ASSERT(!s.sound || s.reaches);
    if (s.sound) frames[s.reaches].push_back([this, asset = s.sound] { play_sound(asset); });
  }
  for (const SceneSound& s : table.sounds)
    frames[s.frame].push_back([this, asset = s.asset] { play_sound(asset); });
  if (table.disarming)
    frames[table.disarming].push_back([this, crowns = std::move(crowns)] {
      for (const CrownPair* p : crowns) disarm_crown(*p);
    });
  frames[table.exit].push_back([this] { leave(); });
  for (auto& [frame, run] : frames)
    on_frame(frame, [run = std::move(run)] {
      for (const auto& fn : run) fn();
    });
}

// The handler stays attached after it fires, so a further touch plays the run again from its
// label; attach_once is for a touch that may count once.
void SceneClip::attach_stage(const SceneStage& s, Kind kind) {
  attach(s.pose, kind, s.touch, play_from(s.run));
}

void SceneClip::resting_frame(int frame, std::function<void()> arm) {
  on_frame(frame, [this, arm = std::move(arm)] {
    self().stop();
    arm();
  });
}

void SceneClip::disarming_frame(int frame, std::vector<const CrownPair*> pairs) {
  on_frame(frame, [this, pairs = std::move(pairs)] {
    for (const CrownPair* p : pairs) disarm_crown(*p);
  });
}

void SceneClip::exit_frame(int frame) {
  on_frame(frame, [this] { leave(); });
}

void SceneClip::attach(const std::string& pose, Kind kind, const std::string& name,
                       std::function<void()> fn) {
  if (Clip* target = self().child(pose)) target->on(kind, name, [fn](const Event&) { fn(); });
}

void SceneClip::detach(const std::string& pose, Kind kind, const std::string& name) {
  if (Clip* target = self().child(pose)) target->off(kind, name);
}

void SceneClip::attach_once(const std::string& pose, Kind kind, const std::string& name,
                            std::string label) {
  attach(pose, kind, name, [this, pose, kind, name, label = std::move(label)] {
    detach(pose, kind, name);
    self().goto_and_play(label);
  });
}

std::function<void()> SceneClip::play_from(std::string label) {
  return [this, label = std::move(label)] { self().goto_and_play(label); };
}

void SceneClip::touch_point_mode() {
  stage().input().set_mode(InputMode::touch);
}

void SceneClip::arm_crown(const CrownPair& pair) {
  if (Clip* crown = self().child(kCrownStandby))
    crown->on(pair.kind, pair.handler, [this, &pair](const Event&) { crown_touched(pair); });
}

void SceneClip::disarm_crown(const CrownPair& pair) {
  if (Clip* crown = self().child(kCrownStandby)) {
    // During a shake the touch handler is already off, but the check would attach it again at the
    // end, so both must go.
    crown->off(pair.kind, pair.handler);
    crown->off(Kind::check, pair.check);
  }
}

void SceneClip::watch_crown(const CrownPair& pair) {
  if (Clip* crown = self().child(kCrownStandby))
    crown->on(Kind::check, pair.check, [this, &pair](const Event&) { check_crown_shake(pair); });
}

// Starts a shake without a touch, so pair.also is not called; the watch is set first so that the
// shake's end is noticed.
void SceneClip::shake_crown(const CrownPair& pair) {
  watch_crown(pair);
  if (Clip* crown = self().child(kCrownStandby)) crown->goto_and_play(2);
}

// One touch plays one shake: the handler steps aside until the shake has passed its end label.
void SceneClip::crown_touched(const CrownPair& pair) {
  if (pair.also) pair.also();
  Clip* crown = self().child(kCrownStandby);
  if (!crown) return;
  // The watch is what arms the touch again; without it the crown would answer one touch and then
  // no more.
  watch_crown(pair);
  crown->off(pair.kind, pair.handler);
  crown->play();
}

void SceneClip::check_crown_shake(const CrownPair& pair) {
  Clip* crown = self().child(kCrownStandby);
  if (!crown || crown->current_label() != kCrownShakeEnd) return;
  // Left on, the check would arm the crown anew each time it ran while the end label was current.
  crown->off(Kind::check, pair.check);
  arm_crown(pair);
}

void SceneClip::leave() {
  // Holds the clip on its exit frame, so it does not play on into later frames while the scene is
  // being left.
  self().stop();
  leave_story_scene(stage());
}

}  // namespace selvora
