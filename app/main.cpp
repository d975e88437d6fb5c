// Selvora: the picture book. Loads and checks the content, then plays it headless from a
// script or in a window on the device.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "app/options.hpp"
#include "app/program_files.hpp"
#include "book/book.hpp"
#include "book/places_ahead.hpp"
#include "platform/sdl/device_log.hpp"
#include "platform/sdl/recording_file.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_shots.hpp"
#include "runtime/ending_signals.hpp"
#include "runtime/headless/scenario.hpp"

#include <SDL.h>

namespace fs = std::filesystem;
using namespace selvora;

namespace {

constexpr int kCannotRun = 2;

// Loads the content and checks it against what the book's code needs.
bool book_loads(const std::string& dir, Library& library, Behaviours& behaviours) {
  const auto errors = load_book(dir, library, behaviours);
  for (const auto& e : errors) std::cerr << "selvora: content: " << e << "\n";
  return errors.empty();
}

// Read as a stream, line by line, so that a line too long to be a script's is never held whole.
bool load_script(const std::string& path, std::vector<Command>& script) {
  std::ifstream file;
  if (path != "-") file.open(path, std::ios::binary);
  if (path != "-" && !file) {
    std::cerr << "selvora: cannot read script " << path << "\n";
    return false;
  }
  std::string error;
  bool cut = false;
  if (!parse_script(path == "-" ? std::cin : file, script, error, &cut)) {
    std::cerr << "selvora: script " << path << ": " << error << "\n";
    return false;
  }
  if (cut)
    std::cerr << "selvora: script " << path << ": the recording is cut short (it lacks its last "
              << "line, \"" << kRecordingEnds << "\"): what it holds is played\n";
  return true;
}

// A scripted run without --data-dir keeps its stores in a folder of its own, removed at the end,
// so that it is repeatable and leaves the device's stores alone.
class DataFolder {
 public:
  bool open(const std::string& given) {
    if (!given.empty()) {
      path_ = given;
      return true;
    }
    std::string pattern = (fs::temp_directory_path() / "selvora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "selvora: cannot make a temporary data folder\n";
      return false;
    }
    path_ = temporary_ = pattern;
    return true;
  }
  ~DataFolder() {
    if (!temporary_.empty()) fs::remove_all(temporary_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_, temporary_;
};

// Where the trace goes: `fallback` when --trace is not given ("-" is standard output).
class TraceOut {
 public:
  bool open(const std::string& given, const std::string& fallback) {
    const std::string where = given.empty() ? fallback : given;
    if (where.empty()) return true;
    if (where == "-") {
      out_ = &std::cout;
      return true;
    }
    file_.open(where);
    if (!file_) {
      std::cerr << "selvora: cannot write trace " << where << "\n";
      return false;
    }
    out_ = &file_;
    return true;
  }
  std::ostream* stream() const { return out_; }

 private:
  std::ofstream file_;
  std::ostream* out_ = nullptr;
};

std::unique_ptr<Fields> fresh_root_state(Stage&) {
  return std::make_unique<RootState>();
}

int run_headless(const Options& o, const std::string& content, const Library& library,
                 const Behaviours& behaviours) {
  hear_ending_signals();  // the runner then ends as at its end, and the temporary folder goes
  std::vector<Command> script;
  if (!load_script(o.script, script)) return kCannotRun;
  add_device_flags(o, script);
  DataFolder data;
  TraceOut trace;
  if (!data.open(o.data_dir) || !trace.open(o.trace, "-")) return kCannotRun;
  sdl::OffscreenShots shots(fs::path(content) / "art");
  auto shot = [&shots](Stage& stage, const std::string& file, ShotArea area) {
    return shots.take(stage, file, area);
  };
  Book book{library, behaviours, fresh_root_state, shot};
  return run_scenario(script, book, data.path(), *trace.stream(), std::cerr);
}

int run_window(const Options& o, const ProgramFiles& files, const Library& library,
               const Behaviours& behaviours, std::chrono::steady_clock::time_point launched,
               std::shared_future<bool> book_loaded) {
  std::vector<Command> script;
  const bool scripted = !o.script.empty();
  if (scripted && !load_script(o.script, script)) return kCannotRun;
  add_device_flags(o, script);  // over the device's own facts, with or without a script
  DataFolder data;
  TraceOut trace;
  if ((scripted && !data.open(o.data_dir)) || !trace.open(o.trace, "")) return kCannotRun;
  sdl::DeviceRun run{
      library, behaviours, fresh_root_state, files.content, scripted ? data.path() : o.data_dir,
      script,  scripted,   trace.stream(),   launched};
  run.book_loaded = std::move(book_loaded);
  run.places_ahead = places_ahead;
  run.icon = files.icon;
  run.web_module = files.web_module.string();
  std::unique_ptr<sdl::RecordingFile> record;
  if (!o.record.empty()) {
    std::string error;
    record = sdl::RecordingFile::create(o.record, error);
    if (!record) {
      std::cerr << "selvora: cannot record: " << error << "\n";
      return kCannotRun;
    }
    run.record = record.get();
  }
  return sdl::run_on_device(run);
}

// The application log shows information and trouble; --quiet only trouble; --verbose also the
// book's debug lines, and SDL's own in detail.
void set_log_priorities(Talk talk) {
  if (talk == Talk::verbose) SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
  SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, talk == Talk::verbose ? SDL_LOG_PRIORITY_DEBUG
                                                   : talk == Talk::quiet ? SDL_LOG_PRIORITY_WARN
                                                                         : SDL_LOG_PRIORITY_INFO);
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  Options options;
  const Parsed parsed = parse_options(argc, argv, options, std::cout, std::cerr);
  if (!parsed.run) return parsed.exit_status;
  set_log_priorities(options.talk);
  auto files = program_files();
  if (!files && options.content.empty()) {
    std::cerr << "selvora: cannot tell where the program is (" << SDL_GetError()
              << "); name the content folder with --content\n";
    return kCannotRun;
  }
  if (!files) files.emplace();  // no icon, and the web view built with the program
  if (!options.content.empty()) files->content = options.content;
  const std::string content = files->content.string();
  Library library;
  Behaviours behaviours;
  if (options.headless) {
    if (!book_loads(content, library, behaviours)) return kCannotRun;
    return run_headless(options, content, library, behaviours);
  }
  // The book loads while the window opens: each takes a while before the first frame.
  std::shared_future<bool> book_loaded = std::async(std::launch::async, [&] {
                                           return book_loads(content, library, behaviours);
                                         }).share();
  return run_window(options, *files, library, behaviours, launched, std::move(book_loaded));
}
