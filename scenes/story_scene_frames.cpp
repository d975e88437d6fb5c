/*
 * Scripts the main timeline's frames for the story scenes and the tree. The constructor registers
 * the handlers; a story scene's start frame then publishes its return labels, end frame and clip
 * name in the root state and puts up the focus pair. A home road begins on a return frame, which
 * silences the app, and ends on a later frame that jumps to the home scene. A scene that plays to
 * its end takes neither road and removes its pair in leave_story_scene. The declaring functions
 * walk the same table as the handlers.
 */
#include "scenes/story_scene_frames.hpp"

#include <string_view>

#include "core/focus_pairs.hpp"
#include "runtime/assert.hpp"
#include "runtime/needs.hpp"
#include "scenes/story_scene_table.hpp"
#include "shell/back_home.hpp"
#include "tree/story_table.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr const char* kHomeScene = "Copertina";
constexpr const char* kHomeTablet = "schermata_iniziale";
constexpr const char* kHomePhone = "schermata_iniziale_iphone";
constexpr double kHomeFrameRate = 25;

}  // namespace

StorySceneFrames::StorySceneFrames(MainTimeline& m) : m_(m) {
  for (const StoryScene& row : story_scenes()) add_scene(row);
  add_tree_scene();
}

// With the default departures the tablet's road runs from frame 10 to 44 and the phone's from 62
// to 98; the elephant's run from 10 to 43 and from 61 to 97.
void StorySceneFrames::add_scene(const StoryScene& row) {
  const Departures& d = row.departures;
  const std::string pair = row.focus_pair;
  // The handler keeps a reference to the row, so the rows must last as long as the timeline; the
  // table's constants do.
  m_.on_scene_frame(row.scene, kStartFrame, [this, &row] { start_frame(row); });
  m_.on_scene_frame(row.scene, kTabletReturnFrame, [this, pair] { home_return(pair); });
  m_.on_scene_frame(row.scene, d.tablet_home_screen, [this] { home_screen(kHomeTablet); });
  // When both steps share a frame, one handler does them, pair first. The elephant's differ:
  // silence on 61, pair removal on 62.
  if (d.phone_return == d.phone_pair_removal) {
    m_.on_scene_frame(row.scene, d.phone_return, [this, pair] { home_return(pair); });
  } else {
    m_.on_scene_frame(row.scene, d.phone_return, [this] { silence_for_home(); });
    m_.on_scene_frame(row.scene, d.phone_pair_removal,
                      [this, pair] { remove_focus_pair(m_.stage(), pair); });
  }
  m_.on_scene_frame(row.scene, d.phone_home_screen, [this] { home_screen(kHomePhone); });
}

void StorySceneFrames::add_tree_scene() {
  using T = TreeSceneFrames;
  const Departures& d = T::departures;
  m_.on_scene_frame(T::scene, kTabletReturnFrame, [this] { home_return(T::focus_pair); });
  m_.on_scene_frame(T::scene, d.tablet_home_screen, [this] { home_screen(kHomeTablet); });
  m_.on_scene_frame(T::scene, kDeactivatedFrame, [this] { tree_deactivated(); });
  m_.on_scene_frame(T::scene, d.phone_return, [this] { home_return(T::focus_pair); });
  m_.on_scene_frame(T::scene, d.phone_home_screen, [this] { home_screen(kHomePhone); });
}

void StorySceneFrames::start_frame(const StoryScene& row) {
  Stage& stage = m_.stage();
  RootState& root = m_.root();
  // A pair put up here comes down again on either home road or in leave_story_scene; a new way out
  // of a scene has to remove it too.
  if (row.has_focus_pair())
    add_scene_pair(stage, row.focus_pair, row.deactivated_by == DeactivatedBy::label);
  // For clip "s1" these are "start_home_s1" and "start_home_iphone_s1".
  root.label_prefix = row.tablet_return_label();
  root.label_prefix_iphone = row.phone_return_label();
  m_.clip().stop();
  root.frame_end_livello_game = row.end_frame;
  root.movieclip_livello = row.clip;
  place_back_home_buttons(stage, kBackHomeTablet, kBackHomePhone);
  // The move to frame 2 comes last, once the root state and the buttons are set; the elephant and
  // "07_CORVI" stay on frame 1.
  if (!row.departures.rests_on_frame_1) m_.clip().goto_and_stop(kClipFrame);
}

void StorySceneFrames::home_return(const std::string& focus_pair) {
  // The finales have an empty pair name, so for them only the sound and the frame rate change.
  if (!focus_pair.empty()) remove_focus_pair(m_.stage(), focus_pair);
  silence_for_home();
}

void StorySceneFrames::silence_for_home() {
  Stage& stage = m_.stage();
  stage.set_frame_rate(kHomeFrameRate);
  // The order matters: stopping all sounds after the play call would cut off the home sound as
  // well.
  stage.sound().stop_all();
  stage.sound().play(kHomeSound, 0, 0);
}

void StorySceneFrames::home_screen(const char* label) {
  m_.clip().stop();
  m_.clip().goto_and_stop(kHomeScene, label);
}

// While the app is without focus the tree waits here; the home roads start from the tree's
// labels, and the phone button is put out of the way of the layout it does not serve.
void StorySceneFrames::tree_deactivated() {
  RootState& root = m_.root();
  root.label_prefix = TreeSceneFrames::tablet_return_label;
  root.label_prefix_iphone = TreeSceneFrames::phone_return_label;
  m_.clip().stop();
  Clip* phone = m_.clip().child(kBackHomePhone);
  Clip* tablet = m_.clip().child(kBackHomeTablet);
  // This position holds unless only the tablet flag is set, which replaces it below. With neither
  // flag set, the visibility of both buttons stays as it was.
  if (phone) phone->set_y(-root.bottoneHomeYSmartphone);
  // Tested first, so this flag wins if both are set.
  if (root.flagAggiustamento) {
    if (phone) phone->set_visible(true);
    if (tablet) tablet->set_visible(false);
  } else if (root.flagAggiustamentoTablet) {
    if (phone) {
      phone->set_y(root.bottoneHomeY);
      phone->set_visible(false);
    }
    if (tablet) tablet->set_visible(true);
  }
}

void StorySceneFrames::declare(Needs& needs) {
  needs.sound(kHomeSound);
  needs.label("main", kHomeTablet, kHomeScene);
  needs.label("main", kHomePhone, kHomeScene);
  using T = TreeSceneFrames;
  needs.label("main", T::tablet_return_label, T::scene);
  needs.label("main", T::phone_return_label, T::scene);
  declare_back_home_buttons(needs, T::scene, T::departures);
  for (const StoryScene& row : story_scenes()) declare_story_scene(needs, row);
}

void declare_story_scene(Needs& needs, const StoryScene& row) {
  needs.scene(row.scene);
  needs.label("main", row.tablet_return_label(), row.scene);
  needs.label("main", row.phone_return_label(), row.scene);
  needs.label("main", kDeactivatedLabel, row.scene);
  needs.symbol(row.clip_class);
  // Must match where start_frame leaves the main clip: frame 1 for a scene that rests there,
  // otherwise 2.
  const int clip_frame = row.departures.rests_on_frame_1 ? kStartFrame : kClipFrame;
  needs.instance_on("main", row.clip, clip_frame, clip_frame, "its scene clip", row.scene);
  needs.frame(row.clip_class, row.end_frame);
  // The finales are left out here; their end frame is 1. The last argument is "exit frame" only
  // for "01_KOALA", whose end frame comes before its exit; a snake's end frame, 165, lies past its
  // exit on 162.
  if (row.animal())
    needs.parked(row.clip_class, row.end_frame,
                 std::string("the end frame of scene \"") + row.scene + "\"",
                 row.departures.parks_before_exit ? "exit frame" : "");
  declare_back_home_buttons(needs, row.scene, row.departures);
}

// Both buttons stand from the start frame, which places them, to the end of the phone's road.
void declare_back_home_buttons(Needs& needs, const std::string& scene, const Departures& d) {
  for (const char* button : {kBackHomeTablet, kBackHomePhone})
    needs.instance_on("main", button, kStartFrame, d.phone_home_screen, "the back-home buttons",
                      scene);
}

void leave_story_scene(Stage& stage) {
  // Read before the jump below, since both the destination and the pair to remove depend on the
  // scene being left.
  const std::string scene = stage.main().current_scene();
  const std::string_view end = story_scene_end(scene, root_state(stage).count_scossa);
  SELVORA_ASSERT(end != kHome);  // only the finales end at home, and by their own road
  const StoryScene* row = story_scene_named(scene);
  if (row && row->has_focus_pair()) remove_focus_pair(stage, row->focus_pair);
  // The story's name for the tree is translated into its timeline scene; any other end is already
  // a scene name.
  stage.main().goto_and_play(end == kTree ? kTreeScene : std::string(end), 1);
}

}  // namespace selvora
