#pragma once

#include <cstddef>
#include <string_view>

namespace selvora {

/// How deep content and settings files may nest their lists and objects: far more than any of
/// ours, and shallow enough that reading and copying a parsed file never exhausts the stack.
inline constexpr std::size_t kMostJsonDepth = 64;

/// True when the lists and objects of JSON `text` nest deeper than `most` (brackets inside
/// strings do not count). Checked before parsing, since a parsed document is copied and
/// destroyed recursively.
bool nests_deeper_than(std::string_view text, std::size_t most = kMostJsonDepth);

}  // namespace selvora
