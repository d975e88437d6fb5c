#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/symbol.hpp"

namespace selvora {

struct SoundAsset {
  std::string file;
  double length_ms = 0;
};

/// All loaded content: clip definitions by class name and sound assets by name.
struct Library {
  std::string root;  ///< the content folder
  std::map<std::string, Symbol> symbols;
  std::map<std::string, SoundAsset> sounds;
  /// Labels and children that another file adds to a symbol. Children of a higher layer draw
  /// above those of a lower one; within a layer, in the order of the files' names.
  struct Extension {
    std::string target;
    Symbol part;
    int layer = 0;
  };
  /// Extensions not yet merged by apply_extensions().
  std::vector<Extension> extensions;

  const Symbol* symbol(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
  }
};

}  // namespace selvora
