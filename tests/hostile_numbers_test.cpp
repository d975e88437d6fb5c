// Numbers no double or int holds, in content and settings files: refused with a message naming
// the file and the place, never an abort or a number wrapped around.

#include <gtest/gtest.h>

#include "core/address_settings.hpp"
#include "runtime/content_loader.hpp"

namespace selvora {
namespace {

TEST(HostileNumbers, ATimelineWithANumberBeyondRangeIsRefusedByName) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"symbols": {"main": {"frames": 1, "children": [{"symbol": "k", "keys": [{"x": 1e999}]}]}}})",
       "timelines/x.json: malformed JSON"},
      {R"({"symbols": {"main": {"frames": 10000000000}}})",
       "timelines/x.json: symbol main: \"frames\" is out of range"},
      {R"({"symbols": {"main": {"frames": 2, "labels": [{"name": "a", "frame": -4294967295}]}}})",
       "timelines/x.json: symbol main: \"frame\" is out of range"},
      {R"({"symbols": {"main": {"frames": 18446744073709551615}}})",
       "timelines/x.json: symbol main: \"frames\" is out of range"},
  };
  for (const auto& c : cases) {
    Library library;
    const auto errors = parse_timelines(c.json, "timelines/x.json", library);
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
  }
}

TEST(HostileNumbers, SettingsWithANumberBeyondRangeAreRefused) {
  std::vector<std::string> errors;
  EXPECT_FALSE(parse_address_settings(R"({"host": 1e999})", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("settings/addresses.json: top level: malformed JSON", 0), 0u);
}

}  // namespace
}  // namespace selvora
