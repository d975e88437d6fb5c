/*
 * Checks parse_options and add_device_flags in-process, with no window and no files: the scenario
 * names given here are never opened. The helper parse plays the part of main, giving an argument
 * list and catching both streams as text, while verbs flattens a script so that the order of its
 * commands can be compared as one string. The cases cover refusals, help and version, accepted
 * values, and the place where device flags land in a script.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace selvora {
namespace {

struct Outcome {
  Parsed parsed;
  std::string out, err;
};

// The list is taken by value so that the program's name can be put in front, as in a real argv.
// The pointers are gathered only after that, since the insertion moves the strings.
Outcome parse(std::vector<std::string> args, Options& options) {
  args.insert(args.begin(), "selvora");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const Parsed parsed =
      parse_options(static_cast<int>(argv.size()), argv.data(), options, out, err);
  return {parsed, out.str(), err.str()};
}

// Writes each command as its verb and first argument, so a device line followed by a start reads
// "device=640x1136@326 start". Further arguments are left out.
std::string verbs(const std::vector<Command>& script) {
  std::string s;
  for (const auto& c : script)
    s += (s.empty() ? "" : " ") + c.verb + (c.args.empty() ? "" : "=" + c.args[0]);
  return s;
}

// Each refusal names its fault, then gives the usage, with exit status 2.
TEST(Options, RefuseWhatCannotRunWithTheUsage) {
  // Made of letters alone, so that its length is the one thing wrong with it as a language tag.
  const std::string ten_kb(10 * 1024, 'a');
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--headless"}, "--headless needs --script FILE"},
           {{"--device", "640x1136"}, "--device: not a screen (want WxH@DPI, like 640x1136@326)"},
           {{"--device", "0x0@0"}, "--device: not a screen"},
           {{"--device=640x1136@-1"}, "--device: not a screen"},
           {{"--lang"}, "--lang: 1 required TAGS missing"},
           {{"--lang", ten_kb}, "--lang: not a list of up to 16 language tags"},
           {{"--lang", "it-IT,,en"}, "--lang: not a list"},
           {{"--lang", "it;rm -rf"}, "--lang: not a list"},
           {{"--syslang", "it,en"}, "--syslang: not a language tag"},
           {{"--platform", "iOS\n17"}, "--platform: not a one-line text"},
           {{"--platform", std::string(101, 'x')}, "--platform: not a one-line text"},
           {{"--fullscreen"}, "not expected: --fullscreen"},
           {{"stray"}, "not expected: stray"},
           {{"--verbose", "--quiet"}, "--verbose and --quiet do not go together"},
           {{"--headless", "--script", "a.scenario", "--record", "b.scenario"},
            "--record records a session in the window, not a script"},
           {{"--script", "a.scenario", "--record", "b.scenario"},
            "--record records a session in the window, not a script"}}) {
    // Fresh for each case, so that no value left by one case can decide the next.
    Options o;
    const Outcome got = parse(args, o);
    EXPECT_FALSE(got.parsed.run) << args[0];
    EXPECT_EQ(got.parsed.exit_status, 2) << args[0];
    EXPECT_NE(got.err.find(message), std::string::npos) << got.err;
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begin with the program's name.
    EXPECT_EQ(got.err.rfind("selvora: ", 0), 0u) << got.err;
    EXPECT_NE(got.err.find("Usage: selvora [OPTIONS]"), std::string::npos) << got.err;
    // The limit lies below the 10 KB value tried above, so a refusal that quoted it whole would
    // fail here.
    EXPECT_LT(got.err.size(), 8 * 1024u) << "the refusal repeats the value at length";
    EXPECT_TRUE(got.out.empty());
  }
}

TEST(Options, HelpNamesEveryOptionAndVersionSaysWhichBook) {
  Options o;
  const Outcome help = parse({"--help"}, o);
  EXPECT_FALSE(help.parsed.run);
  EXPECT_EQ(help.parsed.exit_status, 0);
  // Naming the value's type beside the option also checks that the help shows the two together.
  for (const char* option :
       {"--help", "--version", "--headless", "--script FILE", "--trace OUT", "--data-dir DIR",
        "--content DIR", "--device WxH@DPI", "--lang TAGS", "--syslang CODE", "--platform TEXT",
        "--record FILE", "--verbose", "--quiet"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from\n" << help.out;
  EXPECT_NE(help.out.find("M mutes"), std::string::npos) << "the keys a grown-up needs";

  const Outcome version = parse({"--version"}, o);
  EXPECT_FALSE(version.parsed.run);
  EXPECT_EQ(version.parsed.exit_status, 0);
  // Compared whole, so that nothing but this one line may be printed.
  EXPECT_EQ(version.out, "selvora " SELVORA_VERSION "\n");
}

// Both spellings of a value, "-" as a value, and the log's talk.
TEST(Options, ValuesComeEitherWay) {
  Options o;
  const Outcome got =
      parse({"--lang=it-IT,en", "--syslang", "it", "--device=640x1136@326", "--platform", "iOS 17",
             "--headless", "--script", "-", "--trace=-", "--quiet"},
            o);
  // Stops the test here if the line was refused, as the fields below would then mean nothing; the
  // refusal's text says why.
  ASSERT_TRUE(got.parsed.run) << got.err;
  EXPECT_EQ(o.lang, "it-IT,en");
  EXPECT_EQ(o.syslang, "it");
  EXPECT_EQ(o.device, "640x1136@326");
  EXPECT_EQ(o.platform, "iOS 17");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.trace, "-");
  EXPECT_EQ(o.talk, Talk::quiet);

  Options loud;
  ASSERT_TRUE(parse({"--verbose"}, loud).parsed.run);
  EXPECT_EQ(loud.talk, Talk::verbose);
  Options plain;
  ASSERT_TRUE(parse({}, plain).parsed.run);
  EXPECT_EQ(plain.talk, Talk::normal);
}

TEST(Options, DeviceFlagsStandOverTheScriptsOwnSetup) {
  Options o;
  ASSERT_TRUE(parse({"--device", "640x1136@326", "--lang", "it-IT,en", "--platform", "iOS 17"}, o)
                  .parsed.run);
  std::string error;
  std::vector<Command> script;
  ASSERT_TRUE(parse_script("device 768x1024@132\nseed 3\nstart\nwait 10\n", script, error));
  add_device_flags(o, script);
  // The script's own device line stays, and the flags follow the last setup line, "seed", just
  // before "start". No syslang appears because none was given.
  EXPECT_EQ(verbs(script),
            "device=768x1024@132 seed=3 device=640x1136@326 lang=it-IT,en platform=iOS 17 start "
            "wait=10");

  // With no setup and no "start", the first command already plays, so the flags go to the very
  // front.
  std::vector<Command> bare;
  ASSERT_TRUE(parse_script("wait 10\n", bare, error));
  add_device_flags(o, bare);
  EXPECT_EQ(verbs(bare), "device=640x1136@326 lang=it-IT,en platform=iOS 17 wait=10");

  // No flags and no commands: inserting nothing at the end must leave the script empty.
  std::vector<Command> none;
  add_device_flags(Options{}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace selvora
