/*
 * Checks which addresses may_open_outside lets through and what SdlOutside does with one it
 * refuses. The second test uses a refused address, so no browser is started, and the sink shows a
 * log line in place of an open event.
 */
#include "platform/sdl/sdl_outside.hpp"

#include <gtest/gtest.h>

namespace selvora::sdl {
namespace {

TEST(Outside, OnlyHttpAndHttpsAddressesLeaveTheApp) {
  for (const char* url : {"https://zobbolo.example/en/more-apps/", "http://zobbolo.example",
                          "HTTPS://ZOBBOLO.EXAMPLE/", "https://apps.example/developer?id=7"})
    EXPECT_TRUE(may_open_outside(url)) << url;
  // Near misses are refused too: a scheme with nothing after it, a host without a scheme, a
  // leading space.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://search?q=x",
                          "ftp://zobbolo.example/", "https://", "zobbolo.example", "",
                          "mailto:someone@zobbolo.example", " https://zobbolo.example"})
    EXPECT_FALSE(may_open_outside(url)) << url;
}

struct Heard : EventSink {
  std::vector<std::string> lines;
  void open(const std::string& url) override { lines.push_back("open " + url); }
  void log(const std::string& text) override { lines.push_back("log " + text); }
};

TEST(Outside, ARefusedAddressIsLoggedAndNotOpened) {
  Heard heard;
  SdlOutside outside(heard);
  outside.open("file:///home/child/photos");
  ASSERT_EQ(heard.lines.size(), 1u);
  // rfind with position 0 tests for a prefix, so the line may go on with a reason.
  EXPECT_EQ(heard.lines[0].rfind("log outside: refused file:///home/child/photos", 0), 0u)
      << heard.lines[0];
}

}  // namespace
}  // namespace selvora::sdl
