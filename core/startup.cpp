/*
 * Readies the shared state during the opening scene. The constructor loads the address settings
 * and hooks two frames: the first sets the frame rate, the later one fills the root state from the
 * device and the settings. Unreadable settings are logged and leave the defaults, without stopping
 * the start.
 */
#include "core/startup.hpp"

#include "core/addresses.hpp"
#include "core/stores.hpp"
#include "runtime/geometry.hpp"

namespace selvora {

Startup::Startup(MainTimeline& m) : m_(m) {
  std::vector<std::string> errors;
  if (auto settings = read_address_settings(m.stage().library().root, errors))
    addresses_ = std::move(*settings);
  for (const auto& e : errors) m.stage().log("start-up: " + e);
  m.on_scene_frame("Copertina", 1, [this] { set_up_stage(); });
  m.on_scene_frame("Copertina", 29, [this] { set_up_root_state(); });
}

// The stage always shows the whole design area, uniformly scaled; only the rate is set here.
void Startup::set_up_stage() {
  m_.stage().set_frame_rate(25);
}

void Startup::set_up_root_state() {
  Stage& stage = m_.stage();
  RootState& root = m_.root();
  const DeviceInfo& device = stage.device();
  copy_stored_level();
  root.linguaDispositivo = device_language(device.preferred_languages);
  // Scales the design width by the screen's height-to-width ratio: a screen twice as high as wide
  // gives 2 * kDesignWidth. The width must not be zero.
  root.stagefullScreenHeight = kDesignWidth * device.screen_height / device.screen_width;
  root.stagefullScreenWidth = kDesignWidth;
  // Needs linguaDispositivo, set above.
  const WebAddresses web = web_addresses(addresses_, root.linguaDispositivo);
  root.link_exit = web.exit;
  root.label_exit_schermata_iniziale = "after_credits_iphone";
  root.link_credits = web.credits;
  root.link_moreapps = web.moreapps;
  root.flag_doppio_click = 0;
  Store& buttons = stage.stores().open(kStoreBottoneHome);
  buttons.set(kKeyBottoneHome, 0);
  buttons.set(kKeyBottoneHome1, 0);
  buttons.save();
}

// The copy is not saved here: it reaches the device when the app ends.
void Startup::copy_stored_level() {
  Stores& stores = m_.stage().stores();
  Store& copy = stores.open(kStoreLivelloEseguito);
  const std::optional<double> level = stores.open(kStoreLivello).get(kKeyLivello);
  // With no stored level the copy's key is removed, so an old copy cannot outlast its source.
  if (level)
    copy.set(kKeyLivelloEseguito, *level);
  else
    copy.remove(kKeyLivelloEseguito);
}

}  // namespace selvora
