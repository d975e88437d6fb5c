/*
 * Sets up the book for measuring: content is loaded and checked, then a window and renderer are
 * opened, then a stage is built that draws through them. The first failure leaves its reason in
 * error_ and the later members null, so callers must test ok() before using the rest. After that
 * go_to picks a scene, frame runs and draws one tick, and pieces draws the same stage into a
 * counter.
 */
#include "sdl_book.hpp"

#include <filesystem>

#include "book/book.hpp"
#include "book/places_ahead.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"

namespace selvora::bench {

namespace {

// Counts the art a frame draws.
struct Counting final : Renderer {
  int pieces = 0;
  // Restarts the count, so a frame begun again is not added to the one before.
  void begin_frame(Align) override { pieces = 0; }
  void draw_art(const std::string&, const Rect&, const Affine&, double) override { ++pieces; }
  void end_frame() override {}
};

}  // namespace

BookOnWindow::BookOnWindow(WindowSpec window_spec) {
  install_book(behaviours_);
  auto errors = load_content(SELVORA_CONTENT_DIR, library_);
  Needs needs;
  behaviours_.declare(needs);
  // Needs are checked only after a clean load, so a loading error is the one reported.
  if (errors.empty()) errors = needs.unmet(library_);
  if (!errors.empty()) {
    error_ = "content: " + errors.front();
    return;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "selvora-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern, which then holds the real path; the fallback name
  // tells the destructor there is nothing to delete.
  data_dir_ = mkdtemp(pattern.data()) ? pattern : "/nonexistent";
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the cost of a frame, not the wait for the display
  sdl::VideoOptions options;
  options.width = window_spec.width;
  options.height = window_spec.height;
  options.software = window_spec.drawing == WindowSpec::Drawing::as_the_program_chooses
                         ? sdl::software_draws_best()
                         : window_spec.drawing == WindowSpec::Drawing::software;
  video_ = sdl::SdlVideo::open(options, error_);
  if (!video_) return;
  // Not asking for software does not ensure OpenGL, so the renderer obtained is checked by name.
  if (window_spec.drawing == WindowSpec::Drawing::opengl && video_->renderer_name() != "opengl") {
    error_ = "no OpenGL renderer here";
    return;
  }
  renderer_ = std::make_unique<sdl::SdlRenderer>(
      video_->renderer(), std::filesystem::path(SELVORA_CONTENT_DIR) / "art");
  world_ = std::make_unique<HeadlessWorld>(library_, nullptr, data_dir_);
  stage_ = &world_->make_stage(behaviours_, {.renderer = renderer_.get(), .fields = &fields_});
  // A fixed seed repeats the same random choices from run to run.
  stage_->random().seed(1);
  ahead_ = std::make_unique<sdl::ArtAhead>(*renderer_,
                                           std::filesystem::path(SELVORA_CONTENT_DIR) / "art");
  renderer_->set_under_way(ahead_.get());
  stage_->start();
}

BookOnWindow::~BookOnWindow() {
  // The world uses the folder, so it goes before the folder is removed; data_dir_ is still empty
  // if setup failed early.
  world_.reset();
  if (data_dir_.size() > 1 && data_dir_ != "/nonexistent") std::filesystem::remove_all(data_dir_);
}

bool BookOnWindow::go_to(const std::string& scene, int frame) {
  if (!stage_->main().symbol().scene_named(scene)) return false;
  stage_->main().goto_and_play(scene, frame);
  return true;
}

void BookOnWindow::frame() {
  const uint64_t drawn = stage_->frames_drawn();
  stage_->run_frames(1);
  // An unchanged count means the tick drew nothing.
  if (stage_->frames_drawn() == drawn) stage_->draw(true);
  // Reading a pixel back waits for the renderer to finish what it was given.
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(video_->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  // As the device's loop does after a frame is shown: the art of what may come next.
  ahead_->turn(stage_->main(), places_ahead(*stage_));
}

int BookOnWindow::pieces() const {
  Counting count;
  stage_->draw_on(count);
  return count.pieces;
}

}  // namespace selvora::bench
