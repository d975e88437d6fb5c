/*
 * Shows a web page in a view over the stage and returns the book to its home scene when the page
 * is left. Reaching the page's scene runs the opening step, which stops the timeline, copies the
 * addresses, arms the back key and loads the page. After that the view's handlers and the key
 * handler decide what happens. The exit address and the back key close the view and go home at
 * once, while a failed load closes it and waits for a press on the offline message.
 */
#include "shell/web_page.hpp"

#include "runtime/needs.hpp"
#include "shell/web_page_links.hpp"

namespace selvora {

namespace {

constexpr WebPageKind kMoreApps{"MOREAPPS", 1083, &RootState::link_moreapps, "keyDownMoreApps"};
constexpr WebPageKind kCredits{"CREDITS", 1085, &RootState::link_credits, "keyDownCredits"};

constexpr const char* kHomeScene = "Copertina";
constexpr const char* kOfflineMessage = "mc_messaggio_errore";
constexpr double kStageWidth = 768;
constexpr double kPageFrameRate = 30;

}  // namespace

// The frame handler captures `this` and the kind is kept by reference, so the page must stay at
// one address and the kind must outlive it. Hence the unique_ptrs and the namespace-scope
// constants.
WebPage::WebPage(MainTimeline& m, const WebPageKind& kind) : m_(m), kind_(kind) {
  m.on_scene_frame(kind.scene, 1, [this] { open(); });
}

void WebPage::open() {
  Stage& stage = m_.stage();
  RootState& root = m_.root();
  m_.clip().stop();
  page_url_ = root.*kind_.address;
  exit_url_ = root.link_exit;
  stage.set_align(Align::top);
  stage.set_frame_rate(kPageFrameRate);

  const DeviceInfo& screen = stage.device();
  // Keeps the screen's proportions at a width of 768: 640 x 1136 gives 768 * 1136 / 640 = 1363.2.
  const double height = kStageWidth * screen.screen_height / screen.screen_width;
  root.stagefullScreenHeight = height;
  root.stagefullScreenWidth = kStageWidth;

  // The message is hidden and the back key armed before the page loads: a view may report
  // a failure before its load call returns.
  if (Clip* message = m_.clip().child(kOfflineMessage)) message->set_visible(false);
  stage.input().on_key(kind_.back_key, m_.clip().shared_from_this(),
                       [this](KeyEvent& e) { keyDown(e); });

  WebView::Handlers handlers;
  handlers.location_changing = [this](const std::string& url) { return locationChanging(url); };
  handlers.failed = [this] { loadFailed(); };
  stage.web().open({0, 0, kStageWidth, height}, std::move(handlers));
  stage.web().load(page_url_);
}

// The view keeps to its page: the exit address closes it, any other address leaves the app
// (when it is a web address at all) and the page is loaded again.
bool WebPage::locationChanging(const std::string& url) {
  Stage& stage = m_.stage();
  if (url == exit_url_) {
    stage.set_frame_rate(kPageFrameRate);
    closeView();
    backHome();
    return false;
  }
  // The page's own address must pass, or the reload below would be refused as well.
  if (url == page_url_) return true;
  if (!opens_outside(url)) {
    stage.log("web: link refused, not http or https: " + url);
    return false;
  }
  stage.outside().open(url);
  stage.web().load(page_url_);
  return false;
}

void WebPage::loadFailed() {
  m_.clip().stop();
  m_.stage().log("ERRORE - DISPOSITIVO OFFLINE ");
  closeView();
  Clip* message = m_.clip().child(kOfflineMessage);
  if (!message) return;
  message->set_visible(true);
  message->on(Kind::click, "tornaHomeOffline", [this](const Event&) { backHome(); });
}

void WebPage::keyDown(KeyEvent& e) {
  if (e.key != "back") return;
  e.prevent_default();
  e.stop_propagation();
  closeView();
  m_.stage().set_frame_rate(kPageFrameRate);
  backHome();
}

void WebPage::closeView() {
  // The back key stays armed after a failed load, when the view is already closed, so closing has
  // to tolerate that.
  if (m_.stage().web().is_open()) m_.stage().web().close();
}

void WebPage::backHome() {
  m_.stage().input().off_key(kind_.back_key);
  m_.clip().goto_and_play(kHomeScene, m_.root().label_exit_schermata_iniziale);
}

WebPages::WebPages(MainTimeline& m)
    : pages_{std::make_unique<WebPage>(m, kMoreApps), std::make_unique<WebPage>(m, kCredits)} {}

void WebPages::needs(Needs& n) {
  for (const WebPageKind* kind : {&kMoreApps, &kCredits}) n.scene(kind->scene, kind->first_frame);
  n.instance("main", kOfflineMessage);
}

}  // namespace selvora
