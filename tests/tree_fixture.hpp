#pragma once

// The whole book on a virtual clock, from the real content, standing in the tree scene: for the
// tree's tests.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "book/book.hpp"
#include "core/root_state.hpp"
#include "runtime/headless/headless_world.hpp"
#include "stage_fixture.hpp"

namespace selvora::testing {

struct TreeFixture {
  TreeFixture() {
    for (const auto& e : load_book(SELVORA_CONTENT_DIR, library, behaviours)) ADD_FAILURE() << e;
    world.make_stage(behaviours, {.fields = &root}).start();
    stage->main().goto_and_play("00_SELVORA", 1);
  }

  void wait(double ms) { stage->advance_to(clock.now() + ms); }
  /// Bends the tree by `r` degrees as a drag leaves it: trunk and crown by r, the crown's moving
  /// part by the share of its slower step.
  void bend(double r) {
    at("albero_c.alberoTest")->set_rotation(r);
    at("albero_c.alberoTestSelvora")->set_rotation(r);
    at("albero_c.alberoTestSelvora.selvoraMuove")->set_rotation(r * 18.8 / 22.8);
  }
  /// The first visible clip named by a dotted path, searched depth-first, or nullptr.
  Clip* at(const std::string& path) const { return stage->find(path); }
  Point centre(const std::string& path) const {
    const Rect r = stage->bounds(*at(path));
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tap(const std::string& path) {
    const Point p = centre(path);
    stage->input().press(p);
    stage->input().release(p);
  }
  /// Trace lines from `from` on whose event is `event` ("sound", "save" ...), without the time.
  std::vector<std::string> events_since(size_t from, const std::string& event) const {
    std::vector<std::string> out;
    std::istringstream in(trace_text.str().substr(from));
    for (std::string line; std::getline(in, line);) {
      const auto sp = line.find(' ');
      if (line.compare(sp + 1, event.size() + 1, event + " ") == 0) out.push_back(line);
    }
    return out;
  }
  size_t trace_size() const { return trace_text.str().size(); }

  Library library;
  Behaviours behaviours;
  TempDir dir;
  std::ostringstream trace_text;
  HeadlessWorld world{library, &trace_text, dir.path};
  Clock& clock = world.clock;
  Trace& events = *world.trace;
  ScriptedSound& sound = world.sound;
  ScriptedWeb& web = world.web;
  Stores& stores = world.stores;
  RootState root;
  std::unique_ptr<Stage>& stage = world.stage;
};

}  // namespace selvora::testing
