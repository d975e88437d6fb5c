#pragma once

#include "core/address_settings.hpp"
#include "core/main_timeline.hpp"

namespace selvora {

/// The start-up frames of scene "Copertina": frame 1 sets up the display, frame 29 the shared
/// state (device language, web addresses, web-view size), the stored story position's copy and
/// the back-home buttons' markers. Frame 33, the screen fit, follows.
class Startup : public MainPart {
 public:
  explicit Startup(MainTimeline& m);
  /// The address settings read at launch (empty texts if the file could not be read).
  const AddressSettings& addresses() const { return addresses_; }

 private:
  void set_up_stage();
  void set_up_root_state();
  void copy_stored_level();

  MainTimeline& m_;
  AddressSettings addresses_;
};

}  // namespace selvora
