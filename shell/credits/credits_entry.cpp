/*
 * Times a press on the logo and sends the main timeline to the credits if it lasts. The press,
 * move and release handlers share one pending timer: a press on the logo starts it, a release or a
 * move off the logo cancels it. When it runs out, the home screen is left before the timeline
 * jumps.
 */
#include "shell/credits/credits_entry.hpp"

#include "runtime/needs.hpp"
#include "shell/credits/credits_names.hpp"
#include "shell/home.hpp"

namespace selvora {

namespace {

constexpr const char* kLogo = "zobbolo_logo";
constexpr double kHoldMs = 2000;
constexpr int kTabletCreditsEntry = 405;
constexpr int kPhoneCreditsEntry = 1006;

constexpr const char* kLogoPress = "tieni_logo_zobbolo";
constexpr const char* kLogoMove = "sposta_logo_zobbolo";
constexpr const char* kLogoRelease = "lascia_logo_zobbolo";

}  // namespace

void CreditsEntry::needs(Needs& n) {
  n.instance("main", kLogo);
}

void CreditsEntry::arm(const CoverLayout& layout) {
  Clip* logo = m_.clip().child(kLogo);
  if (!logo) return;
  Stage& stage = m_.stage();
  auto owner = logo->shared_from_this();
  auto cancel = [this] {
    if (hold_) hold_->cancelled = true;
  };
  stage.handlers().on(
      Kind::press, kLogoPress, owner, [this, owner, &layout, cancel](const Event& e) {
        cancel();
        if (onLogo(e.pos))
          hold_ = m_.stage().after(kHoldMs, owner, [this, &layout] { held(layout); });
      });
  stage.handlers().on(Kind::move, kLogoMove, owner, [this, cancel](const Event& e) {
    // Sliding back onto the logo does not resume the hold; that takes a new press.
    if (!onLogo(e.pos)) cancel();
  });
  stage.handlers().on(Kind::release, kLogoRelease, owner, [cancel](const Event&) { cancel(); });
}

bool CreditsEntry::onLogo(Point p) const {
  const Clip* logo = m_.clip().child(kLogo);
  // The clip hit may be nested inside the logo, so its ancestors are compared too.
  for (const Clip* c = m_.stage().hit(p); c; c = c->parent())
    if (c == logo) return true;
  return false;
}

// The credits pages are left like the web pages: the wind stops and stays silent there, and
// the start of play is disarmed, until the home screen is reached again.
void CreditsEntry::held(const CoverLayout& layout) {
  // The timeline may have moved during the wait: on the tablet layout the hold counts only if
  // frame 329 is still current.
  if (m_.clip().current_frame() != layout.home) return;
  m_.part<HomeScreen>()->leave(layout);
  m_.clip().goto_and_play(layout.phone ? kPhoneCreditsEntry : kTabletCreditsEntry);
}

}  // namespace selvora
