// Which addresses a web page may send out of the app: web addresses only.

#include <gtest/gtest.h>

#include "shell/web_page_links.hpp"

namespace selvora {
namespace {

TEST(WebLinks, OnlyHttpAndHttpsLeaveTheApp) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.zobbolo.example/credits/", true},
      {"http://example.org/app", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"data:text/html,<p>hello</p>", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=example", false},
      {"httpx://example.org/", false},
      {" https://example.org/", false},
      {"//example.org/", false},
      // a web scheme without "//" and a host: refused in the book as on the desktop
      {"http:javascript:alert(1)", false},
      {"https:", false},
      {"https://", false},
      {"https:///path", false},
      // an authority with a user or a port but no host
      {"http://@/", false},
      {"http://user@/", false},
      {"http://:80/", false},
      {"http://user:pw@:8080/x", false},
      {"http://[]/", false},
      {"http://[::1/", false},
      {"http://user@example.org:8080/x", true},
      {"http://[::1]:8080/", true},
      {"https://example.org/a b", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(opens_outside(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace selvora
