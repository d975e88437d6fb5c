/*
 * Switches the two home buttons by the layout flags of the root state; if either button is
 * missing, neither is changed.
 */
#include "tree/home_buttons.hpp"

#include "core/root_state.hpp"
#include "runtime/stage.hpp"

namespace selvora {

void place_home_buttons(Stage& stage, const std::string& tablet, const std::string& phone) {
  const RootState& root = root_state(stage);
  Clip* tablet_button = stage.main().child(tablet);
  Clip* phone_button = stage.main().child(phone);
  if (!tablet_button || !phone_button) return;
  if (root.flagAggiustamento) {
    phone_button->set_y(root.bottoneHomeY);
    phone_button->set_visible(true);
    tablet_button->set_visible(false);
  }
  // Not an else: with both flags set the tablet layout wins, and with neither the buttons stay as
  // they were.
  if (root.flagAggiustamentoTablet) {
    phone_button->set_y(root.bottoneHomeY);
    phone_button->set_visible(false);
    tablet_button->set_visible(true);
  }
}

}  // namespace selvora
