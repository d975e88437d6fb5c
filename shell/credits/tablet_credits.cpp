/*
 * Moves the tablet credits between three resting pages by letting the main timeline do the
 * travelling. Frame hooks set in the constructor arm a page whenever its resting frame is reached;
 * a click or swipe that leaves the page goes through leave, which disarms it and jumps to a label.
 * A run played from there ends on another hooked frame, which rests on a page or returns to the
 * tablet home. Frame numbers, labels and control lists therefore have to agree.
 */
#include "shell/credits/tablet_credits.hpp"

#include "core/startup.hpp"
#include "runtime/needs.hpp"
#include "shell/cover_layouts.hpp"
#include "shell/credits/credits_links.hpp"
#include "shell/credits/credits_names.hpp"

namespace selvora {

namespace {

// Each list has to name every control its page arms with onClick, because leave removes clicks
// from these alone; a control left out would keep its click after the page is gone.
constexpr const char* kPage1Controls[] = {kOtherAppsLink, kClose1, kTab2};
constexpr const char* kPage2Controls[] = {kTab1, kTab3, kStoreLink, kSiteLink, kClose2};
constexpr const char* kPage3Controls[] = {kTab1, kStoreLink, kSiteLink, kClose3};

constexpr TabletPage kPage1{426, kPage1Label, "swipe_credits_pagina_1", kPage1Controls};
constexpr TabletPage kPage2{450, kPage2Label, "swipe_credits_pagina_2", kPage2Controls};
constexpr TabletPage kPage3{488, kPage3Label, "swipe_credits_pagina_3", kPage3Controls};

// Runs between the pages and out of them, each a label with the frames it plays through.
struct Run {
  const char* label;
  int first, last;  ///< where the label may stand: the run must reach its end frame
};
// A run ends on the hooked frame right after its last: go_down may start anywhere from 429 to 449
// and stops at 450, page 2, while go_up ends at 466 and frame 467 sends the clip back to page 1 at
// 426.
constexpr Run kGoDown{"go_down", 429, 449};
constexpr Run kGoUp{"go_up", 451, 466};
constexpr Run kGoDown2{"go_down2", 468, 487};
constexpr Run kGoUp2{"go_up2", 493, 513};
constexpr Run kClosing1{"uscita_credits_ipad", 330, 364};
constexpr Run kClosing2{"uscita_credits_ipad2", 372, 385};
constexpr Run kClosing3{"uscita_credits_ipad3", 387, 400};
constexpr Run kRuns[] = {kGoDown, kGoUp, kGoDown2, kGoUp2, kClosing1, kClosing2, kClosing3};

constexpr int kEntry = 405;
constexpr int kClosingPlaysOn = 365;
// The closing runs sit back to back, so each end frame must jump home: playing on from 371 would
// enter 372, where the closing run of page 2 may begin.
constexpr int kClosingEnds[] = {371, 386, 401};
constexpr int kBackToPage1 = 467;
constexpr int kBackToPage2 = 514;
constexpr double kCreditsFrameRate = 60;

}  // namespace

TabletCredits::TabletCredits(MainTimeline& m) : m_(m) {
  m.on_global_frame(kEntry, [this] { enter(); });
  m.on_global_frame(kPage1.frame, [this] { page1(); });
  m.on_global_frame(kPage2.frame, [this] { page2(); });
  m.on_global_frame(kPage3.frame, [this] { page3(); });
  m.on_global_frame(kBackToPage1, [this] { m_.clip().goto_and_stop(kPage1.label); });
  m.on_global_frame(kBackToPage2, [this] { m_.clip().goto_and_stop(kPage2.label); });
  m.on_global_frame(kClosingPlaysOn, [this] { m_.clip().play(); });
  for (int end : kClosingEnds) m.on_global_frame(end, [this] { backHome(); });
}

void TabletCredits::needs(Needs& n) {
  for (const TabletPage* page : {&kPage1, &kPage2, &kPage3}) {
    // The allowed range is a single frame, since a label one frame off would stop the clip where
    // no hook arms the page.
    n.label_within("main", page->label, page->frame, page->frame, "Copertina",
                   "the page is armed by its own frame");
    for (const char* control : page->controls) n.instance("main", control);
  }
  for (const Run& run : kRuns)
    n.label_within("main", run.label, run.first, run.last, "Copertina",
                   "the run plays on to the frame that ends it");
  n.label("main", kTabletCover.home_label, "Copertina");
  n.instance("main", kTabletCover.squirrels);
}

// Frame 405, on the way in to page 1.
void TabletCredits::enter() {
  // The home screen sets 25 again on arrival and plays the squirrels stopped below.
  m_.stage().set_frame_rate(kCreditsFrameRate);
  if (Clip* squirrels = m_.clip().child(kTabletCover.squirrels)) squirrels->goto_and_stop(1);
}

void TabletCredits::page1() {
  rest();
  // The store gate at frame 428 needs the clip stopped; playing on would run through 429 to 449
  // into page 2.
  onClick(kOtherAppsLink, [this] { leave(kPage1, kStoreGateLabel, false); });
  onClick(kClose1, [this] { leave(kPage1, kClosing1.label); });
  onClick(kTab2, [this] { leave(kPage1, kGoDown.label); });
  onSwipe(kPage1, [this](int offset_y) {
    // An offset of -1 is an upward swipe and goes one page on; 1 is a downward swipe and goes
    // back, which from page 1 means closing.
    if (offset_y == -1) leave(kPage1, kGoDown.label);
    if (offset_y == 1) leave(kPage1, kClosing1.label);
  });
}

void TabletCredits::page2() {
  rest();
  onClick(kTab1, [this] { leave(kPage2, kGoUp.label); });
  onClick(kTab3, [this] { leave(kPage2, kGoDown2.label); });
  onClick(kStoreLink, [this] { openStore(); });
  onClick(kSiteLink, [this] { openSite(); });
  onClick(kClose2, [this] { leave(kPage2, kClosing2.label); });
  onSwipe(kPage2, [this](int offset_y) {
    if (offset_y == 1) leave(kPage2, kGoUp.label);
    if (offset_y == -1) leave(kPage2, kGoDown2.label);
  });
}

// An upward swipe on the last page does nothing.
void TabletCredits::page3() {
  rest();
  onClick(kTab1, [this] { leave(kPage3, kGoUp2.label); });
  onClick(kStoreLink, [this] { openStore(); });
  onClick(kSiteLink, [this] { leave(kPage3, kSiteGateLabel, false); });
  onClick(kClose3, [this] { leave(kPage3, kClosing3.label); });
  onSwipe(kPage3, [this](int offset_y) {
    if (offset_y == 1) leave(kPage3, kGoUp2.label);
  });
}

void TabletCredits::rest() {
  m_.clip().stop();
  m_.stage().input().set_mode(InputMode::gesture);
}

void TabletCredits::onClick(const char* control, std::function<void()> fn) {
  if (Clip* c = m_.clip().child(control))
    c->on(Kind::click, control, [fn = std::move(fn)](const Event&) { fn(); });
}

void TabletCredits::onSwipe(const TabletPage& page, std::function<void(int)> fn) {
  m_.stage().handlers().on(Kind::swipe, page.swipe, m_.clip().shared_from_this(),
                           [fn = std::move(fn)](const Event& e) { fn(e.swipe_y); });
}

void TabletCredits::leave(const TabletPage& page, const char* label, bool play) {
  // Disarming comes before the jump, so a second tap or swipe during the run cannot start another
  // one.
  m_.stage().handlers().off(Kind::swipe, page.swipe);
  for (const char* control : page.controls)
    if (Clip* c = m_.clip().child(control)) c->off(Kind::click, control);
  if (play)
    m_.clip().goto_and_play(label);
  else
    m_.clip().goto_and_stop(label);
}

void TabletCredits::openStore() {
  Stage& stage = m_.stage();
  stage.outside().open(
      credits_store_page(m_.part<Startup>()->addresses(), stage.device().manufacturer));
}

void TabletCredits::openSite() {
  m_.stage().outside().open(m_.part<Startup>()->addresses().site);
}

void TabletCredits::backHome() {
  m_.clip().goto_and_stop(kTabletCover.home_label);
}

}  // namespace selvora
