#pragma once

#include <array>
#include <string>

namespace selvora {

/// One layout of the cover and home screen in scene "Copertina": the global frames its scripts
/// stand on and the names its handlers, channels and clips go by. Both layouts run the same
/// steps; only this row differs.
struct CoverLayout {
  bool phone;
  const char* suffix;  ///< ends the names of the layout's music pairs

  // Frames of the cover, the home screen and the descent.
  int cover_music;
  int bird;
  int wind_ready;
  int home;
  int home_button_mark;   ///< the start of play marks the tablet button's entry as due
  int start_tune;         ///< may share its frame with home_button_mark
  int squirrels_restart;  ///< 0: this layout's descent restarts no squirrels
  int to_tree;

  // Labels of scene "Copertina".
  const char* home_label;
  const char* exit_label;  ///< where the web pages come back to; plays on to `home`
  const char* descent_label;

  const char* squirrels;  ///< instance name of the squirrels clip on the home screen

  // Handler names.
  const char* start_by_tap;
  const char* start_by_swipe;
  const char* moreapps;
  const char* credits;

  std::string pair(const std::string& sound) const { return sound + suffix; }
};

inline constexpr CoverLayout kTabletCover{
    .phone = false,
    .suffix = "",
    .cover_music = 161,
    .bird = 213,
    .wind_ready = 328,
    .home = 329,
    .home_button_mark = 644,
    .start_tune = 645,
    .squirrels_restart = 0,
    .to_tree = 688,
    .home_label = "schermata_iniziale",
    .exit_label = "after_credits",
    .descent_label = "discesa",
    .squirrels = "movieClip_15",
    .start_by_tap = "discesa2",
    .start_by_swipe = "swipe_start_game",
    .moreapps = "moreapps",
    .credits = "credits",
};

inline constexpr CoverLayout kPhoneCover{
    .phone = true,
    .suffix = "_iphone",
    .cover_music = 824,
    .bird = 876,
    .wind_ready = 992,
    .home = 993,
    .home_button_mark = 1037,
    .start_tune = 1037,
    .squirrels_restart = 1045,
    .to_tree = 1081,
    .home_label = "schermata_iniziale_iphone",
    .exit_label = "after_credits_iphone",
    .descent_label = "discesa_iphone",
    .squirrels = "movieClip_15_iphone",
    .start_by_tap = "discesa22",
    .start_by_swipe = "swipe_start_game_iphone",
    .moreapps = "moreapps_iphone",
    .credits = "credits_iphone",
};

inline constexpr std::array<const CoverLayout*, 2> kCoverLayouts{&kTabletCover, &kPhoneCover};

inline const CoverLayout& other_layout(const CoverLayout& layout) {
  return layout.phone ? kTabletCover : kPhoneCover;
}

// Sound assets of the cover and the start of play.
inline constexpr const char* kCoverMusic = "COPERINAINTRO";
inline constexpr const char* kBirdCall = "UCCELLIversosingolouccello2";
inline constexpr const char* kWind = "VENTOUCCELLIPIUBASSI";
inline constexpr const char* kStartTune = "MUSICAINIZIOGIOCO";
inline constexpr int kWindLoops = 999;

// Main-timeline children of the cover and home screen, shared by both layouts.
inline constexpr const char* kTitle = "titolo";
inline constexpr const char* kCoverBird = "copertina_anim_uccellino";

}  // namespace selvora
