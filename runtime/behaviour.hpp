#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/sound_player.hpp"

namespace selvora {

class Clip;
class Needs;

/// The code of a clip class: it registers its frame scripts and holds the clip's own fields.
/// It lives exactly as long as its clip.
class Behaviour {
 public:
  explicit Behaviour(Clip& self) : self_(self) {}
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

 protected:
  Clip& self() const { return self_; }
  /// Runs `fn` each time the play head enters `frame` (for the main timeline: global frame).
  /// A frame has one script.
  void on_frame(int frame, std::function<void()> fn);
  /// The clip stops each time its play head enters `frame`: a clip that rests there.
  void stop_on_frame(int frame);
  /// A frame that plays a fresh instance of `asset` once; it sounds on when the clip moves on.
  void sound_on_frame(int frame, std::string asset);
  /// Plays a fresh instance of `asset` once and returns its channel, for code that stops it
  /// later.
  ChannelId play_sound(const std::string& asset);

 private:
  Clip& self_;
};

/// Which behaviour each clip class has, and what each needs of the content.
class Behaviours {
 public:
  using Make = std::function<std::unique_ptr<Behaviour>(Clip&)>;
  using Declare = std::function<void(Needs&)>;

  /// Binds class `cls` to `make`; `declare` lists what its scripts name in the content.
  void add(const std::string& cls, Make make, Declare declare = nullptr);
  /// Binds `cls` to behaviour type T, constructed from the clip.
  template <class T>
  void add(const std::string& cls, Declare declare = nullptr) {
    add(
        cls, [](Clip& c) { return std::make_unique<T>(c); }, std::move(declare));
  }
  /// The behaviour for a new clip of class `cls`, or nullptr when the class has no code.
  std::unique_ptr<Behaviour> make(const std::string& cls, Clip& clip) const;
  /// Declares every bound class and what each needs.
  void declare(Needs& needs) const;

 private:
  struct Entry {
    Make make;
    Declare declare;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace selvora
