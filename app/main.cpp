// Selvora: the picture book. Loads and checks the content, then plays it headless from a
// script or on the device.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.hpp"
#include "core/book.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/headless/scenario.hpp"
#include "runtime/needs.hpp"

namespace fs = std::filesystem;
using namespace selvora;

namespace {

constexpr int kCannotRun = 2;

bool read_text(const std::string& path, std::string& out) {
  std::stringstream ss;
  if (path == "-") {
    ss << std::cin.rdbuf();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    ss << in.rdbuf();
  }
  out = ss.str();
  return true;
}

// Loads the content and checks it against what the book's code needs.
bool load_book(const std::string& dir, Library& library, Behaviours& behaviours) {
  install_book(behaviours);
  auto errors = load_content(dir, library);
  Needs needs;
  behaviours.declare(needs);
  if (errors.empty()) errors = needs.unmet(library);
  for (const auto& e : errors) std::cerr << "selvora: content: " << e << "\n";
  return errors.empty();
}

int run_headless(const Options& o, const Library& library, const Behaviours& behaviours) {
  std::string text;
  if (!read_text(o.script, text)) {
    std::cerr << "selvora: cannot read script " << o.script << "\n";
    return kCannotRun;
  }
  std::vector<Command> script;
  std::string error;
  if (!parse_script(text, script, error)) {
    std::cerr << "selvora: script " << o.script << ": " << error << "\n";
    return kCannotRun;
  }
  std::string data_dir = o.data_dir;
  bool temporary = false;
  if (data_dir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "selvora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "selvora: cannot make a temporary data folder\n";
      return kCannotRun;
    }
    data_dir = pattern;
    temporary = true;
  }
  std::ofstream file;
  if (o.trace != "-") {
    file.open(o.trace);
    if (!file) {
      std::cerr << "selvora: cannot write trace " << o.trace << "\n";
      return kCannotRun;
    }
  }
  std::ostream& trace = o.trace == "-" ? std::cout : file;
  Book book{library, behaviours, [](Stage&) { return std::make_unique<RootState>(); }, nullptr};
  const int status = run_scenario(script, book, data_dir, trace, std::cerr);
  if (temporary) fs::remove_all(data_dir);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!parse_options(argc, argv, options, error)) {
    std::cerr << "selvora: " << error << "\n";
    return kCannotRun;
  }
  const std::string content = options.content.empty() ? SELVORA_CONTENT_DIR : options.content;
  Library library;
  Behaviours behaviours;
  if (!load_book(content, library, behaviours)) return kCannotRun;
  if (options.headless) return run_headless(options, library, behaviours);
  std::cerr << "selvora: this build has no window backend; use --headless --script FILE\n";
  return kCannotRun;
}
