// The device language and the web addresses chosen by it, from the content's settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "book/book.hpp"
#include "core/addresses.hpp"
#include "runtime/needs.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

// Checks how a list of preferred languages becomes a device language and then web addresses, and
// which message a faulty settings file gives. The real settings are read once, on the first call
// here, and the same object serves later calls; if reading fails, its errors count against the
// test that called first and empty settings take their place. The fault cases parse short texts of
// their own and leave these shared settings alone, while the last test reaches the settings file
// through the needs that the book declares.
const AddressSettings& content_settings() {
  static const AddressSettings settings = [] {
    std::vector<std::string> errors;
    auto s = read_address_settings(SELVORA_CONTENT_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return s.value_or(AddressSettings{});
  }();
  return settings;
}

// The first preference decides: "it-IT" ahead of "en-US" gives "it", with the region dropped. The
// page lookup is a separate step, so "pl" stays "pl" as the language yet gets the English pages,
// as does the empty code that an empty list gives. "no" and "nn" likewise keep their own codes
// while sharing the /nb/ pages.
TEST(Addresses, LanguageTagsChooseTheirPages) {
  const std::string host = "https://www.zobbolo.example";
  const std::string en_credits = host + "/en/credits/selvora-the-animal-tree/";
  struct Case {
    std::vector<std::string> preferred;
    const char* lingua;
    std::string credits, moreapps;
  };
  const Case cases[] = {
      {{"it-IT", "en-US"},
       "it",
       host + "/credits/selvora-lalbero-degli-animali/",
       host + "/more-apps/"},
      {{"nn-NO"}, "nn", host + "/nb/credits/selvora-dyretreet/", host + "/nb/andre-apper/"},
      {{"no"}, "no", host + "/nb/credits/selvora-dyretreet/", host + "/nb/andre-apper/"},
      {{"pt-BR"},
       "pt",
       host + "/pt-pt/credits/selvora-a-arvore-dos-animais/",
       host + "/pt-pt/outras-aplicacoes/"},
      {{"zh-Hant"},
       "zh",
       host + "/zh-hans/credits/selvora-dongwu-shu/",
       host + "/zh-hans/zh-more-apps/"},
      {{"xu"}, "xu", en_credits, host + "/en/more-apps/"},
      {{"pl-PL"}, "pl", en_credits, host + "/en/more-apps/"},
      {{}, "", en_credits, host + "/en/more-apps/"},
  };
  for (const Case& c : cases) {
    const std::string lingua = device_language(c.preferred);
    EXPECT_EQ(lingua, c.lingua);
    const WebAddresses web = web_addresses(content_settings(), lingua);
    EXPECT_EQ(web.credits, c.credits) << lingua;
    EXPECT_EQ(web.moreapps, c.moreapps) << lingua;
    // The exit address has no language part, so the same one is expected in all cases.
    EXPECT_EQ(web.exit, host + "/exit") << lingua;
  }
}

TEST(Addresses, EveryLanguageNamesTheProductInItsOwnSlug) {
  std::set<std::string> slugs;
  for (const auto& [code, pages] : content_settings().pages) {
    EXPECT_NE(pages.credits.find("/selvora-"), std::string::npos) << code;
    slugs.insert(pages.credits.substr(pages.credits.find("/selvora-")));
  }
  // Three codes give one slug between them, so N codes must make N - 2 distinct slugs. If two
  // other languages came to share a slug, the set would shrink by one more and this would fail.
  EXPECT_EQ(slugs.size() + 2, content_settings().pages.size());  // no, nn, nb share one row
  const auto& s = content_settings();
  for (const std::string& link :
       {s.store_developer_page, s.store_short_link, s.android_store_search, s.site})
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
}

TEST(AddressSettingsCheck, FaultsAreNamedWithTheirPlace) {
  const std::string links =
      R"("links": {"store_developer_page": "https://a.example/d", "store_short_link":
      "https://a.example/s", "android_store_search": "https://a.example/q", "site":
      "https://a.example/"})";
  // This row and the links above are valid together, so a case that uses one of them unchanged has
  // its fault in the part it replaces.
  const std::string en_row =
      R"({"languages": ["en"], "credits": "/en/credits/", "slug": "x", "moreapps": "/en/m/"})";
  // The arguments are pasted in as raw JSON: host brings its own quotes, rows may be several
  // objects joined by commas, and tail is a whole member, which lets a case put something else
  // where the links belong.
  auto file = [&](const std::string& host, const std::string& rows, const std::string& tail) {
    return "{\"host\": " + host + ", \"exit\": \"/exit\", \"pages\": [" + rows + "], " + tail + "}";
  };
  struct Case {
    std::string text;
    const char* message;
  };
  // Rows are numbered from 0, so repeating the English row blames pages[1]. The last case breaks
  // both the path and the slug and expects the path to be reported first.
  const Case cases[] = {
      {"{\"host\": ", "settings/addresses.json: top level: malformed JSON"},
      {"[]", "settings/addresses.json: top level: must be an object"},
      {file("\"https://www.zobbolo.example\"", en_row, links),
       "settings/addresses.json: top level: \"host\" must be a bare host name"},
      {file(
           "\"a.example\"", en_row,
           R"("links": {"store_developer_page": "https://", "store_short_link": "https://a.example/s",
            "android_store_search": "https://a.example/q", "site": "https://a.example/"})"),
       "settings/addresses.json: links: \"store_developer_page\" must be an https:// address "
       "with a host"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]"
       "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "settings/addresses.json: top level: malformed JSON, or nested deeper than 64 levels"},
      {file("\"a.example\"", en_row, "\"x\": 1"),
       "settings/addresses.json: links: needs \"store_developer_page\" as a text"},
      {file("\"a.example\"",
            R"({"languages": ["fr"], "credits": "/fr/credits/", "slug": "y", "moreapps": "/f/"})",
            links),
       "settings/addresses.json: pages: needs a row for \"en\""},
      {file("\"a.example\"", en_row + "," + en_row, links),
       "settings/addresses.json: pages[1]: language en has a row already"},
      {file("\"a.example\"",
            R"({"languages": ["eng"], "credits": "/en/credits/", "slug": "x", "moreapps": "/m/"})",
            links),
       "settings/addresses.json: pages[0]: language eng is not a two-letter code"},
      {file("\"a.example\"",
            R"({"languages": ["en"], "credits": "en/credits", "slug": "a/b", "moreapps": "/m/"})",
            links),
       "settings/addresses.json: pages[0]: \"credits\" must be a path starting and ending"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(parse_address_settings(c.text, errors).has_value()) << c.text;
    // This must stop the test on failure, because the next line reads errors[0].
    ASSERT_FALSE(errors.empty()) << c.text;
    // The expected text need only begin the message, so a case may leave off its ending, as the
    // last one does.
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
  }
  std::vector<std::string> errors;
  // The unaltered parts must parse without errors; otherwise the refusals above could come from
  // the shared text and not from the faults put in.
  EXPECT_TRUE(parse_address_settings(file("\"a.example\"", en_row, links), errors).has_value());
  EXPECT_TRUE(errors.empty());
}

TEST(AddressSettingsCheck, AMissingFileFailsTheContentCheck) {
  testing::TempDir empty;
  Library library;
  library.root = empty.path;
  Behaviours behaviours;
  install_book(behaviours);
  Needs needs;
  behaviours.declare(needs);
  const auto unmet = needs.unmet(library);
  // The library holds no other content either, so further needs may be unmet; the test searches
  // for this message and does not compare the whole list.
  EXPECT_NE(std::find(unmet.begin(), unmet.end(), "settings/addresses.json: not found"),
            unmet.end());
}

}  // namespace
}  // namespace selvora
