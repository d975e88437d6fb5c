/*
 * Separates the lines that prepare a launch from those that play. take_setup walks the commands in
 * order, hands each setup line to apply_setup and keeps the others; a ScriptFailure thrown on the
 * way becomes an error text with the line's number.
 */
#include "runtime/script/setup.hpp"

#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

namespace selvora {

namespace {

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool is_setup(const std::string& verb) {
  static const std::set<std::string> setup{"device", "lang", "syslang",  "platform",
                                           "seed",   "net",  "set store"};
  return setup.count(verb) > 0;
}

void apply_setup(const Command& c, ScriptSetup& setup) {
  // The conditional yields a temporary string, which this reference keeps alive to the end of the
  // function.
  const std::string& a = c.args.empty() ? "" : c.args[0];
  if (c.verb == "device") {
    if (!parse_screen(a, setup.device))
      throw ScriptFailure{2, "bad device '" + excerpt(a) + "' (want WxH@DPI)"};
  } else if (c.verb == "lang") {
    // A `lang` line replaces the whole list, and empty tags are skipped: "de, en," gives "de" and
    // "en".
    setup.device.preferred_languages.clear();
    std::istringstream in(a);
    for (std::string tag; std::getline(in, tag, ',');)
      if (!trim(tag).empty()) setup.device.preferred_languages.push_back(trim(tag));
  } else if (c.verb == "syslang") {
    setup.device.system_language = a;
  } else if (c.verb == "platform") {
    setup.device.manufacturer = a;
  } else if (c.verb == "seed") {
    // Up to 2^53 a double holds every whole number exactly. The range check also keeps negative
    // values from the cast; a fraction is dropped.
    setup.seed = static_cast<uint64_t>(script_number(c, 0, 0, 9007199254740992.0));  // 2^53
  } else if (c.verb == "net") {
    if (a != "on" && a != "off") throw ScriptFailure{2, "net takes on or off"};
    setup.network = a == "on";
  } else if (c.verb == "set store") {
    if (!valid_store_name(c.args[0]))
      throw ScriptFailure{2, "bad store name '" + excerpt(c.args[0]) + "'"};
    // Entries are appended, so a store value set twice stays in the list twice, in script order.
    setup.stores.emplace_back(c.args[0], c.args[1], script_number(c, 2));
  }
}

}  // namespace

bool valid_store_name(const std::string& s) {
  if (s.empty()) return false;
  // The cast matters because isalnum is undefined for a negative char.
  for (char ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  return true;
}

bool parse_screen(const std::string& text, DeviceInfo& device) {
  int w = 0, h = 0;
  double dpi = 0;
  char x = 0, at = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h >> at >> dpi) || x != 'x' || at != '@' || w <= 0 || h <= 0 ||
      !(dpi > 0) || !std::isfinite(dpi))
    return false;
  // Any further word refuses the text, as in "640x1136@326 2". `device` is written only after this
  // last check, so a failure leaves it untouched.
  std::string rest;
  if (in >> rest) return false;
  device.screen_width = w;
  device.screen_height = h;
  device.dpi = dpi;
  return true;
}

bool take_setup(std::vector<Command>& script, ScriptSetup& setup, std::string& error) {
  std::vector<Command> rest;
  // Set by `start` or by the first command that is not setup, so `start` may be left out but
  // cannot follow such a command.
  bool begun = false;
  for (const Command& c : script) {
    try {
      if (is_setup(c.verb)) {
        if (begun) throw ScriptFailure{2, c.verb + " must come before start"};
        apply_setup(c, setup);
      } else if (c.verb == "start") {
        if (begun) throw ScriptFailure{2, "start given twice"};
        begun = true;
      } else {
        begun = true;
        rest.push_back(c);
      }
    } catch (const ScriptFailure& f) {
      error = "line " + std::to_string(c.line) + ": " + f.message;
      return false;
    }
  }
  // `script` is replaced only on success, though `setup` keeps what was applied before a bad line.
  script = std::move(rest);
  return true;
}

}  // namespace selvora
