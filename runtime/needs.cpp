/*
 * Compares the declared needs with the loaded library and returns the gaps as sorted messages.
 * unmet looks up the symbol a need names, tests the part asked for, and at the end runs the book's
 * own checks. Messages gather in a set, so a gap that several needs share is reported once. When a
 * symbol is missing, that is the only message for the need, since nothing inside it can be tested.
 */
#include "runtime/needs.hpp"

#include <algorithm>
#include <set>

namespace selvora {

namespace {

bool has_instance(const Symbol& s, const std::string& name) {
  return std::any_of(s.children.begin(), s.children.end(),
                     [&](const Placement& p) { return p.name == name; });
}

// True when one placement of `name` stands on every frame from `first` to `last`.
bool instance_stands(const Symbol& s, const std::string& name, int first, int last) {
  // Two placements that split the range between them do not count: a single one must cover both
  // ends.
  return std::any_of(s.children.begin(), s.children.end(), [&](const Placement& p) {
    return p.name == name && p.covers(first) && p.covers(last);
  });
}

std::string where(const Symbol& s) {
  return s.file + ": symbol " + s.name;
}

std::string place(int first, int last, const std::string& why) {
  std::string out =
      first == last ? "on frame " + std::to_string(first)
                    : "on a frame from " + std::to_string(first) + " to " + std::to_string(last);
  return why.empty() ? out : out + " (" + why + ")";
}

}  // namespace

std::vector<std::string> Needs::unmet(const Library& library) const {
  std::set<std::string> out;
  for (const Need& n : needs_) {
    // Sounds belong to no symbol, so they are settled before the lookup by class.
    if (n.kind == Kind::sound) {
      if (!library.sounds.count(n.name)) out.insert("sounds/sounds.json: missing sound " + n.name);
      continue;
    }
    const Symbol* s = library.symbol(n.cls);
    if (!s) {
      out.insert("content lacks symbol " + n.cls);
      continue;
    }
    switch (n.kind) {
      case Kind::scene: {
        const SceneDef* scene = s->scene_named(n.name);
        if (!scene)
          out.insert(where(*s) + ": missing scene \"" + n.name + "\"");
        else if (n.frame && scene->first != n.frame)
          out.insert(where(*s) + ": scene \"" + n.name + "\" starts at frame " +
                     std::to_string(scene->first) + ", expected " + std::to_string(n.frame));
        break;
      }
      case Kind::label: {
        int first = 1, last = s->frames;
        if (!n.scene.empty()) {
          const SceneDef* scene = s->scene_named(n.scene);
          if (!scene) {
            out.insert(where(*s) + ": missing scene \"" + n.scene + "\"");
            break;
          }
          first = scene->first;
          last = scene->last;
        }
        // The search keeps to the scene's frames when one is given. The frame found is then
        // compared with n.first and n.last as they stand, without the scene offset that the
        // instance case adds.
        const auto at = s->label_frame(n.name, first, last);
        if (!at)
          out.insert(where(*s) + ": missing label \"" + n.name + "\"" +
                     (n.scene.empty() ? "" : " in scene \"" + n.scene + "\""));
        else if (n.first && (*at < n.first || *at > n.last))
          out.insert(where(*s) + ": label \"" + n.name + "\" must stand " +
                     place(n.first, n.last, n.why) + ", not on frame " + std::to_string(*at));
        break;
      }
      case Kind::instance: {
        if (!has_instance(*s, n.name)) {
          out.insert(where(*s) + ": missing instance " + n.name);
          break;
        }
        // A first of 0 asks just that the instance exists somewhere in the symbol.
        if (!n.first) break;
        const SceneDef* scene = n.scene.empty() ? nullptr : s->scene_named(n.scene);
        if (!n.scene.empty() && !scene) {
          out.insert(where(*s) + ": missing scene \"" + n.scene + "\"");
          break;
        }
        // The range counts from the scene's first frame: in a scene starting at 101, frames 5 to
        // 10 are tested as 105 to 110, while the message still says 5 to 10.
        const int offset = scene ? scene->first - 1 : 0;
        if (!instance_stands(*s, n.name, n.first + offset, n.last + offset))
          out.insert(where(*s) + ": instance " + n.name + " must stand on " +
                     (n.first == n.last ? "frame " + std::to_string(n.first)
                                        : "every frame from " + std::to_string(n.first) + " to " +
                                              std::to_string(n.last)) +
                     (scene ? " of scene \"" + n.scene + "\"" : "") + " (" + n.why + ")");
        break;
      }
      case Kind::parked:
        check_parked(*s, n, out);
        break;
      case Kind::frame:
        // Frames declared with scripted share this kind, so they are tested here too.
        if (n.frame > s->frames)
          out.insert(where(*s) + ": has " + std::to_string(s->frames) + " frames, needs frame " +
                     std::to_string(n.frame));
        break;
      // A symbol need is already met once the lookup above succeeds.
      case Kind::symbol:
      case Kind::sound:
        break;
    }
  }
  for (const Check& check : checks_)
    for (auto& message : check(library)) out.insert(std::move(message));
  return {out.begin(), out.end()};
}

// Reads the whole list of needs, so a script may be declared before or after the parked frame.
// With clips parked at 30 and scripts on 20, 30 and 40, frame 20 passes, 30 is reported, and 40 is
// reported unless its role is parked.name.
void Needs::check_parked(const Symbol& s, const Need& parked, std::set<std::string>& out) const {
  const std::string frame = "frame " + std::to_string(parked.frame) + " (" + parked.why + ")";
  std::set<int> seen;  // a frame scripted in two roles is named once, by the first
  for (const Need& n : needs_) {
    // An empty why marks a frame that merely has to exist, with no script declared on it.
    if (n.kind != Kind::frame || n.why.empty() || n.cls != parked.cls) continue;
    if (!seen.insert(n.frame).second) continue;
    if (n.frame == parked.frame)
      out.insert(where(s) + ": " + frame + " carries the script of the " + n.why);
    else if (n.frame > parked.frame && n.why != parked.name)
      out.insert(where(s) + ": " + frame + " must come after the " + n.why + " " +
                 std::to_string(n.frame));
  }
}

}  // namespace selvora
