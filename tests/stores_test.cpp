// The stores on the device: persistence across launches, atomic saves, damaged files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/script/trace.hpp"
#include "runtime/stores.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::TempDir;

// Exercises the stores against real files in a temporary folder. Tests set values through one
// Stores object and read them back through a new one on the same folder, which stands for the next
// launch. The shared trace text shows what was saved or complained about. Several tests plant a
// bad file or link first, then check that saving still works and what became of the planted thing.
struct StoresTest : ::testing::Test {
  TempDir dir;
  Clock clock;
  std::ostringstream out;
  // Declared after the stream and the clock because members are built in order and the trace is
  // built from both.
  Trace events{out, clock};
  std::string file(const std::string& store) { return dir.path + "/" + store + ".store"; }
};

TEST_F(StoresTest, SavedValuesSurviveALaunchAndUnsavedOnesReachTheDeviceAtTheEnd) {
  {
    Stores first(dir.path, events);
    first.open("VariabileLivello").set("VarLivello", 18);
    first.open("VariabileLivello").save();
    first.open("VariabiliBottoneHome").set("VarBottoneHome", 1);
    Stores peek(dir.path, events);  // another reader sees only what was saved
    EXPECT_EQ(peek.open("VariabileLivello").get("VarLivello"), 18);
    EXPECT_EQ(peek.open("VariabiliBottoneHome").get("VarBottoneHome"), std::nullopt);
    first.flush();
  }
  Stores second(dir.path, events);
  EXPECT_EQ(second.open("VariabileLivello").get("VarLivello"), 18);
  EXPECT_EQ(second.open("VariabiliBottoneHome").get("VarBottoneHome"), 1);
  EXPECT_EQ(second.open("Nuovo").get("x"), std::nullopt);
  // One line per store: the flush does not save the first store again, as it had no new change.
  // The leading 0 is the time of a clock nobody advances.
  EXPECT_EQ(
      out.str(),
      "0 save VariabileLivello VarLivello=18\n0 save VariabiliBottoneHome VarBottoneHome=1\n");
  EXPECT_FALSE(std::filesystem::exists(file("VariabileLivello") + ".tmp"));
}

TEST_F(StoresTest, DamagedOrForeignFilesReadAsEmptyAreKeptAsideBeforeAFreshOneIsWritten) {
  // The last text is a valid 36-byte store followed by 9 more bytes: \x01, seven letters and the
  // literal's closing NUL, hence the length 45.
  const std::string cases[] = {
      "",                                         // empty
      "selvora-store 1\nVarLivello 18\n",         // truncated before its end line
      "selvora-store 1\nVarLivello 18\nend 2\n",  // count does not match
      "{\"VarLivello\": 18}\n",                   // not ours
      "selvora-store 1\nVarLivello eighteen\nend 1\n",
      std::string("selvora-store 1\nVarLivello 18\nend 1\n\x01garbage", 45),
  };
  for (const auto& text : cases) {
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the store is opened.
    std::ofstream(file("VariabileLivello"), std::ios::binary) << text;
    // Emptied for each case, so that a complaint from an earlier one cannot satisfy the check
    // below.
    out.str("");
    Stores stores(dir.path, events);
    Store& s = stores.open("VariabileLivello");
    EXPECT_EQ(s.get("VarLivello"), std::nullopt) << text;
    EXPECT_NE(out.str().find("damaged or not ours"), std::string::npos) << text;
    s.set("VarLivello", 36);
    s.save();
    Stores again(dir.path, events);
    EXPECT_EQ(again.open("VariabileLivello").get("VarLivello"), 36) << text;
    std::ifstream aside(file("VariabileLivello") + ".damaged-1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    // Frees the name, so the next case's copy is again the one numbered 1.
    std::filesystem::remove(file("VariabileLivello") + ".damaged-1");
  }
}

TEST_F(StoresTest, CrlfLineEndingsReadAsTheSameStore) {
  std::ofstream(file("VariabileLivello"), std::ios::binary)
      << "selvora-store 1\r\nVarLivello 18\r\nend 1\r\n";
  Stores stores(dir.path, events);
  EXPECT_EQ(stores.open("VariabileLivello").get("VarLivello"), 18);
  // An empty trace shows that the file was accepted without a complaint.
  EXPECT_EQ(out.str(), "");
}

TEST_F(StoresTest, WhatIsNotARegularStoreFileIsNeitherWaitedOnNorLostNorWrittenThrough) {
  namespace fs = std::filesystem;
  const std::string path = file("VariabileLivello");
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  // The lambdas return nothing, as ASSERT_EQ needs; a failed one leaves only its lambda, not the
  // test.
  const Case cases[] = {
      {"a FIFO, which would block a plain open",
       [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"a folder", [&] { fs::create_directory(path); }},
      {"a well-formed store of 100 kB, far beyond any of ours",
       [&] {
         std::ofstream big(path);
         big << "selvora-store 1\n";
         // Adds 98,890 bytes of entries whose number matches the end line, so size is the only
         // ground for refusal.
         for (int i = 0; i < 10000; ++i) big << "Key" << i << " 1\n";
         big << "end 10000\n";
       }},
  };
  for (const Case& c : cases) {
    // Clears the previous case's files, including its set-aside copy, which would otherwise
    // satisfy the check for this one.
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    c.plant();
    Stores stores(dir.path, events);
    Store& s = stores.open("VariabileLivello");
    EXPECT_EQ(s.get("VarLivello"), std::nullopt) << c.what;
    s.set("VarLivello", 18);
    s.save();
    // The large store holds no VarLivello in any case, so this is what shows that it was set aside
    // and not simply read.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged-1"))) << c.what;
    Stores again(dir.path, events);
    EXPECT_EQ(again.open("VariabileLivello").get("VarLivello"), 18) << c.what;
  }
}

TEST_F(StoresTest, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  const std::string victim = dir.path + "/victim";
  std::ofstream(victim) << "precious\n";
  std::filesystem::create_symlink(victim, file("VariabileLivello") + ".tmp");
  Stores stores(dir.path, events);
  Store& s = stores.open("VariabileLivello");
  s.set("VarLivello", 36);
  s.save();
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious\n");
  Stores again(dir.path, events);
  EXPECT_EQ(again.open("VariabileLivello").get("VarLivello"), 36);
  // Looks at the name itself without following a link, so even a link left dangling would be
  // noticed.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::symlink_status(file("VariabileLivello") + ".tmp")));
}

}  // namespace
}  // namespace selvora
