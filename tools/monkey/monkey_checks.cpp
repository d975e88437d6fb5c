/*
 * Checks the state a run leaves behind against the story table, each check returning an empty
 * string when it holds and otherwise the first fault found. One looks at the live counter, one at
 * the cycle start stored by a story step, one at the whole data folder. The last two open the
 * stores from their files, so they judge what was saved.
 */
#include "tools/monkey/monkey_checks.hpp"

#include <filesystem>
#include <set>

#include "core/stores.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/fields.hpp"
#include "runtime/stores.hpp"
#include "runtime/value.hpp"
#include "tree/story_table.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

// Hears a store say that its file is damaged or could not be read.
struct StoreComplaints : EventSink {
  std::string heard;
  void log(const std::string& text) override { heard += text + "; "; }
};

const char* const kStoreNames[] = {kStoreLivello, kStoreLivelloEseguito, kStoreBottoneHome};

}  // namespace

std::string story_counter_fault(const Fields& fields) {
  const auto value = fields.get("count_scossa");
  if (!value || !std::holds_alternative<int>(*value)) return "count_scossa is not a whole number";
  const int count = std::get<int>(*value);
  // Both ends of a step are accepted, since a step's next value need not be the count of another
  // step.
  for (const StoryStep& step : story_table())
    if (step.count == count || step.next == count) return "";
  return "count_scossa is " + std::to_string(count) + ", a value the story table never takes";
}

std::string cycle_start_fault(int before, int after, const std::string& scene,
                              const std::string& data_dir) {
  const StoryStep* step = story_step(before);
  // Judges only a step that has a value to store, went from its count to its next and ended in the
  // tree scene; other changes pass.
  if (!step || !step->store || after != step->next || scene != kTreeScene) return "";
  EventSink quiet;
  const Store store(kStoreLivello, data_dir + "/" + kStoreLivello + ".store", quiet);
  const auto stored = store.get(kKeyLivello);
  // An absent value fails too, as an empty optional never equals a number.
  if (stored == double(*step->store)) return "";
  return "the story choice at count_scossa " + std::to_string(before) + " left " + kKeyLivello +
         " " + (stored ? to_text(*stored) : std::string("absent")) + ", not the cycle start " +
         std::to_string(*step->store);
}

std::string stores_fault(const std::string& data_dir) {
  namespace fs = std::filesystem;
  std::set<std::string> ours;
  for (const char* name : kStoreNames) ours.insert(std::string(name) + ".store");
  std::error_code ec;
  // With the error code, a folder that cannot be opened lists as empty instead of throwing.
  for (const auto& entry : fs::directory_iterator(data_dir, ec))
    if (!ours.count(entry.path().filename().string()))
      return "the data folder holds " + entry.path().filename().string();
  std::set<double> cycle_starts;
  for (const StoryStep& step : story_table())
    if (step.store) cycle_starts.insert(*step.store);
  for (const char* name : kStoreNames) {
    StoreComplaints complaints;
    const Store store(name, (fs::path(data_dir) / (std::string(name) + ".store")).string(),
                      complaints);
    if (!complaints.heard.empty()) return complaints.heard;
    // The std::string makes this a comparison of text, not of pointers.
    if (name != std::string(kStoreLivello)) continue;
    const auto start = store.get(kKeyLivello);
    // No stored value is accepted here, unlike after a storing step.
    if (start && !cycle_starts.count(*start))
      return std::string(kKeyLivello) + " is stored as " + to_text(*start) + ", not a cycle start";
  }
  return "";
}

}  // namespace selvora
