/*
 * Adds two needs for one label: that it stands in its scene, and that its global frame lies within
 * a range.
 */
#include "tree/label_place.hpp"

#include <string>
#include <vector>

#include "runtime/needs.hpp"

namespace selvora {

void need_label_within(Needs& n, const char* scene, const char* label, int first, int last) {
  n.label("main", label, scene);
  // The capture copies the pointers, not the text, so scene and label must still be valid when the
  // check runs; string literals are.
  n.check([=](const Library& library) {
    std::vector<std::string> out;
    const Symbol* main = library.symbol("main");
    const SceneDef* def = main ? main->scene_named(scene) : nullptr;
    if (!def) return out;
    const auto frame = main->label_frame(label, def->first, def->last);
    // Both bounds are allowed. A missing label gives no message here, as the label need above
    // already asks for it.
    if (!frame || (*frame >= first && *frame <= last)) return out;
    const std::string where =
        first == last ? "on frame " + std::to_string(first)
                      : "on a frame from " + std::to_string(first) + " to " + std::to_string(last);
    out.push_back(main->file + ": symbol main: label \"" + label + "\" must stand " + where +
                  ", not on frame " + std::to_string(*frame));
    return out;
  });
}

}  // namespace selvora
