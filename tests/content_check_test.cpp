// The content check: every fault gives a message naming the file and the place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/art_check.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

// Parses one timelines text, then checks the library built from it. Parse faults come first in the
// result, so `errors[0]` is a parse fault whenever there is one. The path is only the name used in
// messages; the JSON comes from the string.
std::vector<std::string> check(const std::string& json) {
  Library lib;
  auto errors = parse_timelines(json, "timelines/x.json", lib);
  auto more = check_library(lib);
  errors.insert(errors.end(), more.begin(), more.end());
  return errors;
}

TEST(ContentCheck, FaultsAreNamedWithFileAndPlace) {
  // `message` is the expected beginning of the first error, not its whole text.
  struct Case {
    const char* json;
    const char* message;
  };
  // Frame ranges include both ends: the two `s1` children stand on 1-3 and 3-5, so they clash on
  // frame 3 alone. A child on 1-4 in a symbol of 2 frames overruns it, as does a label at 9 in a
  // symbol of 5.
  const Case cases[] = {
      {R"({"symbols": {"main": {"frames": 3,)", "timelines/x.json: malformed JSON"},
      {R"({"symbols": {"main": {"children": [{"name": "a", "symbol": "ghost"}]}}})",
       "timelines/x.json: symbol main, child 0 (a): unknown symbol ghost"},
      {R"({"symbols": {"main": {"frames": 5, "labels": [{"name": "fine", "frame": 9}]}}})",
       "timelines/x.json: symbol main: label \"fine\" at frame 9 lies outside its 5 frames"},
      {R"({"symbols": {"k": {"frames": 5}, "main": {"frames": 5, "children": [
          {"name": "s1", "symbol": "k", "from": 1, "to": 3},
          {"name": "s1", "symbol": "k", "from": 3, "to": 5}]}}})",
       "timelines/x.json: symbol main, child 1 (s1): instance name s1 used twice on frame 3"},
      {R"({"symbols": {"main": {"frames": "many"}}})",
       "timelines/x.json: symbol main: \"frames\" must be a whole number"},
      {R"({"symbols": {"k": {}, "main": {"frames": 2, "children": [
          {"symbol": "k", "from": 1, "to": 4}]}}})",
       "timelines/x.json: symbol main, child 0: stands on frames 1-4 outside the 2 frames"},
  };
  for (const auto& c : cases) {
    const auto errors = check(c.json);
    ASSERT_FALSE(errors.empty()) << c.json;
    // `rfind` from position 0 can match only at the very start, which makes this a prefix test.
    // Later errors are not looked at, so a fault may cause others without failing the case.
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
  }
}

// The counterpart of the clashes above. `s1` stands on 1-4 and then 5-9, which share no frame, and
// the repeated label falls once in scene A (frame 2) and once in scene B (frame 6). A check that
// compared names over the whole symbol would wrongly report both.
TEST(ContentCheck, SameNameOnSeparateFramesAndLabelsInOtherScenesAreFine) {
  EXPECT_TRUE(check(R"({"symbols": {"k": {}, "main": {"frames": 9,
      "scenes": [{"name": "A", "frame": 1}, {"name": "B", "frame": 5}],
      "labels": [{"name": "selvora_disattivata", "frame": 2}, {"name": "selvora_disattivata", "frame": 6}],
      "children": [{"name": "s1", "symbol": "k", "from": 1, "to": 4},
                   {"name": "s1", "symbol": "k", "from": 5, "to": 9}]}}})")
                  .empty());
}

TEST(ContentCheck, NeedsReportWhatTheContentLacks) {
  Library lib;
  parse_timelines(
      R"({"symbols": {"main": {"frames": 20, "scenes": [{"name": "00_SELVORA", "frame": 3}],
      "labels": [{"name": "restart_scuoti", "frame": 4}]}}})",
      "timelines/main.json", lib);
  // Eight needs are declared and seven go unmet: `restart_scuoti` at frame 4 lies in the scene
  // that starts at frame 3. That scene exists but starts at the wrong frame, which gives a message
  // different from that of the absent `01_KOALA`.
  Needs needs;
  needs.scene("00_SELVORA", 1086);
  needs.scene("01_KOALA", 1738);
  needs.label("main", "restart_scuoti", "00_SELVORA");
  needs.label("main", "start_home_s1", "00_SELVORA");
  needs.instance("main", "albero_c");
  needs.frame("main", 30);
  needs.sound("SELVORA_medium");
  needs.symbol("SELVORA_19");
  const auto unmet = needs.unmet(lib);
  // The messages are expected in alphabetical order, not in the order the needs were declared. The
  // whole list is compared, so an extra message or a changed order fails too.
  const std::vector<std::string> want{
      "content lacks symbol SELVORA_19",
      "sounds/sounds.json: missing sound SELVORA_medium",
      "timelines/main.json: symbol main: has 20 frames, needs frame 30",
      "timelines/main.json: symbol main: missing instance albero_c",
      "timelines/main.json: symbol main: missing label \"start_home_s1\" in scene \"00_SELVORA\"",
      "timelines/main.json: symbol main: missing scene \"01_KOALA\"",
      "timelines/main.json: symbol main: scene \"00_SELVORA\" starts at frame 3, expected 1086",
  };
  EXPECT_EQ(unmet, want);
}

TEST(ContentCheck, LoadingAFolderChecksArtSoundsAndExtensions) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.path + "/timelines");
  fs::create_directories(dir.path + "/sounds");
  fs::create_directories(dir.path + "/art");
  // `gone` names an art file that is never written, while `pic` gets its file below, so just one
  // of the two may be reported.
  std::ofstream(dir.path + "/timelines/a.json")
      << R"({"symbols": {"main": {"frames": 2}, "pic": {"art": "pic.svg"}, "gone": {"art": "gone.svg"}}})";
  // One extension is good and one names an unknown symbol. The checks at the end show that the
  // good one still takes effect beside the faulty one.
  std::ofstream(dir.path + "/timelines/b.json")
      << R"({"extends": {"main": {"labels": [{"name": "b", "frame": 2}],
                                  "children": [{"name": "p", "symbol": "pic"}]},
                         "nobody": {}}})";
  std::ofstream(dir.path + "/art/pic.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -20 30 40"/>)";
  // Two different sound faults: BEEP is well formed but its file is absent, while BAD has a number
  // for its file name and no length.
  std::ofstream(dir.path + "/sounds/sounds.json")
      << R"({"BEEP": {"file": "beep.wav", "length_ms": 10}, "BAD": {"file": 3}})";
  Library lib;
  const auto errors = load_content(dir.path, lib);
  const std::vector<std::string> want{
      "timelines/b.json: extends unknown symbol nobody",
      "timelines/a.json: symbol gone: art file art/gone.svg not found",
      "sounds/sounds.json: BAD: needs \"file\" and \"length_ms\"",
      "sounds/sounds.json: BEEP: file sounds/beep.wav not found",
  };
  EXPECT_EQ(errors, want);
  const Symbol& main = lib.symbols.at("main");
  ASSERT_EQ(main.children.size(), 1u);
  EXPECT_EQ(main.label_frame("b", 1, 2), 2);
  // The four viewBox numbers are x, y, width and height. They all differ (-10, -20, 30, 40), so
  // reading them in the wrong order would show here.
  EXPECT_DOUBLE_EQ(lib.symbols.at("pic").art_box.y, -20);
  EXPECT_DOUBLE_EQ(lib.symbols.at("pic").art_box.h, 40);
}

}  // namespace
}  // namespace selvora

namespace selvora {
namespace {

// Hostile content: each file fails to load with a message naming it, and nothing aborts.
TEST(ContentCheck, HostileFilesAreRefusedByName) {
  namespace fs = std::filesystem;
  // The brackets balance, so only the depth is at fault. A recursive parser without a depth limit
  // could run out of stack on this input.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Each case spoils one of the three files and leaves the other two good, so the first error must
  // come from the spoiled one.
  struct Case {
    const char* what;
    std::string svg;       // art/pic.svg
    std::string timeline;  // timelines/a.json
    std::string sounds;    // sounds/sounds.json
    const char* message;
  };
  const std::string ok_svg = R"(<svg viewBox="0 0 10 10"/>)";
  // The timeline has to name `pic.svg`, since that reference is what ties the art file to a
  // symbol.
  const std::string ok_timeline =
      R"({"symbols": {"main": {"frames": 1}, "pic": {"art": "pic.svg"}}})";
  const std::string ok_sounds = "{}";
  auto box = [](const std::string& v) { return "<svg viewBox=\"" + v + "\"/>"; };
  // The number cases cover forms that a lenient reader such as `strtod` takes, like a plus sign or
  // hexadecimal. 1e999 is too large for a double and so is no number at all, whereas 1e308 still
  // fits in one and must be caught by the limit on the box instead.
  const Case cases[] = {
      {"letters", box("e e e e"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox of four numbers"},
      {"overflow", box("0 0 1e999 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"3000 digits", box("0 0 " + std::string(3000, '9') + " 10"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox"},
      {"plus sign", box("+0 0 10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"hexadecimal", box("0 0 0x10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"exponent without digits", box("0 0 1e 10"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox"},
      {"lone point", box("0 . 10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"five numbers", box("0 0 1 1 1"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"no size", box("0 0 0 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      // a box no raster of it can be counted in, at any scale
      {"huge box", box("0 0 1e308 1e308"), ok_timeline, ok_sounds,
       "art/pic.svg: its viewBox lies beyond 8192 units"},
      {"far box", box("-1e300 0 10 10"), ok_timeline, ok_sounds,
       "art/pic.svg: its viewBox lies beyond"},
      // one 100 KB entity referred to 20,000 times: 2 GB once expanded
      {"entity expansion",
       [] {
         // The file itself is only about 160 KB (100,000 bytes of entity and 20,000 references of
         // 3 bytes), far below the size limit. It can therefore be refused only by counting what
         // the entities expand to.
         std::string refs;
         for (int i = 0; i < 20000; ++i) refs += "&e;";
         return "<!DOCTYPE svg [<!ENTITY e \"" + std::string(100000, 'x') +
                "\">]><svg viewBox=\"0 0 10 10\"><text>" + refs + "</text></svg>";
       }(),
       ok_timeline, ok_sounds, "art/pic.svg: its entities expand it beyond 4194304 bytes"},
      {"billion laughs",
       [] {
         // Each entity holds ten references to the one before, so the size grows tenfold per
         // level: `l0` is 2 bytes, `l1` is 20, and `l9` is 2,000,000,000, from a file of well
         // under 1 KB.
         std::string dtd = "<!DOCTYPE svg [<!ENTITY l0 \"ha\">";
         for (int i = 1; i < 10; ++i) {
           dtd += "<!ENTITY l" + std::to_string(i) + " \"";
           for (int j = 0; j < 10; ++j) dtd += "&l" + std::to_string(i - 1) + ";";
           dtd += "\">";
         }
         return dtd + "]><svg viewBox=\"0 0 10 10\"><text>&l9;</text></svg>";
       }(),
       ok_timeline, ok_sounds, "art/pic.svg: its entities expand it beyond"},
      {"entity loop",
       R"(<!DOCTYPE svg [<!ENTITY a "&b;"><!ENTITY b "&a;">]><svg viewBox="0 0 1 1">&a;</svg>)",
       ok_timeline, ok_sounds, "art/pic.svg: has an entity that refers to itself"},
      {"external entity",
       R"(<!DOCTYPE svg [<!ENTITY p SYSTEM "file:///etc/passwd">]><svg viewBox="0 0 1 1">&p;</svg>)",
       ok_timeline, ok_sounds, "art/pic.svg: declares an external entity"},
      {"parameter entity", R"(<!DOCTYPE svg [<!ENTITY % p "x">]><svg viewBox="0 0 1 1"/>)",
       ok_timeline, ok_sounds, "art/pic.svg: declares a parameter entity"},
      {"too large", box("0 0 10 10") + "<!--" + std::string(kMostArtBytes, '-') + "-->",
       ok_timeline, ok_sounds, "art/pic.svg: larger than 4194304 bytes"},
      {"deep timeline", ok_svg, deep, ok_sounds,
       "timelines/a.json: malformed JSON: nested deeper than 64 levels"},
      {"deep sounds", ok_svg, ok_timeline, "{\"a\": " + deep + "}",
       "sounds/sounds.json: not a JSON object of at most 64 levels"},
      {"long sound file name", ok_svg, ok_timeline,
       R"({"BEEP": {"file": ")" + std::string(300, 'b') + R"(.wav", "length_ms": 10}})",
       "sounds/sounds.json: BEEP: file sounds/bbb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps one case's files out of the next.
    testing::TempDir dir;
    for (const char* sub : {"/timelines", "/sounds", "/art"})
      fs::create_directories(dir.path + sub);
    std::ofstream(dir.path + "/art/pic.svg") << c.svg;
    std::ofstream(dir.path + "/timelines/a.json") << c.timeline;
    std::ofstream(dir.path + "/sounds/sounds.json") << c.sounds;
    Library lib;
    const auto errors = load_content(dir.path, lib);
    // Guards the `errors[0]` below. A failure here ends the whole test, so the remaining cases do
    // not run, whereas a wrong message lets the loop go on.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << c.what << ": " << errors[0];
  }
}

// Little-endian bytes of `v`, `count` of them.
std::string bytes_of(std::uint64_t v, int count) {
  // The lowest byte comes first: 44100 is 0xAC44, so four bytes of it are 44 AC 00 00. Bits above
  // `count` bytes are dropped, and `count` may be at most 8, since a shift by 64 or more is
  // undefined.
  std::string out;
  for (int i = 0; i < count; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// The header of a 16-bit PCM WAV file with `data_bytes` of samples after it.
std::string wav(int channels, int rate, std::uint32_t data_bytes) {
  // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data chunk's head make 36, plus the samples. A sample takes 2 bytes, so mono at 44100
  // Hz gives 88200 bytes a second.
  return "RIFF" + bytes_of(36 + data_bytes, 4) + "WAVEfmt " + bytes_of(16, 4) + bytes_of(1, 2) +
         bytes_of(channels, 2) + bytes_of(rate, 4) + bytes_of(rate * channels * 2, 4) +
         bytes_of(channels * 2, 2) + bytes_of(16, 2) + "data" + bytes_of(data_bytes, 4) +
         std::string(data_bytes, '\0');
}

// An Ogg page at `position` holding one packet `body` (if any).
std::string ogg_page(std::uint64_t position, const std::string& body) {
  // A page with a body is flagged as the first of its stream and an empty one as the last. The
  // body's size goes into a single length byte, where 255 would mean that the packet continues, so
  // a body must stay shorter than 255 bytes. The checksum is left at zero.
  return "OggS" + std::string(1, '\0') + std::string(1, body.empty() ? '\4' : '\2') +
         bytes_of(position, 8) + bytes_of(1, 4) + bytes_of(0, 4) + bytes_of(0, 4) +
         (body.empty() ? std::string(1, '\0') : std::string(1, '\1') + char(body.size())) + body;
}

// The first and the last page of an Ogg Vorbis file, the last claiming `frames`.
std::string ogg(int channels, int rate, std::uint64_t frames) {
  // The packet comes to 30 bytes, well within the single length byte that `ogg_page` writes.
  const std::string identification = "\x01vorbis" + bytes_of(0, 4) + bytes_of(channels, 1) +
                                     bytes_of(rate, 4) + std::string(12, '\0') + "\xb8\x01";
  // The length is carried by the last page's position alone: 44100 frames at 44100 Hz claim one
  // second, though no audio lies between the pages.
  return ogg_page(0, identification) + ogg_page(frames, "");
}

// A sound beyond what the book's sounds can be is refused by its file's name before it is
// decoded, and the book does not start (exit 2).
TEST(ContentCheck, SoundsBeyondTheirBoundsAreRefusedByName) {
  namespace fs = std::filesystem;
  struct Case {
    const char* file;
    std::string bytes;
    const char* message;  // empty: loads
  };
  // Each bad file breaks one bound and keeps to the others. `slow.wav` holds 500 samples at 1 Hz,
  // which is 500 seconds and still under 10 minutes, so its rate alone is wrong. `eleven.wav`
  // really carries 11 minutes of samples, while `centuries.ogg` merely claims 2^62 frames, a count
  // that would overflow 64 bits if multiplied by 1000 to get milliseconds.
  const Case cases[] = {
      {"ok.wav", wav(1, 44100, 882), ""},
      {"ok.ogg", ogg(2, 44100, 44100), ""},
      {"centuries.ogg", ogg(1, 44100, std::uint64_t{1} << 62), "longer than 10 minutes"},
      {"eleven.wav", wav(1, 8000, 11 * 60 * 8000 * 2), "longer than 10 minutes"},
      {"slow.wav", wav(1, 1, 1000), "a rate of 1 Hz"},
      {"shrill.ogg", ogg(1, 192000, 1000), "a rate of 192000 Hz"},
      {"empty.wav", wav(1, 44100, 0), "no sound in it"},
      {"silent.ogg", ogg(1, 44100, 0), "no sound in it"},
      {"three.wav", wav(3, 44100, 600), "3 channels"},
      {"none.ogg", ogg(0, 44100, 100), "0 channels"},
      {"header.wav", "RIFF" + bytes_of(4, 4) + "WAVE", "a WAV file without its format"},
      {"opus.ogg", ogg_page(0, "OpusHead"), "not Ogg Vorbis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::TempDir dir;
    for (const char* sub : {"/timelines", "/sounds", "/art"})
      fs::create_directories(dir.path + sub);
    std::ofstream(dir.path + "/timelines/a.json") << R"({"symbols": {"main": {"frames": 1}}})";
    // Binary mode matters: on a platform that translates line ends, a byte of value 10 would be
    // written as two and shift the rest.
    std::ofstream(dir.path + "/sounds/" + c.file, std::ios::binary) << c.bytes;
    // The stated length is 10 ms for every file. It is true of `ok.wav` (882 bytes, 441 samples)
    // but not of `ok.ogg`, which claims a second and must load all the same.
    std::ofstream(dir.path + "/sounds/sounds.json")
        << R"({"S": {"file": ")" << c.file << R"(", "length_ms": 10}})";
    Library lib;
    const auto errors = load_content(dir.path, lib);
    if (!*c.message) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      continue;
    }
    // Stricter than the test of hostile files: a refused sound must give exactly one message, with
    // no further complaint about the same entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("sounds/" + std::string(c.file) + ": " + c.message, 0), 0u)
        << errors[0];
  }
}

// Art within the limits is drawn as before: a few small entities, the largest box allowed.
TEST(ContentCheck, ArtWithinTheLimitsLoads) {
  // The first drawing reaches its colour through two entities, `d` and then `c`, and uses the
  // predefined `&amp;`, which needs no declaration. The second has its corner and its size exactly
  // at 8192 units, so the limit itself must be allowed.
  for (const char* svg : {
           R"(<!DOCTYPE svg [<!ENTITY c "#336633"><!ENTITY d "&c;">]>)"
           R"(<svg viewBox="0 0 10 10"><rect fill="&d;" width="10" height="&amp;"/></svg>)",
           R"(<svg viewBox="-8192 -8192 8192 8192"/>)",
       }) {
    const ArtCheck art = check_art(svg);
    // On failure the fault text is printed, which tells why a drawing within the limits was
    // refused.
    ASSERT_TRUE(art.box) << svg << ": " << art.fault;
    EXPECT_TRUE(art.fault.empty());
  }
}

}  // namespace
}  // namespace selvora
