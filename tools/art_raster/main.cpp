// Rasterizes the book's art for the browser, where librsvg does not run: every SVG the content
// draws, by the same code as the desktop's window (svg_raster), as PNGs of its whole box at each
// scale asked for (pixels per design unit).
//   selvora_art_raster CONTENT_DIR OUT_DIR SCALE...
// writes OUT_DIR/<SCALE>x/<art path, .svg as .png>. Exit status 2 when the content or any art
// cannot be read or written, naming the file.

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/svg_raster.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/library.hpp"

namespace fs = std::filesystem;
using namespace selvora;

namespace {

constexpr int kCannotRun = 2;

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
  std::vector<Job> jobs;
  for (int i = 3; i < argc; ++i) {
    const std::string scale = argv[i];
    for (const auto& [art, box] : boxes)
      jobs.push_back({art, box, std::stod(scale),
                      fs::path(argv[2]) / (scale + "x") / fs::path(art).replace_extension(".png")});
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
  int status = 0;
  for (auto& d : done)
    for (const std::string& e : d.get()) {
      std::cerr << "selvora_art_raster: " << e << "\n";
      status = kCannotRun;
    }
  return status;
}
