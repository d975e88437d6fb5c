#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/geometry.hpp"

namespace selvora {

/// The most bytes an art file may have, and the most its entities may expand it to: a hundred
/// times the largest art of the book.
inline constexpr std::size_t kMostArtBytes = 4 << 20;

/// The longest side of a viewBox, and the farthest its corner may lie from the origin, in
/// design units: eight design areas, far beyond any piece of art, and within what a raster of it
/// at any screen's scale can be counted in.
inline constexpr double kLargestArtBox = 8192;

/// An art file as the book will draw it: its viewBox, or the reason it will not.
struct ArtCheck {
  std::optional<Rect> box;
  std::string fault;  ///< empty when `box` is set
};

/// Checks an art file's text: no larger than kMostArtBytes, with no entity that expands it
/// beyond that (nor any the file does not hold itself: external or parameter entities), and a
/// viewBox of four numbers with a positive size within kLargestArtBox.
ArtCheck check_art(const std::string& text);

/// Why a file of `bytes` is too large to be art, or "".
std::string art_size_fault(std::size_t bytes);

/// True for a box that art can be drawn in: finite, a positive size, within kLargestArtBox.
bool drawable_art_box(const Rect& box);

}  // namespace selvora
