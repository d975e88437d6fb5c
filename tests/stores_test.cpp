// The stores on the device: persistence across launches, atomic saves, damaged files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "runtime/script/trace.hpp"
#include "runtime/stores.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::TempDir;

struct StoresTest : ::testing::Test {
  TempDir dir;
  Clock clock;
  std::ostringstream out;
  Trace events{out, clock};
  std::string file(const std::string& store) { return dir.path + "/" + store + ".store"; }
  std::size_t temporary_files() const {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
      n += entry.path().extension() == ".tmp";
    return n;
  }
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
  EXPECT_EQ(temporary_files(), 1u);  // the link alone: each save's temporary file is its own
}

// Saving what the file already holds writes nothing (flash storage wears), though the save is
// traced as ever; a change, or a file that is not what was read, is written.
TEST_F(StoresTest, ASaveThatChangesNothingIsNotWritten) {
  Stores stores(dir.path, events);
  Store& s = stores.open("VariabileLivello");
  s.set("VarLivello", 18);
  s.save();
  struct stat before {};
  ASSERT_EQ(::stat(file("VariabileLivello").c_str(), &before), 0);
  for (int i = 0; i < 4; ++i) {
    s.set("VarLivello", 18);
    s.save();
  }
  Stores later(dir.path, events);  // a launch that reads the file and saves it unchanged
  later.open("VariabileLivello").save();
  struct stat after {};
  ASSERT_EQ(::stat(file("VariabileLivello").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // each write renames a fresh file over the old one
  EXPECT_EQ(out.str(),
            "0 save VariabileLivello VarLivello=18\n"
            "0 save VariabileLivello VarLivello=18\n"
            "0 save VariabileLivello VarLivello=18\n"
            "0 save VariabileLivello VarLivello=18\n"
            "0 save VariabileLivello VarLivello=18\n"
            "0 save VariabileLivello VarLivello=18\n");
  s.set("VarLivello", 36);
  s.save();
  struct stat changed {};
  ASSERT_EQ(::stat(file("VariabileLivello").c_str(), &changed), 0);
  EXPECT_NE(changed.st_ino, before.st_ino);
  EXPECT_EQ(Stores(dir.path, events).open("VariabileLivello").get("VarLivello"), 36);
}

// Two copies of the book saving into one folder at once: every save is written, none removes
// the other's temporary file, and nothing is left behind.
TEST_F(StoresTest, TwoWritersOfOneFolderNeverFailEachOther) {
  struct Failures : EventSink {
    std::atomic<int> heard = 0;
    void log(const std::string&) override { ++heard; }
  };
  Failures failures[2];
  auto save_often = [this](EventSink& heard, int from) {
    Stores stores(dir.path, heard);
    for (int i = 0; i < 300; ++i) {
      stores.open("VariabileLivello").set("VarLivello", from + i);
      stores.open("VariabileLivello").save();
    }
  };
  std::thread one(save_often, std::ref(failures[0]), 0);
  std::thread two(save_often, std::ref(failures[1]), 1000);
  one.join();
  two.join();
  EXPECT_EQ(failures[0].heard + failures[1].heard, 0);
  EXPECT_EQ(temporary_files(), 0u);
  const double last = *Stores(dir.path, events).open("VariabileLivello").get("VarLivello");
  EXPECT_TRUE(last == 299 || last == 1299) << last;
}

// Saves written behind the book's thread: the book goes on at once, the file is the old or the
// new store meanwhile, the last save wins, and the end of the app waits for them all.
TEST_F(StoresTest, SavesWrittenBehindReachTheDeviceInOrderByTheEnd) {
  std::vector<std::string> complaints;
  {
    Stores stores(dir.path, events);
    stores.write_behind([&complaints](const std::string& c) { complaints.push_back(c); });
    Store& s = stores.open("VariabileLivello");
    for (int i = 0; i <= 36; ++i) {
      s.set("VarLivello", i);
      s.save();
      const auto seen = Stores(dir.path, events).open("VariabileLivello").get("VarLivello");
      EXPECT_TRUE(!seen || (*seen >= 0 && *seen <= i));
    }
    stores.open("VariabiliBottoneHome").set("VarBottoneHome", 1);
    stores.flush();
    EXPECT_EQ(Stores(dir.path, events).open("VariabileLivello").get("VarLivello"), 36);
    EXPECT_EQ(Stores(dir.path, events).open("VariabiliBottoneHome").get("VarBottoneHome"), 1);
  }
  EXPECT_TRUE(complaints.empty());
  EXPECT_EQ(temporary_files(), 0u);
  // A folder that cannot be written: the failure is told, from the writer's thread.
  const std::string gone = dir.path + "/gone";
  {
    Stores stores(gone, events);
    stores.write_behind([&complaints](const std::string& c) { complaints.push_back(c); });
    std::filesystem::remove_all(gone);  // after open() made it
    stores.open("VariabileLivello").set("VarLivello", 18);
    std::filesystem::remove_all(gone);
    stores.open("VariabileLivello").save();
    stores.flush();
  }
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_EQ(complaints[0], "store: could not write " + gone + "/VariabileLivello.store");
}

}  // namespace
}  // namespace selvora
