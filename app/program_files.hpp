#pragma once

#include <filesystem>
#include <optional>

namespace selvora {

/// Where the program's own files are, beside it as installed (bin/selvora, share/selvora/,
/// share/icons/, lib/selvora/), so that an installed or moved tree finds its own. The build
/// folder is laid out the same way around build/app/selvora.
struct ProgramFiles {
  std::filesystem::path content;     ///< timelines, art, sounds, settings
  std::filesystem::path icon;        ///< the scalable application icon
  std::filesystem::path web_module;  ///< the embedded web view, loaded when a page first opens
};

/// The files of a program whose binary lies in the folder `base`.
ProgramFiles program_files_beside(const std::filesystem::path& base);

/// The files of this program, from where SDL says its binary is; none when it cannot tell.
std::optional<ProgramFiles> program_files();

}  // namespace selvora
