#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_video.hpp"

namespace selvora {
class Stage;
}

namespace selvora::sdl {

/// Writes the stage's present frame to a PNG, the design area (or the device's whole screen) at
/// one pixel per unit, through a renderer of its own on `sdl`, so that the art it rasterizes at
/// that scale does not push out the art of the window's scale.
class StageShots {
 public:
  StageShots(SDL_Renderer* sdl, std::filesystem::path art_root) : renderer_(sdl, art_root) {}
  /// Returns an empty string, or what went wrong.
  std::string take(const Stage& stage, const std::filesystem::path& png,
                   ShotArea area = ShotArea::design);
  void forget_art() { renderer_.forget_art(); }

 private:
  SdlRenderer renderer_;
};

/// Shots in the window: the stage's present frame drawn in the window by its own renderer and
/// read back from it before it is shown, the window's pixels as they reach the screen; the
/// device's whole screen as StageShots draws it.
class WindowShots {
 public:
  WindowShots(SdlRenderer& window, std::filesystem::path art_root)
      : renderer_(window), offscreen_(window.sdl(), std::move(art_root)) {}
  /// Returns an empty string, or what went wrong.
  std::string take(const Stage& stage, const std::filesystem::path& png, ShotArea area);
  void forget_art() { offscreen_.forget_art(); }

 private:
  SdlRenderer& renderer_;
  StageShots offscreen_;
};

/// Shots without any display: SDL's offscreen video (unless SDL_VIDEODRIVER names another
/// driver), opened at the first shot, so that a run without shots never starts SDL.
class OffscreenShots {
 public:
  explicit OffscreenShots(std::filesystem::path art_root) : art_root_(std::move(art_root)) {}
  std::string take(const Stage& stage, const std::filesystem::path& png,
                   ShotArea area = ShotArea::design);

 private:
  std::filesystem::path art_root_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<StageShots> shots_;
};

}  // namespace selvora::sdl
