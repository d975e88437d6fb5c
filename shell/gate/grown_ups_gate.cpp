/*
 * Runs three gate screens through the same clips and the same code, with the differences held in
 * one GateScreen each. Reaching a gate's frame draws a direction, shows its instruction, fades the
 * parts in and arms the close clicks and the pan. A pan that ends in the drawn direction opens the
 * link and then closes the gate as a click would. Closing waits for the fade-out before it returns
 * to the credits page.
 */
#include "shell/gate/grown_ups_gate.hpp"

#include "core/startup.hpp"
#include "runtime/needs.hpp"
#include "shell/credits/credits_links.hpp"
#include "shell/credits/credits_names.hpp"
#include "shell/credits/phone_credits.hpp"
#include "shell/gate/gate_direction.hpp"
#include "shell/gate/gate_fade.hpp"

namespace selvora {

namespace {

// Main-timeline children of a gate screen.
constexpr const char* kLightbox = "lightbox_grandi";
constexpr const char* kBackdrop = "bg_lightbox";
constexpr const char* kStrip = "content_text_striscia";
constexpr const char* kInstruction = "anim_text_striscia";
constexpr const char* kExitButton = "exit_button";
constexpr const char* kFadingParts[] = {kLightbox, kStrip, kExitButton};
constexpr const char* kCloseClick = "chiudi_per_i_grandi";

const AddressSettings& addresses(MainTimeline& m) {
  return m.installed<Startup>().addresses();
}

std::string store_page(MainTimeline& m) {
  return gate_store_page(addresses(m), m.stage().device().manufacturer);
}

std::string site(MainTimeline& m) {
  return addresses(m).site;
}

// The phone gate opens what the button pressed on the page leads to.
std::string phone_link(MainTimeline& m) {
  // The button is read when a pan succeeds, not when the gate opens; any button other than the
  // site's leads to the store.
  if (m.installed<PhoneCredits>().pressedButton() == kPhoneSiteButton) return site(m);
  return store_page(m);
}

}  // namespace

GrownUpsGates::GrownUpsGates(MainTimeline& m)
    : m_(m),
      gates_{GateScreen{428, kStoreGateLabel, kPage1Label, "pan_per_i_grandi", "fine_per_i_grandi",
                        store_page},
             GateScreen{492, kSiteGateLabel, kPage3Label, "pan_per_i_grandi_sito",
                        "fine_per_i_grandi_sito", site},
             GateScreen{579, kPhoneGateLabel, kPhonePageReturnLabel, "pan_per_i_grandi_iphone",
                        "fine_per_i_grandi_iphone", phone_link}} {
  // This hook and the handlers armed later hold references into gates_, so the array has to stay
  // in place as long as they can run.
  for (GateScreen& gate : gates_) m.on_global_frame(gate.frame, [this, &gate] { open(gate); });
}

void GrownUpsGates::needs(Needs& n) {
  for (const char* label : {kStoreGateLabel, kSiteGateLabel, kPhoneGateLabel})
    n.label("main", label, "Copertina");
  for (const char* part : kFadingParts) n.instance("main", part);
  n.instance("main", kPhoneText);
  n.instance(kGateStripClass, kInstruction);
}

void GrownUpsGates::open(GateScreen& gate) {
  Stage& stage = m_.stage();
  Clip& main = m_.clip();
  stage.input().set_mode(InputMode::gesture);
  gate.someNum = draw_direction(stage.random().uniform());
  gate.swipeDirection = gate.someNum;
  gate.direzione = kNoDirection;
  if (Clip* instruction = main.find(std::string(kStrip) + "." + kInstruction))
    instruction->goto_and_stop(instruction_frame(gate.swipeDirection));
  // The parts wait on frame 1 until played here, then stop by themselves on the frame before their
  // fade-out label.
  for (const char* part : kFadingParts)
    if (Clip* c = main.child(part)) c->play();

  Clip* lightbox = main.child(kLightbox);
  if (!lightbox) return;
  auto closer = [this, &gate](const Event&) { close(gate); };
  if (Clip* exit = main.child(kExitButton)) exit->on(Kind::click, kCloseClick, closer);
  if (Clip* backdrop = lightbox->child(kBackdrop)) backdrop->on(Kind::click, kCloseClick, closer);
  stage.handlers().on(Kind::pan, gate.pan, lightbox->shared_from_this(),
                      [this, &gate](const Event& e) { pan(gate, e); });
}

// Each pan is judged by its own moves: a new pan starts with no direction, so a pan too small
// to be classified opens nothing, whatever an earlier pan did.
void GrownUpsGates::pan(GateScreen& gate, const Event& e) {
  if (e.phase == PanPhase::begin) gate.direzione = kNoDirection;
  // A report below the 20-unit threshold keeps the direction already found in this pan. The
  // horizontal test comes first, so a drag of 25 across and 60 down counts as horizontal and fails
  // a gate asking for down.
  gate.direzione = classify_pan(e.pan_x, e.pan_y, gate.direzione);
  if (e.phase != PanPhase::end || gate.direzione != gate.swipeDirection) return;
  // Removed before the link opens, so one success cannot be followed by a second.
  m_.stage().handlers().off(Kind::pan, gate.pan);
  m_.stage().outside().open(gate.link(m_));
  close(gate);
}

void GrownUpsGates::close(GateScreen& gate) {
  Clip& main = m_.clip();
  Clip* exit = main.child(kExitButton);
  if (!exit || exit->has(Kind::check, gate.watch)) return;  // already fading out
  for (const char* part : kFadingParts)
    if (Clip* c = main.child(part)) c->goto_and_play(kGateFadeOutLabel);
  // The exit button stands for all three parts: its return to frame 1 marks the end of the fade.
  // While this check is armed it also tells close that a fade is under way.
  exit->on(Kind::check, gate.watch, [this, &gate, exit](const Event&) {
    if (exit->current_frame() != 1) return;
    exit->off(Kind::check, gate.watch);
    m_.stage().handlers().off(Kind::pan, gate.pan);
    m_.clip().goto_and_stop(gate.return_label);
  });
}

}  // namespace selvora
