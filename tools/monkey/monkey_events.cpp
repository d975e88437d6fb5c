/*
 * Each call of next turns one random roll into a small batch of script commands, aimed by what the
 * stage shows at that moment. Points to touch come from a walk over the visible clips, mixed with
 * points picked blindly. One generator feeds all draws, so adding, removing or reordering a draw
 * changes everything that follows for the same seed. The engrossed_ flag lasts from call to call
 * and shuts out the back-home areas and the back key while it is set.
 */
#include "tools/monkey/monkey_events.hpp"

#include <cstdio>

#include "runtime/geometry.hpp"
#include "runtime/stage.hpp"
#include "runtime/value.hpp"

namespace selvora {

namespace {

std::string text(int v) {
  return std::to_string(v);
}

// Two decimals: what the script line says is exactly what the run played.
std::string text(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.2f", v);
  return out;
}

bool is_back_home(const Clip& clip) {
  return clip.name() == "btn_click_home" || clip.name() == "btn_click_home2";
}

// The visible clips that a touch handler was ever attached to, with an area to touch, and the
// back-home buttons' areas.
void touchable(const Stage& stage, const Clip& clip, std::vector<Rect>& targets,
               std::vector<Rect>& back_home) {
  // A hidden clip ends the walk here, so its children are left out even if they are marked visible
  // themselves.
  if (!clip.visible()) return;
  if (clip.handled() || is_back_home(clip)) {
    const Rect r = stage.bounds(clip);
    // Back-home areas go in a list of their own, handled or not, because an engrossed child has to
    // avoid them and not merely skip them as targets.
    if (!r.empty()) (is_back_home(clip) ? back_home : targets).push_back(r);
  }
  for (const auto& child : clip.children()) touchable(stage, *child, targets, back_home);
}

bool inside(const std::vector<Rect>& rects, std::pair<int, int> p) {
  for (const Rect& r : rects)
    if (r.contains({double(p.first), double(p.second)})) return true;
  return false;
}

}  // namespace

double MonkeyEvents::uniform(double least, double most) {
  return std::uniform_real_distribution<double>(least, most)(random_);
}

// Both ends can come up, so an index into an array takes size minus one as its upper end.
int MonkeyEvents::whole(int least, int most) {
  return std::uniform_int_distribution<int>(least, most)(random_);
}

Command MonkeyEvents::line(std::string verb, std::vector<std::string> args) {
  return Command{0, std::move(verb), std::move(args)};
}

std::pair<int, int> MonkeyEvents::anywhere() {
  return {whole(-40, int(kDesignWidth) + 40), whole(-40, int(kDesignHeight) + 40)};
}

// A blind point is drawn first and replaced in about seven of ten calls when there are targets.
// While engrossed, a point that falls on a back-home area is drawn again, since a target may
// overlap such an area. That loop ends only if those areas leave part of the range of anywhere()
// free.
std::pair<int, int> MonkeyEvents::somewhere(const Stage& stage) {
  std::vector<Rect> targets, back_home;
  touchable(stage, stage.main(), targets, back_home);
  if (!engrossed_) targets.insert(targets.end(), back_home.begin(), back_home.end());
  std::pair<int, int> p = anywhere();
  if (!targets.empty() && chance(0.7)) {
    const Rect r = targets[whole(0, int(targets.size()) - 1)];
    // Staying in the middle 60 percent avoids the edges: a target at x 100 with width 50 is
    // touched from 110 to 140.
    p = {int(r.x + r.w * uniform(0.2, 0.8)), int(r.y + r.h * uniform(0.2, 0.8))};
  }
  while (engrossed_ && inside(back_home, p)) p = anywhere();
  return p;
}

std::string MonkeyEvents::link(Stage& stage) {
  Fields* fields = stage.fields();
  const auto exit = fields ? fields->get("link_exit") : std::nullopt;
  // Without a link_exit field the choice falls to the fixed list, and no chance is drawn.
  if (exit && chance(0.5)) return to_text(*exit);
  static const char* const kLinks[] = {"https://www.zobbolo.example/en/more-apps/",
                                       "https://elsewhere.example/", "http:javascript:alert(1)"};
  return kLinks[whole(0, 2)];
}

std::vector<Command> MonkeyEvents::next(Stage& stage) {
  std::vector<Command> out;
  // About once in 500 events the mood is drawn again, nine times in ten as engrossed, so it may
  // well stay as it was.
  if (chance(1.0 / 500)) engrossed_ = chance(0.9);
  // The width of a band is its share in percent: a tap takes 32, a held finger 8. A band with a
  // further condition passes its roll on when that fails: 84.2 while engrossed tries the web page,
  // then becomes a long wait. From 91 up only the closing pause is left.
  const double roll = uniform(0, 100);
  if (roll < 32) {  // a tap
    const auto [x, y] = somewhere(stage);
    out.push_back(line("down", {text(x), text(y)}));
    if (chance(0.3)) out.push_back(line("wait", {text(whole(0, 400))}));
    out.push_back(line("up", {text(x), text(y)}));
  } else if (roll < 40) {  // a finger held down, at times past the bent-release timer
    const auto [x, y] = somewhere(stage);
    out.push_back(line("down", {text(x), text(y)}));
    out.push_back(line("wait", {text(whole(500, 6000))}));
    out.push_back(line("up", {text(x + whole(-30, 30)), text(y + whole(-30, 30))}));
  } else if (roll < 54) {  // a drag
    const auto [x, y] = somewhere(stage);
    const auto [x2, y2] = somewhere(stage);
    // Duration and step count share one argument, parted by a space.
    out.push_back(line("drag", {text(x), text(y), text(x2), text(y2),
                                text(whole(0, 1500)) + " " + text(whole(1, 20))}));
  } else if (roll < 64) {  // a shake: the finger goes back and forth
    auto [x, y] = somewhere(stage);
    out.push_back(line("down", {text(x), text(y)}));
    // The reach stays the same for the whole shake, so x swings between two places: from 100 with
    // a reach of 50 it goes 150, 100, 150. The wobble in y is taken from the starting height and
    // does not add up.
    const int reversals = whole(1, 12), reach = whole(20, 300);
    for (int i = 0; i < reversals; ++i) {
      x += i % 2 ? -reach : reach;
      out.push_back(line("wait", {text(whole(10, 200))}));
      out.push_back(line("move", {text(x), text(y + whole(-20, 20))}));
    }
    out.push_back(line("up", {text(x), text(y)}));
  } else if (roll < 70) {
    static const char* const kWays[] = {"up", "down", "left", "right"};
    out.push_back(line("swipe", {kWays[whole(0, 3)]}));
  } else if (roll < 73) {
    out.push_back(line("pan", {text(uniform(-400, 400)), text(uniform(-400, 400))}));
  } else if (roll < 79) {  // a jolt of the device: a few readings, gentle to violent
    // The strength is picked once, so all readings of one jolt share the same range.
    const double g = chance(0.5) ? 4 : 1.2;
    for (int i = whole(1, 6); i > 0; --i) {
      out.push_back(
          line("accel", {text(uniform(-g, g)), text(uniform(-g, g)), text(uniform(-g, g))}));
      out.push_back(line("wait", {text(whole(0, 120))}));
    }
  } else if (roll < 84) {  // focus lost, mostly back again later
    out.push_back(line("focus", {chance(0.8) ? "lost" : "back"}));
    if (chance(0.8)) {
      out.push_back(line("wait", {text(whole(0, 3000))}));
      out.push_back(line("focus", {"back"}));
    }
  } else if (roll < 84.5 && !engrossed_) {
    out.push_back(line("key", {"back"}));
  } else if (roll < 89 && stage.web().is_open()) {
    out.push_back(line("web go", {link(stage)}));
  } else if (roll < 91) {  // left alone: long enough for the idle hand-overs
    out.push_back(line("wait", {text(whole(3000, 12000))}));
  }
  // This closing wait goes out whatever the roll was, so the batch is never empty and the clock
  // gets a chance to move.
  out.push_back(line("wait", {text(whole(0, 500))}));
  return out;
}

}  // namespace selvora
