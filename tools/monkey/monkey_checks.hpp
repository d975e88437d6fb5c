#pragma once

#include <string>

namespace selvora {

class Fields;

/// What is wrong with the story counter, or "": `count_scossa` must be a value of the story
/// table, a step's counter or the counter a step leaves.
std::string story_counter_fault(const Fields& fields);

/// What is wrong with the stored cycle start, or "": where the story counter went from `before`
/// to `after` through the story choice of the tree scene ("00_SELVORA", named by `scene`) at a
/// cycle boundary, the store in `data_dir` must hold the cycle start that the story table writes
/// there. (The automatic tree scene's choice writes nothing.)
std::string cycle_start_fault(int before, int after, const std::string& scene,
                              const std::string& data_dir);

/// What is wrong with the stores in `data_dir`, or "": every store file reads whole, the cycle
/// start stored is one the story table writes, and nothing else lies in the folder (no
/// temporary file left behind, no damaged file kept aside).
std::string stores_fault(const std::string& data_dir);

}  // namespace selvora
