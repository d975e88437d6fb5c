#pragma once

#include <string>

namespace selvora {

class Fields;

/// What is wrong with the story counter, or "": `count_scossa` must be a value of the story
/// table, a step's counter or the counter a step leaves.
std::string story_counter_fault(const Fields& fields);

/// What is wrong with the stores in `data_dir`, or "": every store file reads whole, the cycle
/// start stored is one the story table writes, and nothing else lies in the folder (no
/// temporary file left behind, no damaged file kept aside).
std::string stores_fault(const std::string& data_dir);

}  // namespace selvora
