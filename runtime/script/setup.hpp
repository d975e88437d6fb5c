#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/device.hpp"
#include "runtime/script/script.hpp"

namespace selvora {

/// What a script's lines before `start` set up for the launch.
struct ScriptSetup {
  DeviceInfo device;
  std::optional<uint64_t> seed;  ///< none: the runner's own choice
  bool network = false;          ///< whether the web view's pages load
  std::vector<std::tuple<std::string, std::string, double>> stores;  ///< values before launch
};

/// Parses a screen given as WxH@DPI (`640x1136@326`) into `device`; false when it is not one.
bool parse_screen(const std::string& text, DeviceInfo& device);

/// Takes the setup lines (device, lang, syslang, platform, seed, net, set store, start) off
/// `script` and applies them to `setup`. False, with `error` naming the line, for a bad value or
/// a setup line after play has begun.
bool take_setup(std::vector<Command>& script, ScriptSetup& setup, std::string& error);

/// True for a name a store may have (letters, digits and underscores).
bool valid_store_name(const std::string& name);

}  // namespace selvora
