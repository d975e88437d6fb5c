/*
 * Both kinds of shot end in write_design_shot, which is given a callback that draws the stage; the
 * offscreen kind first opens a hidden video and keeps it for later shots.
 */
#include "platform/sdl/stage_shots.hpp"

#include "platform/sdl/design_shot.hpp"
#include "runtime/stage.hpp"

namespace selvora::sdl {

std::string StageShots::take(const Stage& stage, const std::filesystem::path& png) {
  return write_design_shot(
      renderer_, [&] { stage.draw_on(renderer_); }, png);
}

std::string OffscreenShots::take(const Stage& stage, const std::filesystem::path& png) {
  if (!shots_) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    VideoOptions options;
    options.hidden = true;
    std::string error;
    video_ = SdlVideo::open(options, error);
    // shots_ is still empty here, so the next shot tries to open the video again.
    if (!video_) return error;
    shots_ = std::make_unique<StageShots>(video_->renderer(), art_root_);
  }
  return shots_->take(stage, png);
}

}  // namespace selvora::sdl
