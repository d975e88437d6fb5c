// Rasterizes the book's art for the browser, where librsvg does not run: every SVG the content
// draws, by the same code as the desktop's window (svg_raster), as PNGs of its whole box at each
// scale asked for (pixels per design unit).
//   selvora_art_raster CONTENT_DIR OUT_DIR SCALE...
// writes, under each piece's art path (.svg as .png):
// - OUT_DIR/<SCALE>x-first/: the art of the book's first seconds, which the page loads first;
// - OUT_DIR/<SCALE>x-later/: the rest, which it loads once the first picture is shown;
// - OUT_DIR/boxes/: for each SVG, one of its viewBox alone, which the page's content loader
//   reads in place of the picture.
// Exit status 2 when the content or any art cannot be read or written, naming the file.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/art_to_come.hpp"
#include "platform/sdl/svg_raster.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/library.hpp"

namespace fs = std::filesystem;
using namespace selvora;

namespace {

constexpr int kCannotRun = 2;
// The book's first seconds: the cover's first two at its 35 frames a second.
constexpr int kFirstFrames = 70;

struct Job {
  std::string art;
  Rect box;
  double scale;
  fs::path out;
};

std::string rasterize(const fs::path& art_root, const Job& job) {
  sdl::Raster raster = sdl::rasterize_svg(art_root / job.art, job.box, job.scale);
  if (!raster.surface) return job.art + ": " + raster.error;
  fs::create_directories(job.out.parent_path());
  if (cairo_surface_write_to_png(raster.surface.get(), job.out.c_str()) != CAIRO_STATUS_SUCCESS)
    return job.out.string() + ": cannot be written";
  return "";
}

// An SVG of `box` alone, its numbers written so that they read back as they were.
std::string write_box(const fs::path& file, const Rect& box) {
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, "%.17g %.17g %.17g %.17g", box.x, box.y, box.w, box.h);
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << numbers << "\"/>\n";
  return out ? "" : file.string() + ": cannot be written";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: selvora_art_raster CONTENT_DIR OUT_DIR SCALE...\n";
    return kCannotRun;
  }
  Library library;
  const auto errors = load_content(argv[1], library);
  for (const auto& e : errors) std::cerr << "selvora_art_raster: content: " << e << "\n";
  if (!errors.empty()) return kCannotRun;

  std::map<std::string, Rect> boxes;  // each piece of art once, with its viewBox
  for (const auto& [name, symbol] : library.symbols)
    if (!symbol.art.empty()) boxes.emplace(symbol.art, symbol.art_box);
  std::set<std::string> first;
  if (const Symbol* main = library.symbol("main"))
    for (const sdl::ArtPiece& piece : sdl::art_on_entering(library, *main, 1, kFirstFrames))
      first.insert(piece.path);
  const fs::path out(argv[2]);
  int status = 0;
  for (const auto& [art, box] : boxes)
    if (std::string e = write_box(out / "boxes" / art, box); !e.empty()) {
      std::cerr << "selvora_art_raster: " << e << "\n";
      status = kCannotRun;
    }
  std::vector<Job> jobs;
  for (int i = 3; i < argc; ++i) {
    const std::string scale = argv[i];
    for (const auto& [art, box] : boxes) {
      const std::string part = first.count(art) ? "x-first" : "x-later";
      jobs.push_back({art, box, std::stod(scale),
                      out / (scale + part) / fs::path(art).replace_extension(".png")});
    }
  }
  const fs::path art_root = fs::path(argv[1]) / "art";
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<std::vector<std::string>>> done;
  for (unsigned w = 0; w < workers; ++w)
    done.push_back(std::async(std::launch::async, [&, w] {
      std::vector<std::string> failed;
      for (std::size_t j = w; j < jobs.size(); j += workers)
        if (std::string e = rasterize(art_root, jobs[j]); !e.empty()) failed.push_back(e);
      return failed;
    }));
  for (auto& d : done)
    for (const std::string& e : d.get()) {
      std::cerr << "selvora_art_raster: " << e << "\n";
      status = kCannotRun;
    }
  return status;
}
