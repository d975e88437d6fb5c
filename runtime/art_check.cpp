/*
 * Decides from an art file's text alone whether it can be drawn, without building the expanded
 * text. check_art stops at the first fault: file size, entity declarations, expanded size, then
 * the viewBox. declared_entities gathers names and values, and Expansion adds up sizes from them
 * in sums capped at kBeyond.
 */
#include "runtime/art_check.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "runtime/content_loader.hpp"

namespace selvora {

namespace {

// One past the limit, so a sum capped here still compares as too large: 4194305 against 4194304.
constexpr std::size_t kBeyond = kMostArtBytes + 1;

// b is capped before the sum so that it cannot wrap; a must already be a capped sum or a checked
// size.
std::size_t add(std::size_t a, std::size_t b) {
  return std::min(kBeyond, a + std::min(b, kBeyond));
}

// The entities an art file declares, by name, with their values as written.
struct Entities {
  std::map<std::string, std::string, std::less<>> values;
  std::string fault;
};

Entities declared_entities(const std::string& text) {
  Entities found;
  constexpr std::string_view kDeclaration = "<!ENTITY";
  constexpr const char* kSpace = " \t\r\n";
  for (auto at = text.find(kDeclaration); at != std::string::npos;
       at = text.find(kDeclaration, at + 1)) {
    auto name = text.find_first_not_of(kSpace, at + kDeclaration.size());
    if (name == std::string::npos || text[name] == '%') {
      found.fault = "declares a parameter entity";
      return found;
    }
    const auto name_end = std::min(text.find_first_of(kSpace, name), text.size());
    const auto quote = text.find_first_not_of(kSpace, name_end);
    // Anything but a quote after the name, such as SYSTEM, names a value held elsewhere. A
    // declaration cut off after its name ends here too.
    if (quote == std::string::npos || (text[quote] != '"' && text[quote] != '\'')) {
      found.fault = "declares an external entity";
      return found;
    }
    const auto close = text.find(text[quote], quote + 1);
    if (close == std::string::npos) {
      found.fault = "has an entity without an end";
      return found;
    }
    // emplace keeps the first declaration of a name and ignores later ones, as XML does.
    found.values.emplace(text.substr(name, name_end - name),
                         text.substr(quote + 1, close - quote - 1));
  }
  return found;
}

// How much longer `text` grows when the references of declared entities in it are expanded, at
// most kBeyond. Each entity's size is found once; one met again while its own value is being
// expanded refers to itself.
class Expansion {
 public:
  explicit Expansion(const Entities& entities) : entities_(entities) {}

  // A reference adds its entity's whole size while its own characters stay counted, so the result
  // errs high: &a; with a value of 10 bytes adds 10, not 7. Names the file does not declare add
  // nothing.
  std::size_t growth(std::string_view text) {
    std::size_t grown = 0;
    for (auto amp = text.find('&'); amp != std::string_view::npos && grown < kBeyond;
         amp = text.find('&', amp + 1)) {
      // A reference ends at ';' before any character a name cannot hold: each scan stops at the
      // next '&' at the latest, so the whole text is read once.
      const auto semi = text.find_first_of(";&<>\"' \t\r\n", amp + 1);
      if (semi == std::string_view::npos) break;
      if (text[semi] != ';') continue;
      const auto it = entities_.values.find(text.substr(amp + 1, semi - amp - 1));
      if (it != entities_.values.end()) grown = add(grown, size(it->first, it->second));
    }
    return grown;
  }
  bool loops() const { return loops_; }

 private:
  // The value's length plus its own growth: with a of 10 bytes and b written as &a;&a;, b is 6 +
  // 20 = 26.
  std::size_t size(const std::string& name, const std::string& value) {
    if (auto known = sizes_.find(name); known != sizes_.end()) return known->second;
    // expanding_ holds the names on the current path down, so meeting one again closes a loop.
    // kBeyond then ends the scans above it early.
    if (!expanding_.insert(name).second) {
      loops_ = true;
      return kBeyond;
    }
    const std::size_t whole = add(value.size(), growth(value));
    expanding_.erase(name);
    sizes_[name] = whole;
    return whole;
  }

  const Entities& entities_;
  std::map<std::string, std::size_t> sizes_;
  std::set<std::string> expanding_;
  bool loops_ = false;
};

ArtCheck refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

}  // namespace

// Each number is held to the limit by itself: x = 8000 with w = 8000 passes.
bool drawable_art_box(const Rect& box) {
  const auto within = [](double v) { return std::isfinite(v) && std::fabs(v) <= kLargestArtBox; };
  return within(box.x) && within(box.y) && within(box.w) && within(box.h) && box.w > 0 && box.h > 0;
}

std::string art_size_fault(std::size_t bytes) {
  return bytes > kMostArtBytes ? "larger than " + std::to_string(kMostArtBytes) + " bytes" : "";
}

ArtCheck check_art(const std::string& text) {
  if (std::string fault = art_size_fault(text.size()); !fault.empty()) return refused(fault);
  const Entities entities = declared_entities(text);
  if (!entities.fault.empty()) return refused(entities.fault);
  if (!entities.values.empty()) {
    Expansion expansion(entities);
    const std::size_t whole = add(text.size(), expansion.growth(text));
    // Asked before the size, since a loop also brings the sum to kBeyond and would be reported as
    // mere bulk.
    if (expansion.loops()) return refused("has an entity that refers to itself");
    if (whole > kMostArtBytes)
      return refused("its entities expand it beyond " + std::to_string(kMostArtBytes) + " bytes");
  }
  const auto box = svg_view_box(text);
  if (!box) return refused("no viewBox of four numbers with a positive size on its <svg> element");
  if (!drawable_art_box(*box))
    return refused("its viewBox lies beyond " + std::to_string(int(kLargestArtBox)) +
                   " units, larger than any art the book can draw");
  return {box, ""};
}

}  // namespace selvora
