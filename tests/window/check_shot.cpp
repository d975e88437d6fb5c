// Checks a shot of the real window against the shot of a headless run of the same script: the
// design area at 1:1, not blank, green where the book's trees and meadows are, and the same
// picture as the headless run drew (both go through the same renderer; only the target differs).
//
//   selvora_check_shot WINDOW.png HEADLESS.png

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace {

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

constexpr int kWidth = 768, kHeight = 1024;
// Blank: one colour over nearly everything (an undrawn black frame, a cleared target).
constexpr double kMostOfOneColour = 0.9;
// The cover and the tree scene are mostly trees, hills and meadow.
constexpr double kLeastGreen = 0.05;
// The two renderings may differ by rounding at the edges of the art, no more.
constexpr int kLevelsApart = 24;
constexpr double kMostPixelsApart = 0.01;

struct Rgb {
  int r, g, b;
};

Rgb at(cairo_surface_t* s, int x, int y) {
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

Surface load(const char* file) {
  Surface s(cairo_image_surface_create_from_png(file));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    std::cerr << file << ": cannot read a PNG\n";
    return nullptr;
  }
  if (cairo_image_surface_get_width(s.get()) != kWidth ||
      cairo_image_surface_get_height(s.get()) != kHeight) {
    std::cerr << file << ": not " << kWidth << " x " << kHeight << "\n";
    return nullptr;
  }
  return s;
}

bool fails(const std::string& what, double value, const char* file) {
  std::cerr << file << ": " << what << " (" << value << ")\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: selvora_check_shot WINDOW.png HEADLESS.png\n";
    return 2;
  }
  const Surface window = load(argv[1]), headless = load(argv[2]);
  if (!window || !headless) return 1;
  std::map<std::uint32_t, int> colours;
  int green = 0, apart = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb w = at(window.get(), x, y), h = at(headless.get(), x, y);
      ++colours[std::uint32_t(w.r) << 16 | std::uint32_t(w.g) << 8 | std::uint32_t(w.b)];
      if (w.g > w.r + 20 && w.g > w.b + 20) ++green;
      if (std::abs(w.r - h.r) > kLevelsApart || std::abs(w.g - h.g) > kLevelsApart ||
          std::abs(w.b - h.b) > kLevelsApart)
        ++apart;
    }
  const double pixels = double(kWidth) * kHeight;
  int most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  bool failed = false;
  if (most / pixels > kMostOfOneColour)
    failed = fails("blank: one colour covers most of it", most / pixels, argv[1]);
  if (green / pixels < kLeastGreen)
    failed = fails("hardly any green: the trees and meadows are missing", green / pixels, argv[1]);
  if (apart / pixels > kMostPixelsApart)
    failed =
        fails(std::string("differs from the headless shot ") + argv[2], apart / pixels, argv[1]);
  return failed ? 1 : 0;
}
