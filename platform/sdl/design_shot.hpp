#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/svg_raster.hpp"

namespace selvora::sdl {

/// The pixels of the renderer's present target, `width` x `height`, or why there are none.
Raster read_pixels(SDL_Renderer* sdl, int width, int height);

/// Writes `shot` to `png`. Returns an empty string, or what went wrong (the shot's own error).
std::string write_png(const Raster& shot, const std::filesystem::path& png);

/// Runs `draw_frame` (which draws one frame through `renderer`) into an offscreen target of
/// `width` x `height` pixels and returns its pixels, or why there are none.
Raster render_shot(SdlRenderer& renderer, int width, int height,
                   const std::function<void()>& draw_frame);

/// The same into 768 x 1024 pixels: the design area at one pixel per design unit.
Raster render_design_shot(SdlRenderer& renderer, const std::function<void()>& draw_frame);

/// A shot of `width` x `height` pixels, written to `png`. Returns an empty string, or what went
/// wrong.
std::string write_shot(SdlRenderer& renderer, int width, int height,
                       const std::function<void()>& draw_frame, const std::filesystem::path& png);

/// The design area's shot, written to `png`.
std::string write_design_shot(SdlRenderer& renderer, const std::function<void()>& draw_frame,
                              const std::filesystem::path& png);

}  // namespace selvora::sdl
