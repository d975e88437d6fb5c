#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/script/script.hpp"

namespace selvora {

/// How much the book says in its log: `quiet` only trouble, `verbose` its debug lines too.
enum class Talk { normal, quiet, verbose };

/// The command line: `selvora [--headless] [--script FILE] [--trace OUT] [--data-dir DIR]
/// [--content DIR] [--device WxH@DPI] [--lang TAGS] [--syslang CODE] [--platform TEXT]
/// [--record FILE] [--verbose | --quiet]`, and `--help`, `--version`.
struct Options {
  bool headless = false;
  std::string script;
  std::string trace;  ///< empty: standard output in a headless run, none in the window
  std::string data_dir;
  std::string content;  ///< empty: the content installed with the program
  std::string device, lang, syslang, platform;
  std::string record;  ///< where a session in the window is recorded as a script
  Talk talk = Talk::normal;
};

/// What the command line asks for: to run the book, or to end at once with `exit_status` (0 after
/// --help or --version, written to `out`; 2 for a bad command line, its fault and the usage
/// written to `err`).
struct Parsed {
  bool run = false;
  int exit_status = 0;
};

/// Parses argv into `options`.
Parsed parse_options(int argc, const char* const* argv, Options& options, std::ostream& out,
                     std::ostream& err);

/// The device flags (--device, --lang, --syslang, --platform) as a script's setup lines, put
/// after the script's own so that they win.
void add_device_flags(const Options& options, std::vector<Command>& script);

}  // namespace selvora
