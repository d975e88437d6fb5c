#pragma once

#include <string>
#include <variant>

namespace selvora {

/// A value of a shared field: flag, integer, real number or text.
using Value = std::variant<bool, int, double, std::string>;

/// The value as a trace or a log line shows it (true/false, numbers without trailing zeros).
std::string to_text(const Value& value);

/// True when `expected` (as a script writes it) matches `value`; numbers within 0.005.
bool matches(const Value& value, const std::string& expected);

/// Parses `text` into a value of the same kind as `like`; false when it does not fit.
bool parse_like(const Value& like, const std::string& text, Value& out);

}  // namespace selvora
