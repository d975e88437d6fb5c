#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "runtime/geometry.hpp"

namespace selvora::sdl {

/// Where a texture's corners land on the target, in the texture's order: (0, 0), (1, 0), (1, 1)
/// and (0, 1) of its coordinates. An affine image of it: a parallelogram.
using Corners = std::array<Point, 4>;

/// The triangles that draw a texture over its corners, in as many SDL_RenderGeometry calls as
/// `calls` (each a range of `indices`), so that every renderer draws them the same.
///
/// SDL's software renderer draws two triangles that make an upright rectangle as one rectangle
/// copied from one of its corners to the opposite one, which cannot turn a texture: one turned a
/// quarter (its rows down the target) would come out mirrored across that diagonal. And it works
/// out a triangle's texels in 32-bit integers, texel coordinates times twice the triangle's area
/// in quarter pixels, which past 2^31 overflow and read outside the texture: a piece a thousand
/// pixels across, aslant, on a large window. So a texture upright and unturned is one rectangle,
/// which SDL copies exactly; any other is a grid of cells small enough for its texture, whose
/// triangles go in two calls, each cell's first halves then their second, so that no two in a row
/// share an edge.
struct TextureGeometry {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  struct Call {
    int first, count;  // of `indices`
  };
  std::vector<Call> calls;
};

/// The largest area of a triangle, in pixels, that SDL's software renderer draws right from a
/// texture `texels` wide or tall (its larger side), with room to spare.
double largest_triangle_area(int texels);

/// Fills `out` with the geometry of a texture whose larger side is `texels` over `corners`, in
/// `colour`.
void texture_geometry(const Corners& corners, SDL_Color colour, int texels, TextureGeometry& out);

/// Draws `texture` over `corners` in `colour` (see texture_geometry); `scratch` is reused.
void draw_texture(SDL_Renderer* sdl, SDL_Texture* texture, const Corners& corners, SDL_Color colour,
                  int texels, TextureGeometry& scratch);

}  // namespace selvora::sdl
