#pragma once

#include <string>

#include "core/root_state.hpp"
#include "runtime/behaviour.hpp"

namespace selvora {

class Needs;
class Stage;

inline constexpr const char* kBackHomeTablet = "torna_home";
inline constexpr const char* kBackHomePhone = "torna_home_iphone";
inline constexpr const char* kBackHomeTabletClass = "torna_home_326";
inline constexpr const char* kBackHomePhoneClass = "torna_home_mobile_330";

/// What tells the two versions of the back-home button apart.
struct BackHomeVersion {
  const char* cls;
  const char* store_key;   ///< marks whether the entry animation has been shown
  const char* press_part;  ///< the child that takes the press
  const char* handler;     ///< the press handler's name
  int RootState::*leaving_flag;
  int last_frame;
  bool phone;
};

/// The back-home button: two presses leave the scene for the home screen; the first only
/// changes the button's look, asking for the second.
class BackHomeButton : public Behaviour {
 public:
  BackHomeButton(Clip& clip, const BackHomeVersion& version);
  static void declare(Needs& needs, const BackHomeVersion& version);

 private:
  void entry_decision();
  void arm();
  void click_home();
  void leave_scene();
  bool on_road_home() const;
  void last_frame();

  const BackHomeVersion& v_;
  int flag_click_ = 0;  ///< presses since the button was last armed
  bool left_ = false;   ///< the button has sent the main timeline home
};

extern const BackHomeVersion kTabletBackHome;
extern const BackHomeVersion kPhoneBackHome;

/// Where the tablet layout leaves the hidden phone button: where the content puts it (the story
/// scenes) or at bottoneHomeY as on the phone layout (the tree scenes).
enum class HiddenPhoneButton { kept, moved };

/// Shows the back-home button that fits the layout and hides the other: on the phone layout the
/// phone button at bottoneHomeY; on the tablet layout the tablet button where the content puts
/// it (the tablet wins if both flags hold). With neither flag both keep the content's look.
void place_back_home_buttons(Stage& stage, const std::string& tablet, const std::string& phone,
                             HiddenPhoneButton hidden_phone = HiddenPhoneButton::kept);

}  // namespace selvora
