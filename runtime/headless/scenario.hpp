#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/fields.hpp"
#include "runtime/library.hpp"
#include "runtime/renderer.hpp"
#include "runtime/script/script.hpp"

namespace selvora {

class Stage;

/// The book a scenario plays: its behaviours and a fresh root state for the run.
struct Book {
  const Library& library;
  const Behaviours& behaviours;
  std::function<std::unique_ptr<Fields>(Stage&)> make_fields;
  /// Renders the stage's present frame to a PNG (the design area or the device's screen at 1:1)
  /// and returns "" or what went wrong; empty: no drawing here.
  std::function<std::string(Stage&, const std::string& file, ShotArea area)> shot;
};

/// Plays `script` on a virtual clock and writes the trace to `trace`. Returns 0 when it ran to
/// its end and every expect held, 1 when an expect failed, 2 when the script cannot run (the
/// message, naming the line, goes to `errors`) or another copy of the book holds `data_dir`, and
/// 128 + the signal when an ending signal (`hear_ending_signals`) came before its end: the stores
/// are then saved as at an end.
int run_scenario(const std::vector<Command>& script, const Book& book, const std::string& data_dir,
                 std::ostream& trace, std::ostream& errors);

}  // namespace selvora
