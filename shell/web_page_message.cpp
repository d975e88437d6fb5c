#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "shell/title_labels.hpp"
#include "shell/web_page.hpp"

namespace selvora {

namespace {

constexpr const char* kMessageClass = "mc_messaggio_errore_92";
constexpr int kLanguageFrame = 11;

/// mc_messaggio_errore_92: the offline message plays in and settles on its text in the system's
/// language, in every language the book speaks ("zh-TW" reads the Chinese of "zh-CN"), and in
/// English for any other.
class OfflineMessage : public Behaviour {
 public:
  explicit OfflineMessage(Clip& self) : Behaviour(self) {
    on_frame(kLanguageFrame, [this] {
      const std::string& code = this->self().stage().device().system_language;
      this->self().goto_and_stop(device_language_label(code.substr(0, 2)));
    });
  }
  static void needs(Needs& n) {
    for (const std::string& label : device_language_labels()) n.label(kMessageClass, label);
    n.frame(kMessageClass, kLanguageFrame);
  }
};

}  // namespace

void install_offline_message(Behaviours& behaviours) {
  behaviours.add<OfflineMessage>(kMessageClass, OfflineMessage::needs);
}

}  // namespace selvora
