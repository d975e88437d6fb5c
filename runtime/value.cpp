/*
 * Converts shared field values to text and reads or compares text against them, with the kind held
 * in the variant choosing the rule. Numeric text goes through parse_number() in both matches() and
 * parse_like(), so the two accept the same spellings. When parse_like() returns false, its output
 * is left untouched.
 */
#include "runtime/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace selvora {

namespace {

bool parse_number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The whole text must be used up, so "12px" fails; "nan" and numbers that overflow to infinity
  // fail too.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

std::string number_text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  // "2.500000" becomes "2.5", and "3.000000" becomes "3." and then "3". A tiny negative such as
  // -0.0000001 ends as "-0", which is turned into "0".
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

std::string to_text(const Value& value) {
  if (auto b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (auto i = std::get_if<int>(&value)) return std::to_string(*i);
  if (auto d = std::get_if<double>(&value)) return number_text(*d);
  return std::get<std::string>(value);
}

bool matches(const Value& value, const std::string& expected) {
  if (std::holds_alternative<std::string>(value)) return std::get<std::string>(value) == expected;
  if (auto b = std::get_if<bool>(&value)) return expected == (*b ? "true" : "false");
  double want = 0;
  if (!parse_number(expected, want)) return false;
  const double have =
      std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<double>(value);
  // The tolerance lets a script write 1.33 for 1.333333.
  return std::fabs(have - want) <= 0.005;
}

bool parse_like(const Value& like, const std::string& text, Value& out) {
  if (std::holds_alternative<std::string>(like)) {
    out = text;
    return true;
  }
  if (std::holds_alternative<bool>(like)) {
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
  }
  double d = 0;
  if (!parse_number(text, d)) return false;
  if (std::holds_alternative<int>(like)) {
    // Compared as a double, so that a number beyond int is refused before it is ever cast.
    constexpr double kLeast = std::numeric_limits<int>::min(),
                     kMost = std::numeric_limits<int>::max();
    // "7.0" is accepted as 7, while "7.5" is refused.
    if (d != std::floor(d) || d < kLeast || d > kMost) return false;
    out = static_cast<int>(d);
  } else {
    out = d;
  }
  return true;
}

}  // namespace selvora
