#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace selvora {

/// Loads the content folder `dir` (timelines, art boxes, the sound manifest) into `out` and
/// checks it. Returns one message per fault, each naming the file and the place; empty = loaded.
std::vector<std::string> load_content(const std::string& dir, Library& out);

/// Parses one timeline file's text into `out`; `file` names it in messages.
std::vector<std::string> parse_timelines(const std::string& text, const std::string& file,
                                         Library& out);

/// The viewBox of an SVG file's root element: four finite numbers, a positive width and height;
/// nothing when `text` has none.
std::optional<Rect> svg_view_box(const std::string& text);

/// Adds the labels and children that files gave under "extends" to the symbols they name.
std::vector<std::string> apply_extensions(Library& library);

/// Checks references between the loaded symbols: unknown symbols, labels outside their
/// timeline, duplicate instance names on one frame, spans outside their parent's frames.
std::vector<std::string> check_library(const Library& library);

}  // namespace selvora
