/*
 * Turns script text into a list of commands and reads numbers out of their arguments. Parsing
 * takes one line at a time, drops what follows a '#', finds the verb in a table and cuts the rest
 * into as many arguments as the table says. It checks only verbs and argument counts, reporting
 * through `error`; the number readers run later on a parsed command and throw ScriptFailure
 * instead.
 */
#include "runtime/script/script.hpp"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace selvora {

namespace {

// Each verb with the number of its arguments, one a line; the last takes the rest of the line.
// -1 after a count: that many or one more (an optional trailing argument, told apart below).
const std::map<std::string, int>& verbs() {
  // clang-format off
  static const std::map<std::string, int> v{
      {"device", 1},
      {"lang", 1},
      {"syslang", 1},
      {"platform", 1},
      {"seed", 1},
      {"net", 1},
      {"set store", 3},
      {"start", 0},
      {"wait", 1},
      {"frames", 1},
      {"down", 2},
      {"move", 2},
      {"up", 2},
      {"drag", 5},
      {"tap", 1},
      {"press", 1},
      {"swipe", 1},
      {"pan", 2},
      {"accel", 3},
      {"focus", 1},
      {"key", 1},
      {"set field", 2},
      {"goto", 1},
      {"show field", 1},
      {"web go", 1},
      {"shot", 1},
      {"shot screen", 1},
      {"expect scene", 1},
      {"expect frame", 1},
      {"expect field", 2},
      {"expect store", 3},
      {"expect visible", 1},
      {"expect hidden", 1},
      {"expect whole", 1},
      {"expect y", 2},
      {"expect label", 2},
      {"expect sound", 1},
      {"expect silent", 1},
  };
  // clang-format on
  return v;
}

// '\r' counts as blank, so a script with CRLF line ends parses like any other.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Splits `rest` into `n` arguments, the last taking what remains.
bool split(const std::string& rest, int n, std::vector<std::string>& out) {
  // With n = 2, "score  10 points" gives "score" and "10 points": only the last argument may hold
  // spaces.
  std::istringstream in(rest);
  for (int i = 0; i + 1 < n; ++i) {
    std::string a;
    if (!(in >> a)) return false;
    out.push_back(a);
  }
  if (n == 0) return trim(rest).empty();
  std::string last;
  std::getline(in, last);
  last = trim(last);
  // A missing last argument fails too, so on success `out` has gained exactly `n` non-empty
  // arguments, which lets later code index them.
  if (last.empty()) return false;
  out.push_back(last);
  return true;
}

std::string number_text(double v) {
  std::ostringstream out;
  // The default six digits would print a limit of 86400000 as 8.64e+07.
  out << std::setprecision(15) << v;
  return out.str();
}

// Reads one line without its end, or only the first kLongestScriptLine + 1 characters of a
// longer one; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  if (!buf) return false;
  for (int ch = buf->sbumpc();; ch = buf->sbumpc()) {
    // A last line without '\n' still counts; nothing after the final '\n' does not.
    if (ch == std::char_traits<char>::eof()) return !line.empty();
    // Stopping one character past the limit is enough for the caller to tell a line that is too
    // long from one of exactly the limit.
    if (ch == '\n' || line.size() > kLongestScriptLine) return true;
    line.push_back(static_cast<char>(ch));
  }
}

// Words that a message quotes are cut to this many bytes.
constexpr std::size_t kLongestQuote = 40;

}  // namespace

// The whole text must be used up, so "12ms" fails, and an overflow such as "1e999" fails as
// infinite. `out` is written even on failure.
bool read_number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

std::string excerpt(const std::string& text) {
  if (text.size() <= kLongestQuote) return text;
  // text[cut] is the first byte dropped; while it continues a character, the cut moves back. A
  // two-byte character at bytes 39 and 40 is left out whole, keeping 39 bytes.
  std::size_t cut = kLongestQuote;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8
  return text.substr(0, cut) + "...";
}

bool parse_script(const std::string& text, std::vector<Command>& out, std::string& error) {
  std::istringstream in(text);
  return parse_script(in, out, error);
}

// Commands are appended to `out`, and those before a bad line stay there on failure; `cut` is set
// only on success.
bool parse_script(std::istream& in, std::vector<Command>& out, std::string& error, bool* cut) {
  std::string raw;
  bool recording = false, ended = false;
  for (int line = 1; read_line(in, raw); ++line) {
    if (line == 1) recording = raw.starts_with(kRecordingBegins);
    // Tested on the raw line, since the mark is itself a comment and would be dropped below. Blank
    // lines may follow it; anything else clears `ended` again.
    ended = trim(raw) == kRecordingEnds || (ended && trim(raw).empty());
    if (raw.size() > kLongestScriptLine) {
      error = "line " + std::to_string(line) + ": longer than " +
              std::to_string(kLongestScriptLine) + " characters";
      return false;
    }
    const auto hash = raw.find('#');
    const std::string body = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (body.empty()) continue;
    std::istringstream words(body);
    std::string first, second;
    words >> first >> second;
    std::string verb = first;
    // Two words are tried before one, so "shot screen a" is not taken as "shot" with the argument
    // "screen a"; "wait 500" misses here and is found as "wait".
    auto it = verbs().find(first + " " + second);
    if (it != verbs().end())
      verb = first + " " + second;
    else
      it = verbs().find(first);
    if (it == verbs().end()) {
      error = "line " + std::to_string(line) + ": unknown command '" + excerpt(first) + "'";
      return false;
    }
    const std::string rest =
        trim(body.substr(std::min(body.size(), body.find(verb) + verb.size())));
    Command c{line, verb, {}};
    if (!split(rest, it->second, c.args)) {
      error = "line " + std::to_string(line) + ": " + verb + " takes " +
              std::to_string(it->second) + " argument" + (it->second == 1 ? "" : "s");
      return false;
    }
    out.push_back(std::move(c));
  }
  if (cut) *cut = recording && !ended;
  return true;
}

double script_number(const Command& c, size_t i) {
  double v = 0;
  if (!read_number(c.args.at(i), v))
    throw ScriptFailure{2, "bad number '" + excerpt(c.args[i]) + "'"};
  return v;
}

// Both bounds are allowed values.
double script_number(const Command& c, size_t i, double least, double most) {
  const double v = script_number(c, i);
  if (v < least || v > most)
    throw ScriptFailure{2, "number '" + excerpt(c.args[i]) + "' out of range (" +
                               number_text(least) + " to " + number_text(most) + ")"};
  return v;
}

// The timing is the drag's last argument, so it holds one or two words: "300" means 300 ms in 10
// steps, "300 20" means 20 steps, and a third word is refused. A fraction of a step is dropped.
DragTiming drag_timing(const Command& c) {
  std::istringstream in(c.args.at(4));
  std::string ms_text, steps_text, extra;
  in >> ms_text >> steps_text >> extra;
  double ms = 0, steps = 10;
  if (!read_number(ms_text, ms) || (!steps_text.empty() && !read_number(steps_text, steps)) ||
      !extra.empty() || steps < 1 || steps > kMostSteps || ms < 0 || ms > kLongestWaitMs)
    throw ScriptFailure{2, "bad drag timing '" + excerpt(c.args[4]) + "'"};
  return {ms, static_cast<int>(steps)};
}

}  // namespace selvora
