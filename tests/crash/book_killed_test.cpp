// Killing the book itself (SIGKILL) at random moments of a headless story that crosses the
// cycle boundaries again and again, each crossing saving the cycle start: afterwards every store
// reads whole and holds the old or the new cycle start, never a torn file; what a save cut short
// left behind is removed by the next launch.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "runtime/event_sink.hpp"
#include "runtime/stores.hpp"

namespace selvora {
namespace {

namespace fs = std::filesystem;

// A folder of its own, removed at the end.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "selvora-book-kill-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
};

// The tree's story choice at 17, 35 and 52, over and over: it saves 18, 36 and 0 in turn.
void write_crossings(const fs::path& file) {
  std::ofstream out(file);
  out << "start\nwait 100\n";
  for (int round = 0; round < 2000; ++round)
    for (int count : {17, 35, 52})
      out << "goto 00_SELVORA\nwait 100\nset field count_scossa " << count
          << "\ntap TRONCO\ntap TRONCO\ntap TRONCO\nwait 400\n";
}

// Hears a store complain that its file is damaged.
struct Complaints : EventSink {
  std::string heard;
  void log(const std::string& text) override { heard += text; }
};

// Runs the book on the script and the data folder and kills it after `micros`.
void run_and_kill(const std::string& script, const std::string& dir, int micros) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(SELVORA_APP, SELVORA_APP, "--headless", "--script", script.c_str(), "--data-dir",
          dir.c_str(), "--trace", "/dev/null", nullptr);
    _exit(127);
  }
  usleep(micros);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the book ended before it was killed: status " << status;
}

TEST(BookKilled, EveryStoreHoldsTheOldOrTheNewCycleStart) {
  Folder folder;
  const std::string data = folder.path + "/data";
  const std::string script = folder.path + "/crossings.scenario";
  write_crossings(script);
  std::mt19937 random(20270101);
  constexpr int kKills = 20;
  int inside_a_save = 0;
  std::set<double> seen;
  fs::create_directories(data);
  for (int kill = 0; kill < kKills; ++kill) {
    run_and_kill(script, data, std::uniform_int_distribution(150000, 650000)(random));
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      ASSERT_EQ(name.find(".damaged-"), std::string::npos) << "kill " << kill << ": " << name;
      if (entry.path().extension() == ".tmp") ++inside_a_save;
    }
    for (const char* name : {"VariabileLivello", "VariabiliBottoneHome"}) {
      Complaints complaints;
      const Store store(name, data + "/" + name + ".store", complaints);
      ASSERT_EQ(complaints.heard, "") << "kill " << kill << ": " << name;
    }
    Complaints complaints;
    const Store level("VariabileLivello", data + "/VariabileLivello.store", complaints);
    const auto start = level.get("VarLivello");
    if (!start) {  // killed before the first crossing: the old store is none at all
      ASSERT_TRUE(seen.empty()) << "kill " << kill << ": the cycle start stored was lost";
      continue;
    }
    ASSERT_TRUE(*start == 0 || *start == 18 || *start == 36) << "kill " << kill << ": " << *start;
    seen.insert(*start);
  }
  EXPECT_GE(seen.size(), 2u) << "the kills all fell at one point of the story";
  std::printf("%d kills, %d of them inside a save; cycle starts found: %zu\n", kKills,
              inside_a_save, seen.size());
}

}  // namespace
}  // namespace selvora
