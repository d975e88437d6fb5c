#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace selvora {

/// What the book's logic needs of the content, declared by each behaviour, so that a gap in the
/// content is reported on load instead of being met in play.
class Needs {
 public:
  void symbol(const std::string& cls) { add({.kind = Kind::symbol, .cls = cls}); }
  /// The scene `name` of the main timeline, starting at global frame `first_frame` (0: anywhere).
  void scene(const std::string& name, int first_frame = 0) {
    add({.kind = Kind::scene, .cls = "main", .name = name, .frame = first_frame});
  }
  void label(const std::string& cls, const std::string& label, const std::string& scene = "") {
    add({.kind = Kind::label, .cls = cls, .name = label, .scene = scene});
  }
  void instance(const std::string& cls, const std::string& name) {
    add({.kind = Kind::instance, .cls = cls, .name = name});
  }
  void frame(const std::string& cls, int frame) {
    add({.kind = Kind::frame, .cls = cls, .frame = frame});
  }
  /// The instance `name` of `cls` stands on every frame from `first` to `last` (of `scene`, on
  /// the main timeline), because a script there reaches it; `why` says which, in the message
  /// when it does not.
  void instance_on(const std::string& cls, const std::string& name, int first, int last,
                   const std::string& why, const std::string& scene = "") {
    add({.kind = Kind::instance,
         .cls = cls,
         .name = name,
         .scene = scene,
         .first = first,
         .last = last,
         .why = why});
  }
  /// A script of `cls` stands on `frame`, in the role `role` ("exit frame", "resting frame").
  void scripted(const std::string& cls, int frame, const std::string& role) {
    add({.kind = Kind::frame, .cls = cls, .frame = frame, .why = role});
  }
  /// Something outside `cls` parks its clips at `frame` (`why` says what), counting on no script
  /// running there: the frame carries none of the scripts declared with `scripted` and comes
  /// after every one of them, save one in the role `may_follow`.
  void parked(const std::string& cls, int frame, const std::string& why,
              const std::string& may_follow = "") {
    add({.kind = Kind::parked, .cls = cls, .name = may_follow, .frame = frame, .why = why});
  }
  /// `label` of `cls` (of `scene`, on the main timeline) stands on a frame from `first` to
  /// `last`, because the scripts that play from it count on the frames that follow it there;
  /// `why` says which script, in the message when it does not.
  void label_within(const std::string& cls, const std::string& label, int first, int last,
                    const std::string& scene = "", const std::string& why = "") {
    add({.kind = Kind::label,
         .cls = cls,
         .name = label,
         .scene = scene,
         .first = first,
         .last = last,
         .why = why});
  }
  void sound(const std::string& asset) { add({.kind = Kind::sound, .name = asset}); }
  /// A check of content the book reads itself (a settings file): one message per fault.
  using Check = std::function<std::vector<std::string>(const Library&)>;
  void check(Check fn) { checks_.push_back(std::move(fn)); }

  /// One message for each need the library does not meet.
  std::vector<std::string> unmet(const Library& library) const;

 private:
  enum class Kind { symbol, scene, label, instance, frame, parked, sound };
  struct Need {
    Kind kind = Kind::symbol;
    std::string cls = {};
    std::string name = {};
    int frame = 0;
    std::string scene = {};
    int first = 0;  ///< where a label or instance must stand, from `first` to `last`; 0: anywhere
    int last = 0;
    std::string why = {};  ///< why it must stand there; for a scripted frame, the script's role
  };
  void add(Need need) { needs_.push_back(std::move(need)); }
  /// The messages of a parked frame against the scripted frames of its class.
  void check_parked(const Symbol& s, const Need& parked, std::set<std::string>& out) const;
  std::vector<Need> needs_;
  std::vector<Check> checks_;
};

}  // namespace selvora
