#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "runtime/behaviour.hpp"
#include "runtime/clock.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/headless/headless_outside.hpp"
#include "runtime/library.hpp"
#include "runtime/script/scripted_sound.hpp"
#include "runtime/script/scripted_web.hpp"
#include "runtime/script/trace.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora {

/// What a headless stage is made with beyond its devices; each has a default.
struct StageDef {
  DeviceInfo device = {};
  Renderer* renderer = nullptr;  ///< nothing is drawn without one
  Fields* fields = nullptr;      ///< the book's root state, if any
  WebView* web = nullptr;        ///< in place of the world's scripted web view
};

/// The devices of a run without a window, on a virtual clock from 0: recorded sound, a scripted
/// web view, outside addresses reported, stores in `data_dir`. Their events go to `trace` as trace
/// lines, or nowhere when there is none. The scenario runner, the tests and the benchmarks build
/// their stages here.
struct HeadlessWorld {
  HeadlessWorld(const Library& library, std::ostream* trace_out, const std::string& data_dir);
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  /// Makes the stage on these devices (not yet started), in place of any made before.
  Stage& make_stage(const Behaviours& behaviours, const StageDef& def = {});
  /// The sink every device writes to: the trace, or the quiet one.
  EventSink& events() { return trace ? static_cast<EventSink&>(*trace) : quiet; }

  const Library& library;
  Clock clock;
  std::optional<Trace> trace;  ///< none: the events go to `quiet`
  EventSink quiet;
  Stores stores;
  ScriptedSound sound;
  ScriptedWeb web;
  HeadlessOutside outside;
  std::unique_ptr<Stage> stage;
};

}  // namespace selvora
