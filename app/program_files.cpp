/*
 * Derives the paths of the program's installed files from its binary's folder, which SDL supplies;
 * whether the files exist is not checked.
 */
#include "app/program_files.hpp"

#include <SDL.h>

namespace selvora {

ProgramFiles program_files_beside(const std::filesystem::path& base) {
  // Worked out on the text alone: "/opt/bin/" gives "/opt/".
  const std::filesystem::path prefix = (base / "..").lexically_normal();
  return {prefix / "share" / "selvora",
          prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / SELVORA_APP_ID ".svg",
          prefix / "lib" / "selvora" / SELVORA_WEB_MODULE_NAME};
}

std::optional<ProgramFiles> program_files() {
  char* base = SDL_GetBasePath();  // the binary's folder, symbolic links resolved
  if (!base) return std::nullopt;
  // Copied before SDL's buffer is freed.
  const std::filesystem::path folder = base;
  SDL_free(base);
  return program_files_beside(folder);
}

}  // namespace selvora
