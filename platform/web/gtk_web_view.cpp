// The WebKitGTK view, built as a module of its own that the app loads only when a page first
// opens: a run that shows no page neither links nor starts GTK.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <utility>

#include "platform/web/pumped_web_view.hpp"

namespace selvora::web {

namespace {

bool start_gtk() {
  static const bool started = [] {
    // The book's numbers are read and written in the C locale: GTK must not change it.
    gtk_disable_setlocale();
    // The view stands over an X window; GTK on Wayland could not place itself there.
    gdk_set_allowed_backends("x11");
    return gtk_init_check(nullptr, nullptr) == TRUE;
  }();
  return started;
}

// Pages keep no cookies, cache or storage on the device, and run in WebKit's sandbox.
WebKitWebContext* page_context() {
  static WebKitWebContext* const context = [] {
    WebKitWebContext* made = webkit_web_context_new_ephemeral();
    webkit_web_context_set_sandbox_enabled(made, TRUE);
    return made;
  }();
  return context;
}

class GtkWebView final : public PumpedWebView {
 public:
  GtkWebView(GdkWindow* parent, Placement place) : parent_(parent), place_(std::move(place)) {}
  ~GtkWebView() override {
    close();
    g_object_unref(parent_);
  }
  GtkWebView(const GtkWebView&) = delete;
  GtkWebView& operator=(const GtkWebView&) = delete;

  void open(const Rect& rect, Handlers handlers) override;
  void load(const std::string& url) override;
  void close() override;
  bool is_open() const override { return window_ != nullptr; }
  void pump() override;

 private:
  void make_window();
  void follow_parent();
  static gboolean decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                WebKitPolicyDecisionType type, gpointer self);
  static void load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean load_failed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error,
                              gpointer self);
  static void page_gone(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer self);
  static gboolean touched(GtkWidget*, GdkEvent*, gpointer self);
  void report_failure();
  bool link(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);

  GdkWindow* parent_;
  Placement place_;
  Rect rect_;
  ScreenRect placed_;
  Handlers handlers_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool own_load_pending_ = false;  // the next plain navigation is load()'s, not the page's
  bool touch_unused_ = false;      // a person touched the page and no link has been asked since
  bool load_failed_ = false;
};

void GtkWebView::open(const Rect& rect, Handlers handlers) {
  handlers_ = std::move(handlers);
  rect_ = rect;
  if (!window_) make_window();
  follow_parent();
  gtk_widget_show_all(window_);
}

void GtkWebView::make_window() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
  // Keys stay with the book's window, where the back key closes the page.
  gtk_window_set_accept_focus(window, FALSE);
  view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(page_context()));
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  g_signal_connect(view_, "decide-policy", G_CALLBACK(decide_policy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(load_changed), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(load_failed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(page_gone), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(touched), this);
  g_signal_connect(view_, "touch-event", G_CALLBACK(touched), this);
  gtk_widget_realize(window_);
  // Kept above the book's window, and minimised with it, by the window manager.
  gdk_window_set_transient_for(gtk_widget_get_window(window_), parent_);
  placed_ = {};
}

void GtkWebView::follow_parent() {
  const ScreenRect want = place_(rect_);
  if (want == placed_) return;
  placed_ = want;
  gtk_window_move(GTK_WINDOW(window_), want.x, want.y);
  gtk_window_resize(GTK_WINDOW(window_), std::max(1, want.width), std::max(1, want.height));
}

void GtkWebView::load(const std::string& url) {
  if (!view_) return;
  own_load_pending_ = true;
  webkit_web_view_load_uri(view_, url.c_str());
}

void GtkWebView::close() {
  if (!window_) return;
  handlers_ = {};
  view_ = nullptr;
  gtk_widget_destroy(std::exchange(window_, nullptr));
}

void GtkWebView::pump() {
  if (window_) follow_parent();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

gboolean GtkWebView::decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self) {
  auto* me = static_cast<GtkWebView*>(self);
  if (view != me->view_ || type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  return me->link(decision, type);
}

gboolean GtkWebView::touched(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkWebView*>(self)->touch_unused_ = true;
  return FALSE;  // the page hears the touch as well
}

// The page is about to go somewhere: its own load and the redirects on the way pass. What no
// person started (a frame of the page loading, a form that submits itself, a script) stays
// inside the page, unasked, and opens no new window. A link a person followed is asked about,
// once per touch. A link meant for a new window opens, if at all, in this one.
bool GtkWebView::link(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  if (!new_window && webkit_navigation_action_is_redirect(action)) return FALSE;
  if (!new_window && own_load_pending_ &&
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
    own_load_pending_ = false;
    return FALSE;
  }
  if (!webkit_navigation_action_is_user_gesture(action)) {
    if (new_window)
      webkit_policy_decision_ignore(decision);
    else
      webkit_policy_decision_use(decision);
    return TRUE;
  }
  if (!touch_unused_) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  touch_unused_ = false;
  // The handler may close the view or load another page: it hears a copy, and the decision is
  // kept alive until it is answered.
  g_object_ref(decision);
  const auto changing = handlers_.location_changing;
  const bool allow = !changing || changing(url);
  if (allow && !new_window) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
    if (allow) load(url);
  }
  g_object_unref(decision);
  return TRUE;
}

void GtkWebView::load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  auto* me = static_cast<GtkWebView*>(self);
  if (view != me->view_) return;
  if (event == WEBKIT_LOAD_STARTED) me->load_failed_ = false;
  if (event != WEBKIT_LOAD_FINISHED || me->load_failed_) return;
  if (const auto loaded = me->handlers_.loaded) loaded();
}

gboolean GtkWebView::load_failed(WebKitWebView* view, WebKitLoadEvent, gchar*, GError* error,
                                 gpointer self) {
  auto* me = static_cast<GtkWebView*>(self);
  if (view != me->view_) return TRUE;
  me->load_failed_ = true;
  // A load given way to another, or a navigation this view turned down, is no failure.
  const bool replaced =
      g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  if (!replaced) me->report_failure();
  return TRUE;  // no error page: the book shows its own message
}

// The process that ran the page crashed or could not start (a sandbox refused, memory ran out).
void GtkWebView::page_gone(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer self) {
  auto* me = static_cast<GtkWebView*>(self);
  if (view == me->view_) me->report_failure();
}

void GtkWebView::report_failure() {
  if (const auto failed = handlers_.failed) failed();
}

}  // namespace

}  // namespace selvora::web

extern "C" void selvora_make_gtk_web_view(unsigned long parent, selvora::web::Placement place,
                                          std::unique_ptr<selvora::web::PumpedWebView>& view,
                                          std::string& why) {
  using namespace selvora::web;
  if (!start_gtk()) {
    why = "GTK cannot open an X display";
    return;
  }
  GdkWindow* window = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), parent);
  if (!window) {
    why = "GTK cannot find the book's window";
    return;
  }
  view = std::make_unique<GtkWebView>(window, std::move(place));
}
