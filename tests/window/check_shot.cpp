// Checks a shot of the real window against the shot of a headless run of the same script: the
// design area at 1:1, not blank, green where the book's trees and meadows are, and the same
// picture as the headless run drew (see shot_pixels.hpp: pixels_apart), though the window draws
// it with its own renderer, software or OpenGL, and the shot reads it back from the window.
//
//   selvora_check_shot WINDOW.png HEADLESS.png

#include <cstdint>
#include <iostream>
#include <map>
#include <string>

#include "shot_pixels.hpp"

namespace {

using selvora::shots::at;
using selvora::shots::kHeight;
using selvora::shots::kWidth;
using selvora::shots::Rgb;
using selvora::shots::Surface;

// Blank: one colour over nearly everything (an undrawn black frame, a cleared target).
constexpr double kMostOfOneColour = 0.9;
// The cover and the tree scene are mostly trees, hills and meadow.
constexpr double kLeastGreen = 0.05;
// The two renderings may differ by rounding at the edges of the art, no more.
constexpr double kMostPixelsApart = 0.01;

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
  const Surface window = selvora::shots::load(argv[1]), headless = selvora::shots::load(argv[2]);
  if (!window || !headless) return 1;
  std::map<std::uint32_t, int> colours;
  int green = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb w = at(window.get(), x, y);
      ++colours[std::uint32_t(w.r) << 16 | std::uint32_t(w.g) << 8 | std::uint32_t(w.b)];
      if (w.g > w.r + 20 && w.g > w.b + 20) ++green;
    }
  const double pixels = double(kWidth) * kHeight;
  const int apart = selvora::shots::pixels_apart(window.get(), headless.get());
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
