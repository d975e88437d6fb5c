// The scenario runner on the book's logic and the standard library alone: it plays a script
// headless on the virtual clock as `selvora --headless` does, so that the trace of a build for
// another engine or library (the browser's under Node, on the machine's files; clang's libc++)
// can be compared with the desktop's byte for byte.
//   selvora_scenario --script FILE [--trace OUT] [--content DIR]
// Exit status as the desktop's: 0 ran and held, 1 an expect failed, 2 cannot run.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "book/book.hpp"
#include "core/root_state.hpp"
#include "runtime/headless/scenario.hpp"

namespace fs = std::filesystem;
using namespace selvora;

namespace {

constexpr int kCannotRun = 2;

struct Arguments {
  std::string script, trace = "-", content = SELVORA_CONTENT_DIR;
};

bool parse_arguments(int argc, char** argv, Arguments& out) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    std::string* value = flag == "--script"    ? &out.script
                         : flag == "--trace"   ? &out.trace
                         : flag == "--content" ? &out.content
                                               : nullptr;
    if (!value) return false;
    *value = argv[i + 1];
  }
  return argc % 2 == 1 && !out.script.empty();
}

std::unique_ptr<Fields> fresh_root_state(Stage&) {
  return std::make_unique<RootState>();
}

int play(const Arguments& a, const std::string& data_dir) {
  Library library;
  Behaviours behaviours;
  const auto errors = load_book(a.content, library, behaviours);
  for (const auto& e : errors) std::cerr << "selvora: content: " << e << "\n";
  if (!errors.empty()) return kCannotRun;

  std::ifstream in(a.script, std::ios::binary);
  if (!in) {
    std::cerr << "selvora: cannot read script " << a.script << "\n";
    return kCannotRun;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Command> script;
  std::string error;
  if (!parse_script(text.str(), script, error)) {
    std::cerr << "selvora: script " << a.script << ": " << error << "\n";
    return kCannotRun;
  }
  std::ofstream file;
  if (a.trace != "-") {
    file.open(a.trace);
    if (!file) {
      std::cerr << "selvora: cannot write trace " << a.trace << "\n";
      return kCannotRun;
    }
  }
  Book book{library, behaviours, fresh_root_state, {}};
  return run_scenario(script, book, data_dir, a.trace == "-" ? std::cout : file, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse_arguments(argc, argv, arguments)) {
    std::cerr << "usage: selvora_scenario --script FILE [--trace OUT] [--content DIR]\n";
    return kCannotRun;
  }
  // The stores of the run live in a folder of their own, removed at the end.
  std::string data_dir = (fs::temp_directory_path() / "selvora-XXXXXX").string();
  if (!mkdtemp(data_dir.data())) {
    std::cerr << "selvora: cannot make a temporary data folder\n";
    return kCannotRun;
  }
  const int status = play(arguments, data_dir);
  fs::remove_all(data_dir);
  return status;
}
