/*
 * Turns a content folder into a Library. JSON timelines become symbols and queued extensions, the
 * extensions are merged into the symbols they name, art boxes and sounds are read, and the merged
 * result is checked. Problems are gathered as lines of text while the work goes on with fallback
 * values, so one load can report many, and the library may be partly filled when the list is not
 * empty. The order matters: an extension may name a symbol from a file read later, so merging
 * waits for the last timeline file, and the check comes after merging because it judges global
 * frames and references between symbols.
 */
#include "runtime/content_loader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "runtime/art_check.hpp"
#include "runtime/json_depth.hpp"
#include "runtime/sound_check.hpp"

namespace selvora {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads typed fields from one file's JSON. It holds the error list by reference, so what the parse
// helpers report lands directly in the caller's list, which must outlive the reader.
struct Reader {
  std::string file;
  std::vector<std::string>& errors;

  void fail(const std::string& where, const std::string& what) {
    errors.push_back(file + ": " + where + ": " + what);
  }
  // An absent field gives the fallback silently; a wrong type or range gives it with a message. A
  // value written 3.0 is stored as floating point and is refused.
  int integer(const json& j, const char* key, const std::string& where, int fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number_integer()) {
      fail(where, std::string("\"") + key + "\" must be a whole number");
      return fallback;
    }
    // Read as it stands, a whole number beyond int would wrap around.
    constexpr int64_t kLeast = std::numeric_limits<int>::min(),
                      kMost = std::numeric_limits<int>::max();
    // The parser keeps non-negative numbers as unsigned, so they are compared as uint64_t:
    // 18446744073709551615 read as int64_t would become -1 and pass. 2147483648 is refused,
    // 2147483647 is accepted.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(kMost)
                               : v.get<int64_t>() < kLeast || v.get<int64_t>() > kMost) {
      fail(where, std::string("\"") + key + "\" is out of range");
      return fallback;
    }
    return v.get<int>();
  }
  // Absent stays nullopt rather than 0, so a key that says nothing about a property differs from
  // one that sets it to zero.
  std::optional<double> number(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_number()) {
      fail(where, std::string("\"") + key + "\" must be a number");
      return std::nullopt;
    }
    return j[key].get<double>();
  }
  // Absent and wrongly typed both give an empty string, which callers take as "not given"; only
  // the wrong type is reported.
  std::string text(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return "";
    if (!j[key].is_string()) {
      fail(where, std::string("\"") + key + "\" must be a text");
      return "";
    }
    return j[key].get<std::string>();
  }
};

// No ease at all means linear. An unknown word is reported and also becomes linear, so the key
// stays usable.
Ease parse_ease(Reader& r, const std::string& s, const std::string& where) {
  if (s.empty() || s == "linear") return Ease::linear;
  if (s == "in") return Ease::in;
  if (s == "out") return Ease::out;
  if (s == "inout") return Ease::inout;
  r.fail(where, "unknown ease \"" + s + "\"");
  return Ease::linear;
}

Key parse_key(Reader& r, const json& j, const std::string& where) {
  Key k;
  if (!j.is_object()) {
    r.fail(where, "a key must be an object");
    return k;
  }
  k.frame = r.integer(j, "frame", where, 1);
  k.x = r.number(j, "x", where);
  k.y = r.number(j, "y", where);
  k.rotation = r.number(j, "rotation", where);
  // The common scale goes first so that a single axis can override it: "scale": 2 with "scale_y":
  // 3 gives 2 across and 3 down. Read in the other order, the common value would overwrite the
  // axis.
  if (auto s = r.number(j, "scale", where)) k.scale_x = k.scale_y = s;
  if (auto s = r.number(j, "scale_x", where)) k.scale_x = s;
  if (auto s = r.number(j, "scale_y", where)) k.scale_y = s;
  k.alpha = r.number(j, "alpha", where);
  if (j.contains("visible")) {
    if (j["visible"].is_boolean())
      k.visible = j["visible"].get<bool>();
    else
      r.fail(where, "\"visible\" must be true or false");
  }
  k.ease = parse_ease(r, r.text(j, "ease", where), where);
  return k;
}

Placement parse_child(Reader& r, const json& j, const std::string& where) {
  Placement p;
  if (!j.is_object()) {
    r.fail(where, "a child must be an object");
    return p;
  }
  p.name = r.text(j, "name", where);
  p.symbol = r.text(j, "symbol", where);
  if (p.symbol.empty()) r.fail(where, "a child needs a \"symbol\"");
  p.scene = r.text(j, "scene", where);
  p.from = r.integer(j, "from", where, 1);
  // Without "to" the child stands on one frame only, its "from". Both ends are inclusive.
  p.to = r.integer(j, "to", where, p.from);
  if (p.to < p.from) r.fail(where, "\"to\" lies before \"from\"");
  if (j.contains("keys")) {
    if (!j["keys"].is_array()) r.fail(where, "\"keys\" must be a list");
    for (const auto& k : j["keys"]) p.keys.push_back(parse_key(r, k, where));
    // Keys may be written in any order in the file. The stable sort keeps keys given for the same
    // frame in the order they were written.
    std::stable_sort(p.keys.begin(), p.keys.end(),
                     [](const Key& a, const Key& b) { return a.frame < b.frame; });
  }
  // Called last, so it sees the keys complete and in frame order.
  p.resolve();
  return p;
}

std::optional<Rect> parse_rect(Reader& r, const json& j, const std::string& where) {
  // The type and size are tested before the elements are indexed below. Whole numbers are accepted
  // too and are converted to double.
  if (!j.is_array() || j.size() != 4 ||
      !std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); })) {
    r.fail(where, "\"hit\" must be [x, y, w, h]");
    return std::nullopt;
  }
  return Rect{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
}

// Serves both full definitions and the parts that extend a symbol. For a part, apply_extensions
// uses only the labels, the children and the file name. What fails to parse is reported, and the
// symbol is returned with whatever was read.
Symbol parse_symbol(Reader& r, const std::string& name, const json& j) {
  Symbol s;
  s.name = name;
  s.file = r.file;
  const std::string where = "symbol " + name;
  if (!j.is_object()) {
    r.fail(where, "must be an object");
    return s;
  }
  s.frames = r.integer(j, "frames", where, 1);
  if (s.frames < 1) r.fail(where, "needs at least one frame");
  if (j.contains("labels")) {
    for (const auto& l : j["labels"]) {
      if (!l.is_object()) {
        r.fail(where, "a label must be an object");
        continue;
      }
      s.labels.push_back(
          {r.text(l, "name", where), r.integer(l, "frame", where, 1), r.text(l, "scene", where)});
    }
    std::stable_sort(s.labels.begin(), s.labels.end(),
                     [](const Label& a, const Label& b) { return a.frame < b.frame; });
  }
  if (j.contains("scenes")) {
    for (const auto& sc : j["scenes"]) {
      if (!sc.is_object()) {
        r.fail(where, "a scene must be an object");
        continue;
      }
      // The last frame is only a placeholder here; it depends on where the next scene starts,
      // which is known once the list is complete.
      s.scenes.push_back({r.text(sc, "name", where), r.integer(sc, "frame", where, 1), 0});
    }
    for (size_t i = 0; i < s.scenes.size(); ++i) {
      // A scene runs up to the frame before the next one, and the final scene to the end of the
      // timeline. With 100 frames and scenes at 1 and 41 the spans are 1-40 and 41-100. Scenes are
      // not sorted: listed as 41 then 1, the first would end at frame 0 and be reported.
      s.scenes[i].last = i + 1 < s.scenes.size() ? s.scenes[i + 1].first - 1 : s.frames;
      if (s.scenes[i].last < s.scenes[i].first)
        r.fail(where, "scene \"" + s.scenes[i].name + "\" is empty or out of order");
    }
  }
  s.art = r.text(j, "art", where);
  if (j.contains("hit")) s.hit = parse_rect(r, j["hit"], where);
  if (j.contains("children")) {
    if (!j["children"].is_array()) r.fail(where, "\"children\" must be a list");
    int i = 0;
    // Children are numbered from 0 in messages, as check_library numbers them too.
    for (const auto& c : j["children"])
      s.children.push_back(parse_child(r, c, where + ", child " + std::to_string(i++)));
  }
  return s;
}

// Binary mode keeps the bytes as they are on each platform. `ok` tells whether the file could be
// opened, so an empty file is ok with an empty text.
std::string read_file(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whether `t` is plain decimal notation, as std::from_chars reads it: [-]digits[.digits], with
// digits on at least one side of the point, then [e[+|-]digits].
bool plain_decimal(std::string_view t) {
  std::size_t i = 0;
  // Steps over a run of digits and returns how many there were; zero is a valid answer that the
  // callers judge.
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  std::size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // Digits before and after the point are counted together, so "5." and ".5" pass while "-" and
  // "." do not.
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // The whole text must be used up, which refuses a number with a unit such as "10px".
  return i == t.size();
}

// A number of a viewBox, or nullopt when `text` is not one (or not a finite one), read in the C
// locale whatever the program's own (floating-point std::from_chars is missing from some
// standard libraries, the browser's among them).
std::optional<double> box_number(std::string_view text) {
  // The notation is tested first because stream extraction alone would take the 10 from "10px" and
  // leave the rest unnoticed.
  if (!plain_decimal(text)) return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0;
  // Plain notation can still be too large: "1e999" passes the test above, but the extraction
  // fails.
  if (!(in >> v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

// An art file, checked; one too large to be art is refused unread. `found` is false when there is
// no file to read.
ArtCheck read_art(const fs::path& file, bool& found) {
  std::error_code ec;
  const auto bytes = fs::file_size(file, ec);
  found = !ec;
  if (!found) return {};
  // The size is judged before the file is read into memory; the fault is returned with no box, and
  // `found` stays true.
  if (const std::string fault = art_size_fault(bytes); !fault.empty()) return {std::nullopt, fault};
  const std::string text = read_file(file, found);
  // read_file sets `found` again, since the file may have gone or be unreadable although its size
  // was available.
  return found ? check_art(text) : ArtCheck{};
}

void load_art(const std::string& dir, Library& lib, std::vector<std::string>& errors) {
  // Results by art name, failures included as nullopt. Symbols sharing a file cause one read and
  // at most one message, given for the first symbol met.
  std::map<std::string, std::optional<Rect>> boxes;
  for (auto& [name, s] : lib.symbols) {
    if (s.art.empty()) continue;
    auto it = boxes.find(s.art);
    if (it == boxes.end()) {
      bool found = false;
      const ArtCheck art = read_art(fs::path(dir) / "art" / s.art, found);
      if (!found)
        errors.push_back(s.file + ": symbol " + name + ": art file art/" + s.art + " not found");
      else if (!art.box)
        errors.push_back("art/" + s.art + ": " + art.fault);
      it = boxes.emplace(s.art, art.box).first;
    }
    if (it->second) s.art_box = *it->second;
  }
}

void load_sounds(const std::string& dir, Library& lib, std::vector<std::string>& errors) {
  const fs::path manifest = fs::path(dir) / "sounds" / "sounds.json";
  bool ok = false;
  const std::string text = read_file(manifest, ok);
  if (!ok) {
    errors.push_back("sounds/sounds.json: not found");
    return;
  }
  // Depth is measured on the raw text before the parser sees it. Text nested too deeply becomes a
  // null value and a syntax error a discarded one, without an exception; both end in the message
  // below.
  const json j = nests_deeper_than(text) ? json() : json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    errors.push_back("sounds/sounds.json: not a JSON object of at most " +
                     std::to_string(kMostJsonDepth) + " levels");
    return;
  }
  for (const auto& [name, entry] : j.items()) {
    // A bad entry is reported and skipped, and the other sounds are still loaded. Testing the
    // types here is what lets the reads below go without exceptions.
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
        !entry.contains("length_ms") || !entry["length_ms"].is_number()) {
      errors.push_back("sounds/sounds.json: " + name + ": needs \"file\" and \"length_ms\"");
      continue;
    }
    SoundAsset a{entry["file"].get<std::string>(), entry["length_ms"].get<double>()};
    std::error_code ec;
    const fs::path file = fs::path(dir) / "sounds" / a.file;
    if (!fs::is_regular_file(file, ec))
      errors.push_back("sounds/sounds.json: " + name + ": file sounds/" + a.file + " not found");
    else if (const std::string fault = check_sound_file(file); !fault.empty())
      errors.push_back("sounds/" + a.file + ": " + fault);
    // The sound is recorded even when its file is missing or faulty; only the error list tells of
    // that.
    lib.sounds[name] = a;
  }
}

}  // namespace

std::optional<Rect> svg_view_box(const std::string& text) {
  const auto root = text.find("<svg");
  if (root == std::string::npos) return std::nullopt;
  // Only the text of the first svg tag, up to its first '>', is searched. When there is no '>',
  // find gives npos and min cuts the view at the end of the text. The view points into `text`, so
  // nothing is copied.
  const std::string_view head(text.data() + root,
                              std::min(text.find('>', root), text.size()) - root);
  auto at = head.find("viewBox");
  if (at == std::string_view::npos) return std::nullopt;
  at = head.find_first_not_of(" \t\r\n", at + 7);
  if (at == std::string_view::npos || head[at] != '=') return std::nullopt;
  at = head.find_first_not_of(" \t\r\n", at + 1);
  if (at == std::string_view::npos || (head[at] != '"' && head[at] != '\'')) return std::nullopt;
  // The value ends at the same kind of quote that opened it.
  const auto close = head.find(head[at], at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view value = head.substr(at + 1, close - at - 1);
  double n[4];
  size_t count = 0, pos = 0;
  // Runs up to a fifth round on purpose: with four numbers stored, any further token yields
  // nullopt and the box is refused, and n is never written past its end. "0,0 1024 768" gives 0,
  // 0, 1024, 768; "0 0 1024 768 5" gives nothing.
  while (count <= 4) {
    pos = value.find_first_not_of(" \t\r\n,", pos);
    if (pos == std::string_view::npos) break;
    const auto end = std::min(value.find_first_of(" \t\r\n,", pos), value.size());
    const auto v = count < 4 ? box_number(value.substr(pos, end - pos)) : std::nullopt;
    if (!v) return std::nullopt;
    n[count++] = *v;
    pos = end;
  }
  // Fewer than four numbers, or a width or height of zero or less, is no usable box. The origin
  // may be negative.
  if (count != 4 || !(n[2] > 0) || !(n[3] > 0)) return std::nullopt;
  return Rect{n[0], n[1], n[2], n[3]};
}

// Adds one file's symbols to `out` and queues its extensions; nothing is merged yet. The returned
// list is empty when all went well. Malformed JSON or a wrong top level leaves `out` untouched,
// while later errors leave what was read in place.
std::vector<std::string> parse_timelines(const std::string& text, const std::string& file,
                                         Library& out) {
  std::vector<std::string> errors;
  if (nests_deeper_than(text)) {
    errors.push_back(file + ": malformed JSON: nested deeper than " +
                     std::to_string(kMostJsonDepth) + " levels");
    return errors;
  }
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number beyond any double
    errors.push_back(file + ": malformed JSON: " + e.what());
    return errors;
  }
  Reader r{file, errors};
  const bool has_symbols = j.is_object() && j.contains("symbols");
  if (!j.is_object() || (!has_symbols && !j.contains("extends")) ||
      (has_symbols && !j["symbols"].is_object())) {
    r.fail("top level", "must be an object with \"symbols\" or \"extends\"");
    return errors;
  }
  // An empty object stands in when the file only extends, so the loop below simply does nothing.
  const json symbols = has_symbols ? j["symbols"] : json::object();
  for (const auto& [name, body] : symbols.items()) {
    // The first definition wins, and the message names the file that holds it. With load_content
    // that is the file whose name sorts first.
    if (auto it = out.symbols.find(name); it != out.symbols.end()) {
      r.fail("symbol " + name, "already defined in " + it->second.file);
      continue;
    }
    out.symbols[name] = parse_symbol(r, name, body);
  }
  if (j.contains("extends")) {
    if (!j["extends"].is_object()) r.fail("top level", "\"extends\" must be an object");
    for (const auto& [name, body] : j["extends"].items()) {
      const int layer = body.is_object() ? r.integer(body, "layer", "extends " + name, 0) : 0;
      // Only queued, since the symbol it names may not have been read yet.
      out.extensions.push_back({name, parse_symbol(r, name, body), layer});
    }
  }
  return errors;
}

namespace {

// Counts the frames of a label or placement that an extension gives within a scene of `target`
// as the target's global frames; false, with a message, for a scene it does not have or a frame
// past the scene's end.
bool to_global(const Symbol& target, const std::string& file, std::string& scene, int& first,
               int& last, std::vector<std::string>& errors) {
  // No scene means the frames are already global, and they are left as given.
  if (scene.empty()) return true;
  const std::string where = file + ": extends " + target.name + ": ";
  const SceneDef* s = target.scene_named(scene);
  if (!s) {
    errors.push_back(where + "unknown scene \"" + scene + "\"");
    return false;
  }
  // The scene's length is last - first + 1. In a scene on frames 41-100 frame 60 is the last one
  // accepted, and a span of 5-10 becomes 45-50 through the shift of 40 below.
  if (last > s->last - s->first + 1) {
    errors.push_back(where + "frame " + std::to_string(last) + " lies past the end of scene \"" +
                     scene + "\"");
    return false;
  }
  first += s->first - 1;
  last += s->first - 1;
  // An empty scene name marks the frames as global; check_library reports one that is still set.
  scene.clear();
  return true;
}

}  // namespace

std::vector<std::string> apply_extensions(Library& library) {
  std::vector<std::string> errors;
  // Lower layers are merged first, and equal layers keep the order in which they were read. This
  // decides the order of the added children in the symbol's list.
  std::stable_sort(library.extensions.begin(), library.extensions.end(),
                   [](const auto& a, const auto& b) { return a.layer < b.layer; });
  for (auto& [name, part, layer] : library.extensions) {
    auto it = library.symbols.find(name);
    if (it == library.symbols.end()) {
      errors.push_back(part.file + ": extends unknown symbol " + name);
      continue;
    }
    Symbol& s = it->second;
    const std::string file = part.file;
    // The predicate does two jobs: it rewrites each label's frame in place and drops the label
    // when its scene or frame does not fit. A label has a single frame, so `last` is a copy used
    // only for the end test.
    std::erase_if(part.labels, [&](Label& l) {
      int last = l.frame;
      return !to_global(s, file, l.scene, l.frame, last, errors);
    });
    // A placement's keys count from its own first frame, wherever that stands.
    std::erase_if(part.children,
                  [&](Placement& p) { return !to_global(s, file, p.scene, p.from, p.to, errors); });
    s.labels.insert(s.labels.end(), part.labels.begin(), part.labels.end());
    // Keeps the merged labels in frame order. On a shared frame the symbol's own labels stay ahead
    // of the added ones.
    std::stable_sort(s.labels.begin(), s.labels.end(),
                     [](const Label& a, const Label& b) { return a.frame < b.frame; });
    // Added children go behind those already in the list, which is not sorted again.
    s.children.insert(s.children.end(), part.children.begin(), part.children.end());
  }
  // Emptied so that a second call cannot add the same parts twice.
  library.extensions.clear();
  return errors;
}

// Expects a library whose extensions have been merged, and changes nothing in it. Messages name
// the file that defines the symbol, even for a label or child that an extension added.
std::vector<std::string> check_library(const Library& library) {
  std::vector<std::string> errors;
  for (const auto& [name, s] : library.symbols) {
    const std::string where = s.file + ": symbol " + name;
    for (const Label& l : s.labels) {
      if (l.name.empty()) errors.push_back(where + ": a label without a name");
      if (l.frame < 1 || l.frame > s.frames)
        errors.push_back(where + ": label \"" + l.name + "\" at frame " + std::to_string(l.frame) +
                         " lies outside its " + std::to_string(s.frames) + " frames");
      if (!l.scene.empty())
        errors.push_back(where + ": label \"" + l.name + "\" counts its frame within a scene, " +
                         "which only a file that extends a timeline does");
    }
    // For each instance name, the frame spans of the children already visited in this symbol.
    std::map<std::string, std::vector<std::pair<int, int>>> spans;
    for (size_t i = 0; i < s.children.size(); ++i) {
      const Placement& p = s.children[i];
      const std::string cw =
          where + ", child " + std::to_string(i) + (p.name.empty() ? "" : " (" + p.name + ")");
      // An empty symbol name is passed over here because parse_child has already reported it.
      if (!p.symbol.empty() && !library.symbol(p.symbol))
        errors.push_back(cw + ": unknown symbol " + p.symbol);
      if (!p.scene.empty())
        errors.push_back(cw + ": counts its frames within a scene, which only a file that " +
                         "extends a timeline does");
      if (p.from < 1 || p.to > s.frames)
        errors.push_back(cw + ": stands on frames " + std::to_string(p.from) + "-" +
                         std::to_string(p.to) + " outside the " + std::to_string(s.frames) +
                         " frames");
      if (p.name.empty()) continue;
      // Spans include both ends: 1-10 and 10-20 clash on frame 10, while 1-10 and 11-20 may share
      // a name. The frame reported is the later of the two starts, and one clash per child is
      // enough.
      for (auto [a, b] : spans[p.name])
        if (p.from <= b && a <= p.to) {
          errors.push_back(cw + ": instance name " + p.name + " used twice on frame " +
                           std::to_string(std::max(a, p.from)));
          break;
        }
      spans[p.name].push_back({p.from, p.to});
    }
  }
  return errors;
}

std::vector<std::string> load_content(const std::string& dir, Library& out) {
  std::vector<std::string> errors;
  out.root = dir;
  const fs::path timelines = fs::path(dir) / "timelines";
  if (!fs::is_directory(timelines)) {
    errors.push_back(dir + ": no timelines folder");
    return errors;
  }
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(timelines, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec) errors.push_back(dir + ": timelines folder unreadable: " + ec.message());
  // Directory order is unspecified. Sorting makes the winner of a duplicate symbol, the order of
  // extensions in one layer and the order of messages repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    bool ok = false;
    const std::string text = read_file(f, ok);
    const std::string name = "timelines/" + f.filename().string();
    auto e =
        ok ? parse_timelines(text, name, out) : std::vector<std::string>{name + ": unreadable"};
    errors.insert(errors.end(), e.begin(), e.end());
  }
  // Every timeline file has been parsed by now, so an extension that finds no target here has none
  // in the folder.
  auto extended = apply_extensions(out);
  errors.insert(errors.end(), extended.begin(), extended.end());
  load_art(dir, out, errors);
  load_sounds(dir, out, errors);
  auto e = check_library(out);
  errors.insert(errors.end(), e.begin(), e.end());
  return errors;
}

}  // namespace selvora
