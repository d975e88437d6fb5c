#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "shell/web_page.hpp"

namespace selvora {

namespace {

constexpr const char* kMessageClass = "mc_messaggio_errore_92";
constexpr int kLanguageFrame = 11;

/// mc_messaggio_errore_92: the offline message plays in and settles on its text in Italian
/// when the system speaks Italian, in English otherwise.
class OfflineMessage : public Behaviour {
 public:
  explicit OfflineMessage(Clip& self) : Behaviour(self) {
    on_frame(kLanguageFrame, [this] {
      const bool italian = this->self().stage().device().system_language == "it";
      this->self().goto_and_stop(italian ? "italiano" : "inglese");
    });
  }
  static void needs(Needs& n) {
    n.label(kMessageClass, "italiano");
    n.label(kMessageClass, "inglese");
    n.frame(kMessageClass, kLanguageFrame);
  }
};

}  // namespace

void install_offline_message(Behaviours& behaviours) {
  behaviours.add<OfflineMessage>(kMessageClass, OfflineMessage::needs);
}

}  // namespace selvora
