// Killing the book while it saves its stores: a saver program writes the stores in a loop and is
// killed (SIGKILL) at random moments, a few hundred times. Afterwards every store file must be
// exactly the old or the new content, never anything else, and nothing saved may be lost: no
// store goes back behind a save that had returned, and a damaged file put there before a run is
// found again, whole, kept aside.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "runtime/event_sink.hpp"
#include "runtime/stores.hpp"
#include "tests/crash/saved_stores.hpp"

namespace selvora {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own, removed at the end.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "selvora-kill-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
};

// The exact text of a store file holding `generation`, as the stores write it.
std::string text_of(long generation) {
  Folder scratch;
  EventSink quiet;
  Stores stores(scratch.path, quiet);
  write_generation(stores.open("s"), generation);
  stores.open("s").save();
  return read_all(fs::path(scratch.path) / "s.store");
}

// Hears a store complain that its file is damaged.
struct Complaints : EventSink {
  std::string heard;
  void log(const std::string& text) override { heard += text; }
};

// Starts the saver on `dir`, waits for its first report, lets it run `micros` more and kills
// it. Returns the last generation each store reported saved.
std::map<std::string, long> run_and_kill(const std::string& dir, int micros) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(SELVORA_STORE_SAVER, SELVORA_STORE_SAVER, dir.c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  FILE* reports = fdopen(out[0], "r");
  std::map<std::string, long> saved;
  char name[64];
  long generation = 0;
  auto take = [&] {
    if (std::fscanf(reports, "%63s %ld", name, &generation) != 2) return false;
    saved[name] = generation;
    return true;
  };
  EXPECT_TRUE(take()) << "the saver did not start";
  usleep(micros);
  kill(child, SIGKILL);
  while (take()) {
  }
  std::fclose(reports);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  return saved;
}

TEST(KillDuringSave, EveryStoreFileIsTheOldOrTheNewContentAndNothingIsLost) {
  Folder data;
  std::mt19937 random(20261224);
  std::map<std::string, long> floor;  // the last generation each store reported saved
  std::set<std::string> planted;      // damaged contents put in place of a store file
  const std::string damaged_store = kSavedStores[1];
  constexpr int kKills = 300;
  int mid_save = 0;  // kills that left a temporary file: the saver was inside a save
  for (int kill = 0; kill < kKills; ++kill) {
    const fs::path damaged = fs::path(data.path) / (damaged_store + ".store");
    if (kill % 10 == 5) {
      const std::string garbage = "selvora-store 1\ngeneration " + std::to_string(kill) + "\n";
      std::ofstream(damaged, std::ios::binary) << garbage;
      planted.insert(garbage);
      floor.erase(damaged_store);
    }
    const auto saved = run_and_kill(data.path, std::uniform_int_distribution(0, 4000)(random));
    long highest = 0;
    for (const auto& [name, generation] : saved) {
      floor[name] = std::max(floor[name], generation);
      highest = std::max(highest, generation);
    }

    std::set<std::string> kept_aside;
    for (const auto& entry : fs::directory_iterator(data.path)) {
      const std::string file = entry.path().filename().string();
      if (file.find(".damaged-") != std::string::npos) kept_aside.insert(read_all(entry.path()));
      if (entry.path().extension() == ".tmp") ++mid_save;
    }
    for (const char* name : kSavedStores) {
      const fs::path file = fs::path(data.path) / (std::string(name) + ".store");
      if (!fs::exists(file)) {  // never saved yet: the old content is no file at all
        ASSERT_EQ(floor[name], 0) << "kill " << kill << ": " << name << " vanished";
        continue;
      }
      const std::string text = read_all(file);
      if (planted.count(text)) continue;  // killed before its first save kept it aside
      Complaints complaints;
      const Store store(name, file.string(), complaints);
      ASSERT_EQ(complaints.heard, "") << "kill " << kill;
      const long generation = long(store.get("generation").value_or(-1));
      ASSERT_EQ(text, text_of(generation)) << "kill " << kill << ": " << name;
      ASSERT_GE(generation, floor[name]) << "kill " << kill << ": " << name << " lost a save";
      ASSERT_LE(generation, highest + 1) << "kill " << kill << ": " << name;
      floor[name] = generation;
    }
    for (const std::string& garbage : planted)
      ASSERT_TRUE(kept_aside.count(garbage) || read_all(damaged) == garbage)
          << "kill " << kill << ": a damaged file was lost";
  }
  std::printf("%d kills, %d of them inside a save\n", kKills, mid_save);
}

}  // namespace
}  // namespace selvora
