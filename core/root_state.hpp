#pragma once

#include <string>

#include "runtime/fields.hpp"

namespace selvora {

class Stage;

/// The fields every scene and clip shares, read and written by name. One for the life of the
/// process; never saved (what must survive a restart goes to the stores).
struct RootState : Fields {
  // Language and web addresses.
  std::string linguaDispositivo;
  std::string link_credits;
  std::string link_moreapps;
  std::string link_exit;
  std::string label_exit_schermata_iniziale;
  double stagefullScreenWidth = 0;
  double stagefullScreenHeight = 0;

  // Layout.
  bool flagAggiustamento = false;
  bool flagAggiustamentoTablet = false;
  double bottoneHomeY = 0;
  double bottoneHomeYSmartphone = 0;
  double bottoneMoreAppsY = 0;
  double creditsYY = 0;
  double spazio = 0;
  double titoloY = 0;
  double screenInches = 0;

  bool audioSfondoOption = false;

  // The scene in play, for the back-home button.
  std::string label_prefix;
  std::string label_prefix_iphone;
  int frame_end_livello_game = 0;
  std::string movieclip_livello;
  int flag_doppio_click = 0;
  int flag_doppio_click2 = 0;

  /// The story counter: the step whose animal falls next.
  int count_scossa = 0;

  std::optional<Value> get(const std::string& name) const override;
  bool set(const std::string& name, const std::string& text) override;
};

/// The root state of the stage's book.
RootState& root_state(Stage& stage);

}  // namespace selvora
