/*
 * Turns the command line into Options, and the device options into script commands. parse_options
 * binds options to fields for CLI11 to fill, with validators judging the device values one by one;
 * rules that join several options wait until the parse is over. Its answer tells the caller
 * whether to run or with which status to end. add_device_flags is for later, once the script is
 * loaded, and carries the accepted texts into it unchanged.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <ostream>

#include "runtime/script/setup.hpp"

namespace selvora {

namespace {

constexpr int kBadCommandLine = 2;
// Far longer than any real language tag ("zh-Hans-CN", "sr-Latn-RS") or list of them.
constexpr std::size_t kLongestTag = 35;
constexpr std::size_t kMostTags = 16;
constexpr std::size_t kLongestPlatform = 100;

// A language tag as the book's scripts write them: a letter, then letters, digits and hyphens.
bool is_tag(const std::string& s) {
  // The empty test comes first because s[0] is read next. The unsigned char keeps bytes above 0x7f
  // from reaching the character tests as negative numbers, for which they are undefined.
  return !s.empty() && s.size() <= kLongestTag && std::isalpha(static_cast<unsigned char>(s[0])) &&
         std::all_of(s.begin(), s.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// An empty answer accepts the value; any other text is the fault reported. The empty last argument
// keeps the validator from adding a description to the help.
const CLI::Validator kTag(
    [](std::string& s) { return is_tag(s) ? "" : "not a language tag (like it or zh-CN)"; }, "");

const CLI::Validator kTags(
    [](std::string& s) -> std::string {
      std::size_t count = 0, from = 0;
      for (;;) {
        const std::size_t comma = s.find(',', from);
        // At the last tag comma is npos, and substr cuts the huge length down to the end. In
        // "it-IT,,en" the second round has from and comma both at 6, so the empty piece is
        // refused, as is one after a trailing comma. A 17th good tag is refused too.
        if (!is_tag(s.substr(from, comma - from)) || ++count > kMostTags)
          return "not a list of up to " + std::to_string(kMostTags) +
                 " language tags (like it-IT,en)";
        if (comma == std::string::npos) return "";
        from = comma + 1;
      }
    },
    "");

const CLI::Validator kScreen(
    [](std::string& s) -> std::string {
      // Only the verdict matters here: the parsed screen is dropped, and the text itself goes on
      // to the script.
      DeviceInfo screen;
      return parse_screen(s, screen) ? "" : "not a screen (want WxH@DPI, like 640x1136@326)";
    },
    "");

const CLI::Validator kPlatform(
    [](std::string& s) -> std::string {
      // Bytes above 0x7f pass, so UTF-8 letters are accepted; as plain char they could be negative
      // and look like control characters.
      const bool printable =
          std::none_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
      return printable && s.size() <= kLongestPlatform
                 ? ""
                 : "not a one-line text of up to " + std::to_string(kLongestPlatform) +
                       " characters";
    },
    "");

Parsed refuse(const CLI::App& app, const std::string& why, std::ostream& err) {
  err << "selvora: " << why << "\n\n" << app.help();
  return {false, kBadCommandLine};
}

}  // namespace

Parsed parse_options(int argc, const char* const* argv, Options& o, std::ostream& out,
                     std::ostream& err) {
  CLI::App app{"Selvora, the animal tree: an interactive picture book for small children.",
               "selvora"};
  app.get_formatter()->column_width(20);
  app.footer(
      "In the window: M mutes and unmutes, - and + make the book quieter and louder,\n"
      "F11 turns full screen on and off, Escape closes the book.");
  app.set_version_flag("--version", "selvora " SELVORA_VERSION, "Print the version and exit");
  app.add_flag("--headless", o.headless, "Play the --script without a window, on a virtual clock");
  app.add_option("--script", o.script, "Play this scenario (- for standard input)")
      ->type_name("FILE");
  app.add_option("--trace", o.trace, "Write the trace here (- for standard output, as headless)")
      ->type_name("OUT");
  app.add_option("--data-dir", o.data_dir, "Keep the book's stores in this folder")
      ->type_name("DIR");
  app.add_option("--content", o.content, "Read the book's content from this folder")
      ->type_name("DIR");
  app.add_option("--device", o.device, "Act as a device with this screen")
      ->type_name("WxH@DPI")
      ->check(kScreen);
  app.add_option("--lang", o.lang, "The device's preferred languages, first first (it-IT,en)")
      ->type_name("TAGS")
      ->check(kTags);
  app.add_option("--syslang", o.syslang, "The system's single language code (it, zh-CN)")
      ->type_name("CODE")
      ->check(kTag);
  app.add_option("--platform", o.platform, "The manufacturer description (iOS 17, Android 14)")
      ->type_name("TEXT")
      ->check(kPlatform);
  app.add_option("--record", o.record, "Record the session in the window as a script to play back")
      ->type_name("FILE");
  bool verbose = false, quiet = false;
  app.add_flag("--verbose", verbose, "Also log the book's debug lines");
  app.add_flag("--quiet", quiet, "Log only warnings and errors");
  // CLI11 reports --help and --version as exceptions derived from ParseError, so their handlers
  // must stand before its own, or both would end as refusals with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return {false, 0};
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return {false, 0};
  } catch (const CLI::ParseError& e) {
    return refuse(app, e.what(), err);
  }
  if (verbose && quiet) return refuse(app, "--verbose and --quiet do not go together", err);
  o.talk = verbose ? Talk::verbose : quiet ? Talk::quiet : Talk::normal;
  if (o.headless && o.script.empty()) return refuse(app, "--headless needs --script FILE", err);
  if (!o.record.empty() && (o.headless || !o.script.empty()))
    return refuse(app, "--record records a session in the window, not a script", err);
  return {true, 0};
}

void add_device_flags(const Options& options, std::vector<Command>& script) {
  // Finds where the setup ends: the first command that is "start" or not one of the setup verbs.
  // In "device, seed, start, wait" that is "start"; in a lone "wait" it is the "wait" itself; in
  // an empty script it is the end.
  const auto play = std::find_if(script.begin(), script.end(), [](const Command& c) {
    return c.verb == "start" ||
           !(c.verb == "device" || c.verb == "lang" || c.verb == "syslang" ||
             c.verb == "platform" || c.verb == "seed" || c.verb == "net" || c.verb == "set store");
  });
  // Gathered apart and inserted in one go, since an insertion may move the script's storage and
  // leave `play` dangling. An option not given adds no command.
  std::vector<Command> flags;
  for (const auto& [verb, value] :
       {std::pair{"device", &options.device}, std::pair{"lang", &options.lang},
        std::pair{"syslang", &options.syslang}, std::pair{"platform", &options.platform}})
    if (!value->empty()) flags.push_back({0, verb, {*value}});
  script.insert(play, flags.begin(), flags.end());
}

}  // namespace selvora
