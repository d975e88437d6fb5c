/*
 * Registers the credits pages, the grown-ups gates and their localized clips with the book, each
 * main part together with its class's `needs`.
 */
#include "core/book.hpp"
#include "shell/credits/credits_entry.hpp"
#include "shell/credits/language_clip.hpp"
#include "shell/credits/phone_credits.hpp"
#include "shell/credits/tablet_credits.hpp"
#include "shell/gate/grown_ups_gate.hpp"

namespace selvora {

void install_credits(BookParts& book) {
  book.add_main_part<CreditsEntry>(CreditsEntry::needs);
  book.add_main_part<TabletCredits>(TabletCredits::needs);
  book.add_main_part<PhoneCredits>(PhoneCredits::needs);
  book.add_main_part<GrownUpsGates>(GrownUpsGates::needs);
  for (const char* cls : {"credits_pagina_1_lingue", "credits_page_2_49", "credits_pagina_3_lingue",
                          "credits_altre_app_lingue", "credits_iphone_lingue_75"})
    add_language_clip(book.behaviours, cls, kCreditsLanguage);
  // The button class takes a table of its own, which asks for the "zh-CN" label on a "zh-TW"
  // device too.
  add_language_clip(book.behaviours, "bottoni_credits_iphone_86", kCreditsButtonsLanguage);
  add_gate_clips(book.behaviours);
}

}  // namespace selvora
