#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace selvora::sdl {

/// The window icon's side in pixels: window managers scale it down for title bars and switchers.
constexpr int kWindowIconSize = 64;

/// Puts the square SVG `icon` on `window`; the reason when it cannot, else empty.
std::string set_window_icon(SDL_Window* window, const std::filesystem::path& icon);

}  // namespace selvora::sdl
