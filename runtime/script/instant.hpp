#pragma once

#include <functional>
#include <string>

#include "runtime/renderer.hpp"
#include "runtime/script/script.hpp"

namespace selvora {

class ScriptedWeb;
class Stage;

/// What the commands reach outside the stage.
struct ScriptHooks {
  ScriptedWeb* web = nullptr;                                     ///< for `web go`
  std::string data_dir;                                           ///< for `expect store`
  std::function<void(const std::string&)> trace_line;             ///< `field` and `fail` lines
  std::function<std::string(const std::string&, ShotArea)> shot;  ///< "" or what went wrong
  std::function<bool(const std::string&)> sounding;               ///< whether an asset sounds now
};

/// Carries out a command that takes no time on `stage` (input, fields, goto, web, shot and every
/// expect). Throws ScriptFailure; a failed expect writes its `fail` line first.
void run_instant(Stage& stage, const Command& c, const ScriptHooks& hooks);

}  // namespace selvora
