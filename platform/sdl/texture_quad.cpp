/*
 * Turns a texture's four corners into vertices, indices and index ranges, then draws each range
 * with one SDL call. An upright texture takes four vertices and one range; any other becomes a
 * grid of cells, with one range for each half of the cells. All ranges index the same vertices, so
 * draw_texture passes the full vertex array every time.
 */
#include "platform/sdl/texture_quad.hpp"

#include <algorithm>
#include <cmath>

namespace selvora::sdl {

namespace {

// SDL's sums stay within a quarter of 2^31: coordinates in half pixels make twice a triangle's
// area four times as many units, and a factor of two is to spare.
constexpr double kLargestProduct = 2147483648.0 / 4 / 2;

// Mirrored art and a half turn pass too, as their edges keep to their axes; a quarter turn fails,
// its first edge being vertical. The comparison is in float because that is what the vertices
// hold.
bool upright_unturned(const Corners& c) {
  const auto f = [](double v) { return static_cast<float>(v); };
  return f(c[0].y) == f(c[1].y) && f(c[1].x) == f(c[2].x) && f(c[2].y) == f(c[3].y) &&
         f(c[3].x) == f(c[0].x);
}

double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

}  // namespace

double largest_triangle_area(int texels) {
  // For 1024 texels this is 268435456 / 1024 = 262144 pixels; the floor of 1 keeps a size of 0
  // from dividing by zero.
  return kLargestProduct / std::max(1, texels);
}

void texture_geometry(const Corners& c, SDL_Color colour, int texels, TextureGeometry& out) {
  // Clearing keeps the vectors' capacity, so a reused `out` seldom allocates.
  out.vertices.clear();
  out.indices.clear();
  out.calls.clear();
  const auto vertex = [&](Point p, float u, float v) {
    out.vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, {u, v}});
  };
  if (upright_unturned(c)) {
    vertex(c[0], 0, 0);
    vertex(c[1], 1, 0);
    vertex(c[2], 1, 1);
    vertex(c[3], 0, 1);
    out.indices = {0, 1, 2, 0, 2, 3};
    out.calls.push_back({0, 6});
    return;
  }
  // Square cells of at most twice the largest triangle's area.
  const double side = std::sqrt(2 * largest_triangle_area(texels));
  const Point across{c[1].x - c[0].x, c[1].y - c[0].y}, down{c[3].x - c[0].x, c[3].y - c[0].y};
  // Rounded up so that no cell's edge is longer than `side`: at 1024 texels that is about 724, and
  // a 1500 pixel edge gets 3 columns. An edge of no length still gets one, which keeps the
  // divisions below valid.
  const int nu = std::max(1, static_cast<int>(std::ceil(length(across.x, across.y) / side)));
  const int nv = std::max(1, static_cast<int>(std::ceil(length(down.x, down.y) / side)));
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      const double u = double(i) / nu, v = double(j) / nv;
      vertex({c[0].x + across.x * u + down.x * v, c[0].y + across.y * u + down.y * v},
             static_cast<float>(u), static_cast<float>(v));
    }
  const auto at = [nu](int i, int j) { return j * (nu + 1) + i; };
  for (int half = 0; half < 2; ++half) {
    out.calls.push_back({static_cast<int>(out.indices.size()), 3 * nu * nv});
    for (int j = 0; j < nv; ++j)
      for (int i = 0; i < nu; ++i) {
        // Both halves of a cell meet on its diagonal. Within one half, neighbouring cells have
        // just a point in common, such as (1, 0) for the first two.
        const int corner = half == 0 ? at(i + 1, j) : at(i, j + 1);
        out.indices.insert(out.indices.end(), {at(i, j), corner, at(i + 1, j + 1)});
      }
  }
}

void draw_texture(SDL_Renderer* sdl, SDL_Texture* texture, const Corners& corners, SDL_Color colour,
                  int texels, TextureGeometry& scratch) {
  texture_geometry(corners, colour, texels, scratch);
  for (const TextureGeometry::Call& call : scratch.calls) {
    SDL_RenderGeometry(sdl, texture, scratch.vertices.data(),
                       static_cast<int>(scratch.vertices.size()),
                       scratch.indices.data() + call.first, call.count);
  }
}

}  // namespace selvora::sdl
