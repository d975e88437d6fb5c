#pragma once

// The real book on a 768 x 1024 window with the device's renderer, on a virtual clock, for the
// device's benchmarks. Builds under `make bench`, which runs them under a virtual X server.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/root_state.hpp"
#include "platform/sdl/art_ahead.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/library.hpp"
#include "runtime/stage.hpp"

namespace selvora::bench {

/// The display's frame budget at 60 frames per second.
constexpr double kBudgetMs = 1000.0 / 60;

/// The window a bench draws in: its pixels, and its renderer.
struct WindowSpec {
  int width = 768;
  int height = 1024;
  enum class Drawing {
    as_the_program_chooses,
    software,
    opengl
  } drawing = Drawing::as_the_program_chooses;
};

/// A shown window (of the design area's size unless asked otherwise) and the book's stage
/// drawing into it.
class BookOnWindow {
 public:
  /// Loads and checks the content; on failure `error` says why and stage() must not be used.
  explicit BookOnWindow(WindowSpec window_spec = {});
  ~BookOnWindow();
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  Stage& stage() { return *stage_; }
  std::string renderer_name() const { return video_ ? video_->renderer_name() : "none"; }

  /// Moves the main timeline to `scene` and plays; false when the content has no such scene.
  bool go_to(const std::string& scene, int frame = 1);
  /// One display frame: the stage's tick (logic, and drawing when something moved), drawing
  /// anyway when nothing did, and a wait until the drawing has reached the window.
  void frame();
  /// The pieces of art the present frame draws.
  int pieces() const;
  /// What rasterizes art ahead, as on the device.
  const sdl::ArtAhead& ahead() const { return *ahead_; }
  /// The texture memory the renderer's art cache holds, in bytes.
  std::size_t art_bytes() const { return renderer_->cache().held_bytes(); }

 private:
  std::string error_;
  Library library_;
  Behaviours behaviours_;
  std::string data_dir_;
  std::unique_ptr<sdl::SdlVideo> video_;
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  std::unique_ptr<sdl::ArtAhead> ahead_;
  RootState fields_;
  std::unique_ptr<HeadlessWorld> world_;
  Stage* stage_ = nullptr;
};

/// `ms` as a share of the frame budget.
inline double budget_share(double ms) {
  return ms / kBudgetMs;
}

}  // namespace selvora::bench
