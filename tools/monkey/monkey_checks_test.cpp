// The monkey's checks: each names what is wrong with the story counter or the stores, and holds
// for what a sound run leaves.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/root_state.hpp"
#include "tools/monkey/monkey_checks.hpp"

namespace selvora {
namespace {

namespace fs = std::filesystem;

// The message is compared whole, so rewording it in story_counter_fault means changing it here
// too. The bad values 9 and 53 each lie one above an accepted value, which shows that membership
// is tested and not a range.
TEST(MonkeyChecks, TheStoryCounterMustBeAValueOfTheStoryTable) {
  const struct {
    int count;
    const char* fault;
  } cases[] = {
      {0, ""},
      {8, ""},
      {10, ""},
      {52, ""},
      {9, "count_scossa is 9, a value the story table never takes"},
      {53, "count_scossa is 53, a value the story table never takes"},
      {-1, "count_scossa is -1, a value the story table never takes"},
  };
  for (const auto& c : cases) {
    RootState root;
    root.count_scossa = c.count;
    EXPECT_EQ(story_counter_fault(root), c.fault) << c.count;
  }
}

// The cycle start is checked where the tree's story choice crosses a boundary, against the file.
TEST(MonkeyChecks, ACycleBoundaryCrossedInTheTreeMustLeaveItsCycleStartStored) {
  const struct {
    int before, after;
    const char* scene;
    const char* stored;  // VarLivello in the file, or null for none
    const char* fault;
  } cases[] = {
      {17, 18, "00_SELVORA", "18", ""},
      {17, 18, "00_SELVORA", "0",
       "the story choice at count_scossa 17 left VarLivello 0, not the cycle start 18"},
      {0, 1, "00_SELVORA", nullptr,
       "the story choice at count_scossa 0 left VarLivello absent, not the cycle start 0"},
      {35, 36, "00_SELVORA", "18",
       "the story choice at count_scossa 35 left VarLivello 18, not the cycle start 36"},
      {52, 0, "00_SELVORA", "0", ""},
      {17, 18, "Selvora_Automatica", "0", ""},  // its choice writes nothing
      {16, 17, "00_SELVORA", "0", ""},          // no boundary
      {17, 0, "00_SELVORA", "0", ""},           // home, not the story choice
  };
  for (const auto& c : cases) {
    std::string pattern = (fs::temp_directory_path() / "selvora-monkey-test-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    if (c.stored)
      std::ofstream(dir / "VariabileLivello.store")
          << "selvora-store 1\nVarLivello " << c.stored << "\nend 1\n";
    EXPECT_EQ(cycle_start_fault(c.before, c.after, c.scene, dir.string()), c.fault)
        << c.before << " in " << c.scene;
    fs::remove_all(dir);
  }
}

// Each case puts a single file in the folder, so the first one also shows that absent stores are
// no fault. The two cases with odd file names hold the same text as the sound one: their names
// alone must raise the fault.
TEST(MonkeyChecks, TheStoresMustReadWholeHoldACycleStartAndBeAloneInTheirFolder) {
  const std::string level = "selvora-store 1\nVarLivello 18\nend 1\n";
  const struct {
    const char* file;
    std::string text;
    const char* fault;  // how the fault starts; "" when the folder is sound
  } cases[] = {
      {"VariabileLivello.store", level, ""},
      {"VariabileLivello.store", "selvora-store 1\nVarLivello 17\nend 1\n",
       "VarLivello is stored as 17, not a cycle start"},
      {"VariabiliBottoneHome.store", "selvora-store 1\nVarBottoneHome 1\n",
       "store VariabiliBottoneHome: "},
      {"VariabileLivello.store.tmp", level, "the data folder holds VariabileLivello.store.tmp"},
      {"VariabileLivello.store.damaged-1", level,
       "the data folder holds VariabileLivello.store.damaged-1"},
  };
  for (const auto& c : cases) {
    // mkdtemp writes the chosen name over the six X characters, so it needs a string it can
    // change.
    std::string pattern = (fs::temp_directory_path() / "selvora-monkey-test-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    std::ofstream(dir / c.file, std::ios::binary) << c.text;
    const std::string fault = stores_fault(dir.string());
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.file << ": " << fault;
    // An empty prefix matches any text, so the line above proves nothing for a sound folder; this
    // one does.
    EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << c.file << ": " << fault;
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace selvora
