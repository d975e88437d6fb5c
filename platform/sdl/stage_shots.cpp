/*
 * Writes a stage's frame to a PNG by three routes. StageShots draws it anew at one pixel per
 * design unit, WindowShots reads the window's own pixels back but leaves whole-screen shots to a
 * StageShots, and OffscreenShots opens a hidden video on first use and then works through a
 * StageShots too.
 */
#include "platform/sdl/stage_shots.hpp"

#include <cmath>

#include "platform/sdl/design_shot.hpp"

#include "runtime/screen_area.hpp"
#include "runtime/stage.hpp"

namespace selvora::sdl {

std::string StageShots::take(const Stage& stage, const std::filesystem::path& png, ShotArea area) {
  // Rounded so that the height shown and the image's height in whole pixels agree.
  const double height = area == ShotArea::screen
                            ? std::round(screen_height_in_design_units(stage.device()))
                            : kDesignHeight;
  renderer_.show_height(height);
  return write_shot(
      renderer_, static_cast<int>(kDesignWidth), static_cast<int>(height),
      [&] { stage.draw_on(renderer_); }, png);
}

std::string WindowShots::take(const Stage& stage, const std::filesystem::path& png, ShotArea area) {
  if (area == ShotArea::screen) return offscreen_.take(stage, png, area);
  SDL_Renderer* sdl = renderer_.sdl();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl, &width, &height);
  // Starts out as an error, which stands if drawing never reaches the hook.
  Raster shot{nullptr, "the window's frame was not drawn"};
  renderer_.before_next_present([&] { shot = read_pixels(sdl, width, height); });
  stage.draw_on(renderer_);
  // The hook refers to locals of this call, so it must not outlive it.
  renderer_.before_next_present(nullptr);
  return write_png(shot, png);
}

std::string OffscreenShots::take(const Stage& stage, const std::filesystem::path& png,
                                 ShotArea area) {
  // Set last, so that after a failed open the next shot tries again.
  if (!shots_) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    VideoOptions options;
    options.hidden = true;
    std::string error;
    video_ = SdlVideo::open(options, error);
    if (!video_) return error;
    shots_ = std::make_unique<StageShots>(video_->renderer(), art_root_);
  }
  return shots_->take(stage, png, area);
}

}  // namespace selvora::sdl
