// selvora_monkey: plays the headless book with random events, reproducibly by seed, and checks
// after every event that the story counter and the stores are sound.
//
//   selvora_monkey [--seed N] [--events N] [--content DIR] [--script FILE]
//
// Exit status 0 when every check held, 1 at the first fault (named with its event), 2 when the
// book cannot run.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "book/book.hpp"
#include "tools/monkey/monkey_run.hpp"

namespace fs = std::filesystem;
using namespace selvora;

namespace {

// Takes the text only if it is not empty, is used up by the number and is not negative: "12x"
// stops at the x and is refused. `out` is written even on failure.
bool whole_number(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return *text && !*end && out >= 0;
}

int usage() {
  std::cerr << "usage: selvora_monkey [--seed N] [--events N] [--content DIR] [--script FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  MonkeyPlan plan;
  std::string content = SELVORA_CONTENT_DIR, script_file;
  // Reads flags in pairs. A flag whose number is refused falls through the chain to usage(), like
  // an unknown flag.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    long n = 0;
    if (flag == "--seed" && whole_number(argv[i + 1], n))
      plan.seed = uint64_t(n);
    else if (flag == "--events" && whole_number(argv[i + 1], n))
      plan.events = n;
    else if (flag == "--content")
      content = argv[i + 1];
    else if (flag == "--script")
      script_file = argv[i + 1];
    else
      return usage();
  }
  // The loop never looks at a last flag without a value. The program's name makes argc odd for
  // whole pairs, so an even count means one is left over.
  if (argc % 2 == 0) return usage();

  Library library;
  Behaviours behaviours;
  // Content messages are printed but do not stop the run; only a missing "main" symbol does, and
  // the scene list below relies on it.
  for (const auto& e : load_book(content, library, behaviours))
    std::cerr << "selvora_monkey: content: " << e << "\n";
  if (!library.symbol("main")) return 2;

  std::string folder = (fs::temp_directory_path() / "selvora-monkey-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so from here on `folder` names the folder made.
  if (!mkdtemp(folder.data())) {
    std::cerr << "selvora_monkey: cannot make a data folder\n";
    return 2;
  }
  plan.data_dir = folder;
  std::ofstream script;
  if (!script_file.empty()) {
    script.open(script_file);
    plan.script = &script;
  }

  const auto began = std::chrono::steady_clock::now();
  const MonkeyReport report = run_monkey(library, behaviours, plan);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Removed before the fault is looked at, so the data folder does not outlast a failed run
  // either.
  fs::remove_all(folder);

  // Scenes not reached are listed for information; only a fault changes the exit status.
  const auto& scenes = library.symbol("main")->scenes;
  std::string missed;
  for (const auto& scene : scenes)
    if (!report.scenes.count(scene.name)) missed += " \"" + scene.name + "\"";
  std::cout << "seed " << plan.seed << ": " << report.events << " events, "
            << long(report.played_ms / 1000) << " s of play, " << report.launches << " launches, "
            << report.saves << " saves, " << report.scenes.size() << " of " << scenes.size()
            << " scenes reached, story counter up to " << report.highest_count << ", "
            << long(report.events / seconds) << " events/s\n";
  if (!missed.empty()) std::cout << "not reached:" << missed << "\n";
  if (report.fault.empty()) return 0;
  std::cout << "fault: " << report.fault << "\n";
  return 1;
}
