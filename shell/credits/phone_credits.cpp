#include "shell/credits/phone_credits.hpp"

#include <algorithm>

#include "runtime/geometry.hpp"
#include "runtime/needs.hpp"
#include "shell/cover_layouts.hpp"
#include "shell/credits/credits_names.hpp"

namespace selvora {

namespace {

constexpr int kPhoneEntry = 1006;
constexpr int kPhonePage = 574;
constexpr double kCreditsFrameRate = 60;
constexpr double kHomeFrameRate = 25;
constexpr double kCloseY = 30;

// Handlers and checks of the page.
constexpr const char* kAutoScroll = "scroll_automatico_credits";
constexpr const char* kPress = "premi_credits_iphone";
constexpr const char* kDrag = "trascina_credits_iphone";
constexpr const char* kPointer = "dito_credits_iphone";
constexpr const char* kRelease = "rilascia_credits_iphone";
constexpr const char* kInertia = "inerzia_credits_iphone";
constexpr const char* kCloseClick = "chiudi_credits_iphone";
constexpr const char* kLinkClick = "link_credits_iphone";

// One frame of the text's scroll. The scroll's own state (its history of moves, its speed) may
// move on while the text stands still: the stage hears of that too, so that it does not pass
// over the frames that follow as frames that change nothing.
template <class Step>
void scroll_frame(Stage& stage, PhoneScroll& scroll, Clip& text, Step step) {
  double y = text.y();
  const PhoneScroll before = scroll;
  step(y);
  text.set_y(y);
  if (scroll != before) stage.note_change();
}

}  // namespace

PhoneCredits::PhoneCredits(MainTimeline& m) : m_(m) {
  m.on_global_frame(kPhoneEntry, [this] { m_.clip().goto_and_stop(kPhonePageLabel); });
  m.on_global_frame(kPhonePage, [this] { page(); });
}

void PhoneCredits::needs(Needs& n) {
  n.label_within("main", kPhonePageLabel, kPhonePage, kPhonePage, "Copertina",
                 "the page is armed by its own frame");
  n.label_within("main", kPhonePageReturnLabel, kPhonePage, kPhonePage, "Copertina",
                 "a gate's return arms the page again");
  n.label("main", kPhoneCover.home_label, "Copertina");
  n.instance("main", kPhoneText);
  n.instance("main", kPhoneClose);
  n.instance("main", kTabletCover.squirrels);
}

// Frame 574.
void PhoneCredits::page() {
  Stage& stage = m_.stage();
  Clip& main = m_.clip();
  stage.input().set_mode(InputMode::touch);
  main.stop();
  stage.set_frame_rate(kCreditsFrameRate);
  stage.set_align(Align::top);
  // The tablet home's squirrels stand behind the page; they keep still there, and silent.
  if (Clip* squirrels = main.child(kTabletCover.squirrels)) squirrels->goto_and_stop(1);

  bottone_premuto_.clear();
  Clip* credits = text();
  if (!credits) return;
  armLinks(*credits);

  // The end of the credits stays on screen at the lowest position, whatever the language.
  const DeviceInfo& device = stage.device();
  const double visible =
      std::max(kDesignHeight, kDesignWidth * device.screen_height / device.screen_width);
  const Rect box = stage.bounds(*credits);
  scroll_ = PhoneScroll{};
  scroll_.limite_scroll = lowest_text_position(visible, box.y + box.h - credits->y());

  credits->set_y(PhoneScroll::y_position_text);
  if (Clip* close = main.child(kPhoneClose)) {
    close->set_y(kCloseY);
    if (Clip* inside = close->child(kPhoneCloseInside)) inside->set_y(0);
    close->on(Kind::click, kCloseClick, [this](const Event&) { this->close(); });
  }
  credits->on(Kind::check, kAutoScroll, [this, credits](const Event&) {
    scroll_frame(m_.stage(), scroll_, *credits, [this, credits](double& y) {
      if (!scroll_.autoScroll(y)) credits->off(Kind::check, kAutoScroll);
    });
  });
  credits->on(Kind::touch_begin, kPress, [this](const Event& e) { press(e); });
}

void PhoneCredits::armLinks(Clip& credits) {
  for (const char* button : {kPhoneStoreButton, kPhoneSiteButton})
    if (Clip* b = credits.find(button))
      b->on(Kind::click, kLinkClick, [this, button](const Event&) { toGate(button); });
}

void PhoneCredits::press(const Event& e) {
  Clip* credits = text();
  credits->off(Kind::check, kAutoScroll);  // for good: nothing starts it again
  scroll_.press(e.pos.y);
  pointerY_ = e.pos.y;
  auto owner = credits->shared_from_this();
  m_.stage().handlers().on(Kind::move, kPointer, owner,
                           [this](const Event& m) { pointerY_ = m.pos.y; });
  m_.stage().handlers().on(Kind::release, kRelease, owner, [this](const Event&) { release(); });
  credits->on(Kind::check, kDrag, [this, credits](const Event&) {
    scroll_frame(m_.stage(), scroll_, *credits, [this](double& y) { scroll_.drag(y, pointerY_); });
  });
}

void PhoneCredits::release() {
  Clip* credits = text();
  credits->off(Kind::check, kDrag);
  m_.stage().handlers().off(Kind::move, kPointer);
  m_.stage().handlers().off(Kind::release, kRelease);
  scroll_.release();
  credits->on(Kind::check, kInertia, [this, credits](const Event&) {
    scroll_frame(m_.stage(), scroll_, *credits, [this](double& y) { scroll_.inertia(y); });
  });
}

void PhoneCredits::disarm() {
  Stage& stage = m_.stage();
  stage.handlers().off(Kind::move, kPointer);
  stage.handlers().off(Kind::release, kRelease);
  if (Clip* close = m_.clip().child(kPhoneClose)) close->off(Kind::click, kCloseClick);
  Clip* credits = text();
  if (!credits) return;
  for (const char* check : {kAutoScroll, kDrag, kInertia}) credits->off(Kind::check, check);
  credits->off(Kind::touch_begin, kPress);
  for (const char* button : {kPhoneStoreButton, kPhoneSiteButton})
    if (Clip* b = credits->find(button)) b->off(Kind::click, kLinkClick);
}

void PhoneCredits::close() {
  disarm();
  m_.stage().set_frame_rate(kHomeFrameRate);
  m_.stage().set_align(Align::bottom);
  m_.clip().goto_and_stop(kPhoneCover.home_label);
}

// While the gate is shown the page behind it takes no touches and does not scroll; the gate's
// return arms it again.
void PhoneCredits::toGate(const char* button) {
  bottone_premuto_ = button;
  disarm();
  m_.clip().goto_and_stop(kPhoneGateLabel);
}

Clip* PhoneCredits::text() const {
  return m_.clip().child(kPhoneText);
}

}  // namespace selvora
