// Rewrites JSON files in place without the whitespace that makes them readable: the installed
// content's timelines and settings, the same data in half the room. Keys keep their order.
//   selvora_compact_json FILE...

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* path = argv[i];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "selvora_compact_json: cannot read " << path << "\n";
      return 1;
    }
    const nlohmann::ordered_json data = nlohmann::ordered_json::parse(in, nullptr, false);
    if (data.is_discarded()) {
      std::cerr << "selvora_compact_json: " << path << " is not JSON\n";
      return 1;
    }
    in.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data.dump();
    if (!out) {
      std::cerr << "selvora_compact_json: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
