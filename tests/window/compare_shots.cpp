// Compares every shot of one run with the shot of the same name of another run of the same
// script, drawn by another renderer: the same frame must be the same picture, within the
// rounding of each renderer (see shot_pixels.hpp: pixels_apart). Prints each shot's pixels
// apart; where there are too many, writes the first run's shot with them marked in red beside
// it (NAME.apart.png) and fails.
//
//   selvora_compare_shots FOLDER FOLDER_TO_COMPARE_WITH

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "shot_pixels.hpp"

namespace fs = std::filesystem;

namespace {

// Of a frame's 786,432 pixels. SDL's software renderer samples art aslant or scaled nearest where
// OpenGL filters it, which moves an edge by a pixel and changes the colour of its border: the
// busiest frame, the finale's gallery of every animal, has 2,844 such pixels. A piece drawn
// mirrored, misplaced or not at all is far over it: the ant's climb mirrored, over 28,000.
constexpr int kMostPixelsApart = 6000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: selvora_compare_shots FOLDER FOLDER_TO_COMPARE_WITH\n";
    return 2;
  }
  std::vector<fs::path> shots;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".png" && !name.ends_with(".apart.png"))
      shots.push_back(entry.path());
  }
  std::sort(shots.begin(), shots.end());
  if (shots.empty()) {
    std::cerr << argv[1] << ": no shots\n";
    return 1;
  }
  int failed = 0;
  for (const fs::path& shot : shots) {
    const fs::path other = fs::path(argv[2]) / shot.filename();
    const selvora::shots::Surface a = selvora::shots::load(shot.c_str());
    const selvora::shots::Surface b = selvora::shots::load(other.c_str());
    if (!a || !b) {
      ++failed;
      continue;
    }
    const int apart = selvora::shots::pixels_apart(a.get(), b.get());
    std::cout << shot.filename().string() << ": " << apart << " pixels apart\n";
    if (apart <= kMostPixelsApart) continue;
    ++failed;
    std::cerr << shot.string() << ": " << apart << " pixels differ from " << other.string()
              << " (at most " << kMostPixelsApart << ")\n";
    const selvora::shots::Surface marks = selvora::shots::load(shot.c_str());
    selvora::shots::pixels_apart(a.get(), b.get(), marks.get());
    fs::path marked = shot;
    marked.replace_extension(".apart.png");
    cairo_surface_write_to_png(marks.get(), marked.c_str());
  }
  return failed ? 1 : 0;
}
