#pragma once

// A small stage on a virtual clock, built from inline timeline JSON, for the runtime's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/content_loader.hpp"
#include "runtime/headless/headless_world.hpp"

namespace selvora::testing {

/// A temporary folder, removed with the object.
struct TempDir {
  std::string path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "selvora-test-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

/// Owns everything a stage needs; `out` collects the events as trace lines.
struct StageFixture {
  explicit StageFixture(const std::string& timelines, Behaviours b = {})
      : behaviours(std::move(b)) {
    auto errors = parse_timelines(timelines, "test.json", library);
    auto checked = check_library(library);
    errors.insert(errors.end(), checked.begin(), checked.end());
    for (const auto& e : errors) ADD_FAILURE() << e;
    library.sounds["BEEP"] = {"beep.wav", 1000};
    library.sounds["LOOP"] = {"loop.ogg", 400};
  }
  Stage& start(const StageDef& def = {}) {
    world.make_stage(behaviours, def).start();
    return *stage;
  }
  Clip& main() { return stage->main(); }
  std::string lines() const { return out.str(); }

  Library library;
  Behaviours behaviours;
  TempDir dir;
  std::ostringstream out;
  HeadlessWorld world{library, &out, dir.path};
  Clock& clock = world.clock;
  Trace& events = *world.trace;
  ScriptedSound& sound = world.sound;
  ScriptedWeb& web = world.web;
  Stores& stores = world.stores;
  std::unique_ptr<Stage>& stage = world.stage;
};

}  // namespace selvora::testing
