#pragma once

#include <filesystem>

namespace selvora::sdl {

/// Whether OpenGL would draw on a graphics processor here. On Linux (Android aside) Mesa falls
/// back to its software rasterizer when no GPU device can be opened under `dev` (/dev), or when
/// LIBGL_ALWAYS_SOFTWARE (`always_software`, null when unset) asks for it; elsewhere there is one.
bool gpu_present(const std::filesystem::path& dev, const char* always_software);
/// The same for this machine.
bool gpu_present();

}  // namespace selvora::sdl
