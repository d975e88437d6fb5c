/*
 * Turns the command line into Options, and later its device flags into script commands.
 * parse_options fills `out` as it reads and checks combinations only after the last argument, so
 * the order of flags does not matter, but a failed parse can leave `out` partly filled.
 * add_device_flags then splices the device texts into the script.
 */
#include "app/options.hpp"

#include <algorithm>
#include <map>

#include "runtime/script/setup.hpp"

namespace selvora {

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  // Each option points at the field its value is written to, so a repeated option keeps its last
  // value.
  const std::map<std::string, std::string*> valued{
      {"--script", &out.script},   {"--trace", &out.trace},       {"--data-dir", &out.data_dir},
      {"--content", &out.content}, {"--device", &out.device},     {"--lang", &out.lang},
      {"--syslang", &out.syslang}, {"--platform", &out.platform}, {"--record", &out.record},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      out.headless = true;
      continue;
    }
    auto it = valued.find(arg);
    if (it == valued.end()) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    *it->second = argv[++i];
  }
  if (out.headless && out.script.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  if (!out.record.empty() && (out.headless || !out.script.empty())) {
    error = "--record records a session in the window, not a script";
    return false;
  }
  // Parsed only to refuse a bad size here; the text itself travels on in `out.device`.
  DeviceInfo screen;
  if (!out.device.empty() && !parse_screen(out.device, screen)) {
    error = "bad --device '" + out.device + "' (want WxH@DPI, like 640x1136@326)";
    return false;
  }
  return true;
}

void add_device_flags(const Options& options, std::vector<Command>& script) {
  // The first command that is not setup, or the end if there is none: in `device, seed, start,
  // wait` it is `start`.
  const auto play = std::find_if(script.begin(), script.end(), [](const Command& c) {
    return c.verb == "start" ||
           !(c.verb == "device" || c.verb == "lang" || c.verb == "syslang" ||
             c.verb == "platform" || c.verb == "seed" || c.verb == "net" || c.verb == "set store");
  });
  std::vector<Command> flags;
  for (const auto& [verb, value] :
       {std::pair{"device", &options.device}, std::pair{"lang", &options.lang},
        std::pair{"syslang", &options.syslang}, std::pair{"platform", &options.platform}})
    if (!value->empty()) flags.push_back({0, verb, {*value}});
  script.insert(play, flags.begin(), flags.end());
}

}  // namespace selvora
