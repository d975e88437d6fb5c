// Whole launches of the book on one data folder: what start-up leaves on the device, and what
// a damaged store file becomes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "book/book.hpp"
#include "book_suite.hpp"
#include "core/root_state.hpp"
#include "runtime/headless/scenario.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

struct Launches : BookSuite<Launches> {
  std::string store_file(const std::string& store) { return data.path + "/" + store + ".store"; }
};

TEST_F(Launches, StartUpCopiesTheStoredLevelForTheNextLaunch) {
  ASSERT_EQ(play("set store VariabileLivello VarLivello 18\n"
                 "set store VariabiliBottoneHome VarBottoneHome 1\n"
                 "wait 1200\n"
                 "expect store VariabiliBottoneHome VarBottoneHome 0\n"
                 "expect store VariabiliBottoneHome VarBottoneHome1 0\n"
                 "expect store VariabileLivelloEseguito VarLivelloEseguito absent\n"),
            0)
      << trace;
  // The copy is not saved at start-up: it reached the device when the first launch ended.
  ASSERT_EQ(play("expect store VariabileLivelloEseguito VarLivelloEseguito 18\n"
                 "expect store VariabileLivello VarLivello 18\n"),
            0)
      << trace;
}

TEST_F(Launches, AbsentLevelLeavesNoCopy) {
  ASSERT_EQ(play("set store VariabileLivelloEseguito VarLivelloEseguito 36\nwait 1200\n"), 0);
  ASSERT_EQ(play("expect store VariabileLivelloEseguito VarLivelloEseguito absent\n"), 0) << trace;
}

TEST_F(Launches, ADamagedStoreReadsAsEmptyAndIsReplacedWhole) {
  std::filesystem::create_directories(data.path);
  std::ofstream(store_file("VariabileLivello"), std::ios::binary) << "selvora-store 1\nVarLiv";
  std::ofstream(store_file("VariabiliBottoneHome"), std::ios::binary) << "\x7f"
                                                                         "ELF garbage";
  ASSERT_EQ(play("wait 1200\n"
                 "expect store VariabiliBottoneHome VarBottoneHome 0\n"),
            0)
      << trace;
  EXPECT_NE(trace.find("log store VariabileLivello: "), std::string::npos) << trace;
  EXPECT_NE(trace.find("log store VariabiliBottoneHome: "), std::string::npos) << trace;
  // Neither file survives as garbage: the next launch reads both without complaint.
  ASSERT_EQ(play("expect store VariabileLivello VarLivello absent\n"
                 "expect store VariabiliBottoneHome VarBottoneHome1 0\n"),
            0)
      << trace;
  EXPECT_EQ(trace.find("damaged"), std::string::npos) << trace;
  std::ifstream in(store_file("VariabileLivello"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "selvora-store 1\nend 0\n");
}

}  // namespace
}  // namespace selvora
