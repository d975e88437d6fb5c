#pragma once

#include <string>
#include <vector>

#include "runtime/script/script.hpp"

namespace selvora {

/// The command line: `selvora [--headless] [--script FILE] [--trace OUT] [--data-dir DIR]
/// [--content DIR] [--device WxH@DPI] [--lang TAGS] [--syslang CODE] [--platform TEXT]
/// [--record FILE]`.
struct Options {
  bool headless = false;
  std::string script;
  std::string trace;  ///< empty: standard output in a headless run, none in the window
  std::string data_dir;
  std::string content;
  std::string device, lang, syslang, platform;
  std::string record;  ///< where a session in the window is recorded as a script
};

/// Parses argv; on a bad command line returns false with a message in `error`.
bool parse_options(int argc, char** argv, Options& out, std::string& error);

/// The device flags (--device, --lang, --syslang, --platform) as a script's setup lines, put
/// after the script's own so that they win.
void add_device_flags(const Options& options, std::vector<Command>& script);

}  // namespace selvora
