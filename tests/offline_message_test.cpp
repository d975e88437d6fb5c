// The offline message speaks the system's language, in every language the book speaks, and
// English in any other.

#include <gtest/gtest.h>

#include "book_suite.hpp"

namespace selvora {
namespace {

struct OfflineMessage : BookSuite<OfflineMessage> {};

TEST_F(OfflineMessage, SpeaksTheSystemsLanguage) {
  struct Case {
    const char* syslang;
    const char* text;  // the instance of the message's text that shows
  };
  const Case cases[] = {
      {"it", "testo_italiano"},   {"en", "testo_inglese"},    {"xu", "testo_inglese"},
      {"fr", "testo_francese"},   {"de", "testo_tedesco"},    {"es", "testo_spagnolo"},
      {"pt", "testo_portoghese"}, {"nl", "testo_olandese"},   {"sv", "testo_svedese"},
      {"da", "testo_danese"},     {"nb", "testo_norvegese"},  {"ru", "testo_russo"},
      {"tr", "testo_turco"},      {"ja", "testo_giapponese"}, {"ko", "testo_coreano"},
      {"zh-CN", "testo_cinese"},  {"zh-TW", "testo_cinese"},  {"th", "testo_tailandese"},
      {"fi", "testo_inglese"},
  };
  for (const Case& c : cases) {
    const std::string script = std::string("syslang ") + c.syslang +
                               "\nstart\n"
                               "set field label_exit_schermata_iniziale after_credits_iphone\n"
                               "goto MOREAPPS\n"
                               "wait 500\n"
                               "expect whole mc_messaggio_errore\n"
                               "expect visible mc_messaggio_errore." +
                               c.text + "\n";
    EXPECT_EQ(play(script), 0) << c.syslang << "\n" << trace;
  }
}

}  // namespace
}  // namespace selvora
