#pragma once

namespace selvora {

// Labels of scene "Copertina": the resting frames of the credits pages and of the gates.
inline constexpr const char* kPage1Label = "pagina_1_credits";
inline constexpr const char* kPage2Label = "cr_page2";
inline constexpr const char* kPage3Label = "pagina_3_credits";
inline constexpr const char* kPhonePageLabel = "credits_iphone";
inline constexpr const char* kPhonePageReturnLabel = "credits_iphone_exit";
inline constexpr const char* kStoreGateLabel = "per_i_grandi";
inline constexpr const char* kSiteGateLabel = "per_i_grandi_sito";
inline constexpr const char* kPhoneGateLabel = "per_i_grandi_iphone";

// Controls of the tablet pages, main-timeline children; each page has its own instances.
inline constexpr const char* kTab1 = "sezione_1";
inline constexpr const char* kTab2 = "sezione_2";
inline constexpr const char* kTab3 = "sezione_3";
inline constexpr const char* kClose1 = "back_lightbox";
inline constexpr const char* kClose2 = "back_lightbox2";
inline constexpr const char* kClose3 = "back_lightbox3";
inline constexpr const char* kOtherAppsLink = "altre_app_quendo";
inline constexpr const char* kStoreLink = "btn_app";
inline constexpr const char* kSiteLink = "btn_zobbolo";

// The phone page.
inline constexpr const char* kPhoneText = "mc_credits_iphone";
inline constexpr const char* kPhoneStoreButton = "btn_iphone_credits";
inline constexpr const char* kPhoneSiteButton = "btn_iphone_credits_sito";
inline constexpr const char* kPhoneClose = "btn_exit_credits_iphone";
inline constexpr const char* kPhoneCloseInside = "btn_exit_inside";

}  // namespace selvora
