#pragma once

#include <string>

namespace selvora {

/// The command line: `selvora [--headless] [--script FILE] [--trace OUT] [--data-dir DIR]
/// [--content DIR] [--device WxH@DPI] [--lang TAGS] [--syslang CODE] [--platform TEXT]`.
struct Options {
  bool headless = false;
  std::string script;
  std::string trace = "-";
  std::string data_dir;
  std::string content;
  std::string device, lang, syslang, platform;
};

/// Parses argv; on a bad command line returns false with a message in `error`.
bool parse_options(int argc, char** argv, Options& out, std::string& error);

}  // namespace selvora
