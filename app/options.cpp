#include "app/options.hpp"

#include <map>

namespace selvora {

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  const std::map<std::string, std::string*> valued{
      {"--script", &out.script},   {"--trace", &out.trace},       {"--data-dir", &out.data_dir},
      {"--content", &out.content}, {"--device", &out.device},     {"--lang", &out.lang},
      {"--syslang", &out.syslang}, {"--platform", &out.platform},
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
  return true;
}

}  // namespace selvora
