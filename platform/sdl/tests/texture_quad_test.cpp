#include "platform/sdl/texture_quad.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace selvora::sdl {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

Corners corners_through(const Affine& m, double w, double h) {
  return {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
}

bool same_place(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y;
}

double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  (b.position.y - a.position.y) * (c.position.x - a.position.x)) /
         2;
}

TEST(TextureGeometry, UprightArtMirroredOrNotIsOneRectangle) {
  for (const Affine& m : {Affine{}, Affine{-2, 0, 0, 1, 500, 0}, Affine{1, 0, 0, -1, 0, 900}}) {
    TextureGeometry g;
    texture_geometry(corners_through(m, 1400, 2900), kWhite, 2900, g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].count, 6);
    EXPECT_EQ(g.vertices.size(), 4u);
  }
}

struct Aslant {
  const char* name;
  Affine m;
  double w, h;
  int texels;
};

class TextureGeometryAslant : public ::testing::TestWithParam<Aslant> {};

// What SDL's software renderer would take for a rectangle, or overflow on, never reaches it;
// and the cells still cover the texture exactly, each vertex where the transform puts it.
TEST_P(TextureGeometryAslant, CellsAreSmallNoTwoInARowShareAnEdgeAndTheyMapTheTexture) {
  const Aslant& c = GetParam();
  TextureGeometry g;
  texture_geometry(corners_through(c.m, c.w, c.h), kWhite, c.texels, g);
  ASSERT_GE(g.calls.size(), 2u);
  double covered = 0;
  for (const TextureGeometry::Call& call : g.calls) {
    ASSERT_EQ(call.count % 3, 0);
    for (int t = 0; t < call.count; t += 3) {
      const int* k = &g.indices[call.first + t];
      const SDL_Vertex &a = g.vertices[k[0]], &b = g.vertices[k[1]], &v = g.vertices[k[2]];
      EXPECT_LE(area(a, b, v), largest_triangle_area(c.texels)) << "triangle " << t / 3;
      covered += area(a, b, v);
      if (t == 0) continue;
      int shared = 0;
      for (int i = 0; i < 3; ++i)
        for (int j = -3; j < 0; ++j) shared += same_place(g.vertices[k[i]], g.vertices[k[j]]);
      EXPECT_LT(shared, 2) << "triangles " << t / 3 - 1 << " and " << t / 3 << " share an edge";
    }
  }
  EXPECT_NEAR(covered, std::abs(c.m.a * c.m.d - c.m.b * c.m.c) * c.w * c.h, 1e-3 * covered);
  for (const SDL_Vertex& v : g.vertices) {
    const Point p = c.m.apply({v.tex_coord.x * c.w, v.tex_coord.y * c.h});
    EXPECT_NEAR(v.position.x, p.x, 1e-2);
    EXPECT_NEAR(v.position.y, p.y, 1e-2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextureGeometryAslant,
    ::testing::Values(
        // The ant's climb: turned a quarter and mirrored, a small piece in one cell.
        Aslant{"TurnedAQuarterAndMirrored", Affine::place(400, 800, 90, -1, 1), 256, 230, 256},
        // The tree's crown swaying on a 1600 x 2000 window: a hair off upright, 1234 pixels wide.
        Aslant{"LargeAndAHairOffUpright", Affine::place(785, 1845, -0.05, 1.85, 1.85), 668, 370,
               1234},
        Aslant{"Skewed", {1, 0, 0.4, 1, 0, 0}, 300, 200, 300},
        Aslant{"LargeTextureTurnedAndShrunk", Affine::place(2000, 2700, 30, 0.5, 0.5), 4000, 5000,
               5000}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
