#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/main_timeline.hpp"

namespace selvora {

/// What tells the two web pages apart.
struct WebPageKind {
  const char* scene;  ///< its one-frame scene, whose first frame opens it
  int first_frame;
  std::string RootState::*address;  ///< the field holding the page's address
  const char* back_key;             ///< name of its back-key handler
};

/// A web page shown over the stage: the credits page or the page of the maker's other apps.
/// Links leave the app, the exit address and the back key return to the home screen, and a
/// page that cannot load gives way to the offline message, which returns home on a press.
class WebPage {
 public:
  WebPage(MainTimeline& m, const WebPageKind& kind);

  /// The page's first frame: the view fills the screen and loads the page.
  void open();

 private:
  bool locationChanging(const std::string& url);
  void loadFailed();
  void keyDown(KeyEvent& e);
  void closeView();
  void backHome();

  MainTimeline& m_;
  const WebPageKind& kind_;
  std::string page_url_;  ///< link_pagina_URL(MoreApps), copied at opening
  std::string exit_url_;  ///< link_bottone_exit(MoreApps)
};

/// Both pages, on their scenes' first frames.
class WebPages : public MainPart {
 public:
  explicit WebPages(MainTimeline& m);
  static void needs(Needs& n);

 private:
  std::array<std::unique_ptr<WebPage>, 2> pages_;
};

/// Binds the offline message's clip class to its code.
void install_offline_message(Behaviours& behaviours);

}  // namespace selvora
