/*
 * Carries out one script command at the current moment of the stage. run_instant picks a branch by
 * the verb and passes the command to the stage's input, focus or fields, or to a hook.
 * Expectations go through expect, which asks unmet for a description of what is wrong, an empty
 * text meaning that the expectation holds. Failure leaves as a thrown ScriptFailure: status 1 when
 * the stage differs from what was expected, 2 when the command itself cannot be carried out.
 */
#include "runtime/script/instant.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "runtime/screen_area.hpp"
#include "runtime/script/scripted_web.hpp"
#include "runtime/script/setup.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora {

namespace {

// The point is all that is passed on: the router hits the stage there again, so the touch may land
// on another clip than the one named.
Point centre(Stage& s, const std::string& name) {
  Clip* clip = s.find(name);
  if (!clip) throw ScriptFailure{2, "object not found: " + excerpt(name)};
  const Rect r = s.bounds(*clip);
  if (r.empty()) throw ScriptFailure{2, "object has no area to touch: " + excerpt(name)};
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The whole text is tried as a scene name first, so names may contain spaces and end in a number.
// If there is a scene "Page 2", then "Page 2" plays it from frame 1, and "Page 2 5" is split at
// the last space and plays it from frame 5.
void go_to_scene(Stage& s, const std::string& rest) {
  const Symbol& main = s.main().symbol();
  if (main.scene_named(rest)) {
    s.main().goto_and_play(rest, 1);
    return;
  }
  const auto sp = rest.find_last_of(' ');
  double frame = 0;
  const SceneDef* scene = sp == std::string::npos ? nullptr : main.scene_named(rest.substr(0, sp));
  if (!scene || !read_number(rest.substr(sp + 1), frame))
    throw ScriptFailure{2, "no scene " + excerpt(rest)};
  // Frames count from 1 within the scene: one that runs from 101 to 150 takes 1 to 50.
  if (frame < 1 || frame > scene->last - scene->first + 1)
    throw ScriptFailure{2, "no frame " + excerpt(rest.substr(sp + 1)) + " in scene " + scene->name};
  s.main().goto_and_play(scene->name, static_cast<int>(frame));
}

// A pose a child can find and touch: shown opaque, wholly on the screen of the layout in use,
// and at least 120 units across (60 on its shorter side).
std::string whole(const Stage& s, const std::string& name) {
  const Clip* clip = s.find(name);
  if (!clip) return "not visible";
  double alpha = 1;
  // Alphas multiply up the parents, so slight fades add up: two clips at 0.95 give 0.9025 and
  // pass, three give about 0.857 and fail.
  for (const Clip* c = clip; c; c = c->parent()) alpha *= c->alpha();
  if (alpha < 0.9) return "drawn at alpha " + std::to_string(alpha);
  const Rect b = s.bounds(*clip);
  auto box = [&] {
    return "box " + std::to_string(int(b.x)) + " " + std::to_string(int(b.y)) + " " +
           std::to_string(int(b.w)) + " " + std::to_string(int(b.h));
  };
  // The first fault found is the one reported, and the box is printed with its fractions cut off.
  if (!inside(b, screen_area(s.device(), s.align()))) return box() + " reaches off the screen";
  if (std::max(b.w, b.h) < 120 || std::min(b.w, b.h) < 60) return box() + " is too small";
  return "";
}

// What is wrong with the stage for expectation `c`, or "" when it holds.
std::string unmet(Stage& s, const Command& c, const ScriptHooks& hooks) {
  const auto& v = c.verb;
  if (v == "expect scene") {
    const std::string have = s.main().current_scene();
    return have == c.args[0] ? "" : "scene is " + have;
  }
  if (v == "expect frame") {
    const int have = s.main().current_frame();
    // Compared as numbers, so an expected 2.5 matches no frame.
    return have == script_number(c, 0) ? "" : "frame is " + std::to_string(have);
  }
  if (v == "expect field") {
    const auto value = s.fields() ? s.fields()->get(c.args[0]) : std::nullopt;
    // A field that does not exist stops the script with status 2, whereas a clip that is not found
    // below counts as a failed expectation.
    if (!value) throw ScriptFailure{2, "no field " + excerpt(c.args[0])};
    return matches(*value, c.args[1]) ? "" : "value is " + to_text(*value);
  }
  if (v == "expect store") {
    // Checked first because the name becomes part of the file path below.
    if (!valid_store_name(c.args[0]))
      throw ScriptFailure{2, "bad store name '" + excerpt(c.args[0]) + "'"};
    s.stores().wait_for_saves();  // what the book saved, as the device holds it
    EventSink quiet;
    // A second Store opened on the file shows what was really saved; its events go to a sink of
    // its own instead of the stage's.
    const Store device(c.args[0], hooks.data_dir + "/" + c.args[0] + ".store", quiet);
    const auto have = device.get(c.args[1]);
    // The word absent asks for no value at all, so it cannot be used to expect a stored text
    // "absent".
    const bool ok = c.args[2] == "absent" ? !have : (have && matches(*have, c.args[2]));
    return ok ? "" : "value is " + (have ? to_text(*have) : std::string("absent"));
  }
  if (v == "expect visible") return s.find(c.args[0]) ? "" : "not visible";
  if (v == "expect hidden") return s.find(c.args[0]) ? "visible" : "";
  if (v == "expect whole") return whole(s, c.args[0]);
  if (v == "expect label") {
    const Clip* clip = s.find(c.args[0]);
    if (!clip) return "not visible";
    const std::string have = clip->current_label();
    return have == c.args[1] ? "" : "label is " + (have.empty() ? std::string("none") : have);
  }
  if (v == "expect y") {
    const Clip* clip = s.find(c.args[0]);
    if (!clip) return "not visible";
    return matches(Value(clip->y()), c.args[1]) ? "" : "y is " + to_text(Value(clip->y()));
  }
  if (v == "expect sound" || v == "expect silent") {
    // Without the hook even expect silent stops the run; otherwise it would pass with nothing
    // listening.
    if (!hooks.sounding) throw ScriptFailure{2, v + ": this run hears no sound"};
    const bool sounding = hooks.sounding(c.args[0]);
    if (v == "expect sound") return sounding ? "" : "not sounding";
    return sounding ? "sounding" : "";
  }
  throw ScriptFailure{2, "unknown expectation " + v};
}

// The same text goes to the trace and into the exception, for example "expect scene Home: scene is
// Menu"; the trace puts "fail" and the script's line number before it.
void expect(Stage& s, const Command& c, const ScriptHooks& hooks) {
  const std::string failed = unmet(s, c, hooks);
  if (failed.empty()) return;
  std::string text = c.verb;
  for (const auto& a : c.args) text += " " + excerpt(a);
  text += ": " + failed;
  if (hooks.trace_line) hooks.trace_line("fail " + std::to_string(c.line) + " " + text);
  throw ScriptFailure{1, text};
}

}  // namespace

// The command must bring the arguments its verb reads. Timed verbs (wait, frames, drag) have no
// branch here, so the runner has to handle them before calling this.
void run_instant(Stage& s, const Command& c, const ScriptHooks& hooks) {
  const auto& v = c.verb;
  auto num = [&](size_t i) { return script_number(c, i); };
  if (v == "down") {
    s.input().press({num(0), num(1)});
  } else if (v == "move") {
    s.input().move({num(0), num(1)});
  } else if (v == "up") {
    s.input().release({num(0), num(1)});
  } else if (v == "tap") {
    // The centre is taken once, so the release lands on the same point even if the press moved the
    // clip. No time passes between the two.
    const Point p = centre(s, c.args[0]);
    s.input().press(p);
    s.input().release(p);
  } else if (v == "press") {
    // Leaves the finger down; a later up ends the touch.
    s.input().press(centre(s, c.args[0]));
  } else if (v == "swipe") {
    // Goes straight to the router without a press, and the router ignores it outside gesture mode.
    const std::string& d = c.args[0];
    if (d == "up")
      s.input().swipe(0, -1);
    else if (d == "down")
      s.input().swipe(0, 1);
    else if (d == "left")
      s.input().swipe(-1, 0);
    else if (d == "right")
      s.input().swipe(1, 0);
    else
      throw ScriptFailure{2, "swipe takes up, down, left or right"};
  } else if (v == "pan") {
    // Both numbers are read before the pan begins, so a bad one cannot leave handlers with a pan
    // that never ends. The whole distance arrives in one update.
    const double dx = num(0), dy = num(1);
    s.input().pan(0, 0, PanPhase::begin);
    s.input().pan(dx, dy, PanPhase::update);
    s.input().pan(0, 0, PanPhase::end);
  } else if (v == "accel") {
    s.input().accelerometer(num(0), num(1), num(2));
  } else if (v == "focus") {
    if (c.args[0] == "lost")
      s.focus().lost();
    else if (c.args[0] == "back")
      s.focus().back();
    else
      throw ScriptFailure{2, "focus takes lost or back"};
  } else if (v == "key") {
    static const std::set<std::string> keys{"back", "mute", "volume down", "volume up"};
    // The router hands any name to its handlers, so a misspelt key has to be caught here.
    if (!keys.contains(c.args[0]))
      throw ScriptFailure{2, "unknown key '" + excerpt(c.args[0]) + "'"};
    s.input().key(c.args[0]);
  } else if (v == "set field") {
    if (!s.fields() || !s.fields()->set(c.args[0], c.args[1]))
      throw ScriptFailure{
          2, "cannot set field " + excerpt(c.args[0]) + " to '" + excerpt(c.args[1]) + "'"};
    s.note_change();  // set from outside the book, as an input would: the next frame runs
  } else if (v == "show field") {
    const auto value = s.fields() ? s.fields()->get(c.args[0]) : std::nullopt;
    if (!value) throw ScriptFailure{2, "no field " + excerpt(c.args[0])};
    if (hooks.trace_line) hooks.trace_line("field " + c.args[0] + " " + to_text(*value));
  } else if (v == "goto") {
    go_to_scene(s, c.args[0]);
  } else if (v == "web go") {
    if (!hooks.web || !hooks.web->go(c.args[0])) throw ScriptFailure{2, "no web page is shown"};
  } else if (v == "shot" || v == "shot screen") {
    if (!hooks.shot) throw ScriptFailure{2, v + ": this run draws nothing"};
    // An empty text from the hook means that the shot was written.
    const std::string error =
        hooks.shot(c.args[0], v == "shot" ? ShotArea::design : ShotArea::screen);
    if (!error.empty())
      throw ScriptFailure{2, "shot: could not write " + excerpt(c.args[0]) + ": " + error};
  } else if (v.rfind("expect ", 0) == 0) {
    expect(s, c, hooks);
  } else {
    // Every verb not matched above ends here, whatever it is.
    throw ScriptFailure{2, v + " must come before start"};
  }
}

}  // namespace selvora
