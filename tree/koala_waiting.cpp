#include "tree/koala_waiting.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "KOALA_fermoAlbero_368";

class KoalaWaiting : public Behaviour {
 public:
  explicit KoalaWaiting(Clip& self) : Behaviour(self) {
    on_frame(54, [this] { this->self().stage().sound().play("KOALAATTESA", 0, 0); });
  }
};

}  // namespace

void install_koala_waiting(Behaviours& behaviours) {
  behaviours.add<KoalaWaiting>(kClass, [](Needs& n) {
    n.frame(kClass, 54);
    n.sound("KOALAATTESA");
  });
}

}  // namespace selvora
