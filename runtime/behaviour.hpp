#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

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
  void on_frame(int frame, std::function<void()> fn);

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
