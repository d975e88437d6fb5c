/*
 * Checks that bad command lines are refused with their exact message, and where the device flags
 * land in a script. Both tests go through parse(), which builds an argv from plain strings. The
 * second also flattens the resulting commands with verbs(), so that one string comparison covers
 * their order and values.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvora {
namespace {

// Takes `args` by value because argv needs writable characters that outlive the call. The program
// name goes in front since parse_options starts reading at index 1.
bool parse(std::vector<std::string> args, Options& out, std::string& error) {
  args.insert(args.begin(), "selvora");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return parse_options(static_cast<int>(argv.size()), argv.data(), out, error);
}

std::string verbs(const std::vector<Command>& script) {
  std::string s;
  for (const auto& c : script)
    s += (s.empty() ? "" : " ") + c.verb + (c.args.empty() ? "" : "=" + c.args[0]);
  return s;
}

TEST(Options, RefuseWhatCannotRun) {
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--headless"}, "--headless needs --script FILE"},
           {{"--device", "640x1136"}, "bad --device '640x1136' (want WxH@DPI, like 640x1136@326)"},
           {{"--lang"}, "--lang needs a value"},
           {{"--fullscreen"}, "unknown option --fullscreen"},
           {{"--headless", "--script", "a.scenario", "--record", "b.scenario"},
            "--record records a session in the window, not a script"},
           {{"--script", "a.scenario", "--record", "b.scenario"},
            "--record records a session in the window, not a script"}}) {
    // Fresh for each case, as a refused command line may already have set fields.
    Options o;
    std::string error;
    EXPECT_FALSE(parse(args, o, error));
    EXPECT_EQ(error, message);
  }
}

TEST(Options, DeviceFlagsStandOverTheScriptsOwnSetup) {
  Options o;
  std::string error;
  ASSERT_TRUE(
      parse({"--device", "640x1136@326", "--lang", "it-IT,en", "--platform", "iOS 17"}, o, error))
      << error;
  std::vector<Command> script;
  ASSERT_TRUE(parse_script("device 768x1024@132\nseed 3\nstart\nwait 10\n", script, error));
  add_device_flags(o, script);
  EXPECT_EQ(verbs(script),
            "device=768x1024@132 seed=3 device=640x1136@326 lang=it-IT,en platform=iOS 17 start "
            "wait=10");

  // With no setup lines the first command already counts as play, so the flags go to the very
  // front.
  std::vector<Command> bare;
  ASSERT_TRUE(parse_script("wait 10\n", bare, error));
  add_device_flags(o, bare);
  EXPECT_EQ(verbs(bare), "device=640x1136@326 lang=it-IT,en platform=iOS 17 wait=10");

  // No flags and no commands: an empty range is inserted at the end, and the script stays empty.
  std::vector<Command> none;
  add_device_flags(Options{}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace selvora
