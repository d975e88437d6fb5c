#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace selvora {

/// What the book's logic needs of the content, declared by each behaviour, so that a gap in the
/// content is reported on load instead of being met in play.
class Needs {
 public:
  void symbol(const std::string& cls) { add({Kind::symbol, cls, "", 0, ""}); }
  void scene(const std::string& name, int first_frame) {
    add({Kind::scene, "main", name, first_frame, ""});
  }
  void label(const std::string& cls, const std::string& label, const std::string& scene = "") {
    add({Kind::label, cls, label, 0, scene});
  }
  void instance(const std::string& cls, const std::string& name) {
    add({Kind::instance, cls, name, 0, ""});
  }
  void frame(const std::string& cls, int frame) { add({Kind::frame, cls, "", frame, ""}); }
  void sound(const std::string& asset) { add({Kind::sound, "", asset, 0, ""}); }
  /// A check of content the book reads itself (a settings file): one message per fault.
  using Check = std::function<std::vector<std::string>(const Library&)>;
  void check(Check fn) { checks_.push_back(std::move(fn)); }

  /// One message for each need the library does not meet.
  std::vector<std::string> unmet(const Library& library) const;

 private:
  enum class Kind { symbol, scene, label, instance, frame, sound };
  struct Need {
    Kind kind;
    std::string cls;
    std::string name;
    int frame = 0;
    std::string scene;
  };
  void add(Need need) { needs_.push_back(std::move(need)); }
  std::vector<Need> needs_;
  std::vector<Check> checks_;
};

}  // namespace selvora
