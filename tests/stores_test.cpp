// The stores on the device: persistence across launches, atomic saves, damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/headless/trace.hpp"
#include "runtime/stores.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::TempDir;

struct StoresTest : ::testing::Test {
  TempDir dir;
  Clock clock;
  std::ostringstream out;
  Trace events{out, clock};
  std::string file(const std::string& store) { return dir.path + "/" + store + ".store"; }
};

TEST_F(StoresTest, SavedValuesSurviveALaunchAndUnsavedOnesReachTheDeviceAtTheEnd) {
  {
    Stores first(dir.path, events);
    first.open("VariabileLivello").set("VarLivello", 18);
    first.open("VariabileLivello").save();
    first.open("VariabiliBottoneHome").set("VarBottoneHome", 1);
    Stores peek(dir.path, events);  // another reader sees only what was saved
    EXPECT_EQ(peek.open("VariabileLivello").get("VarLivello"), 18);
    EXPECT_EQ(peek.open("VariabiliBottoneHome").get("VarBottoneHome"), std::nullopt);
    first.flush();
  }
  Stores second(dir.path, events);
  EXPECT_EQ(second.open("VariabileLivello").get("VarLivello"), 18);
  EXPECT_EQ(second.open("VariabiliBottoneHome").get("VarBottoneHome"), 1);
  EXPECT_EQ(second.open("Nuovo").get("x"), std::nullopt);
  EXPECT_EQ(
      out.str(),
      "0 save VariabileLivello VarLivello=18\n0 save VariabiliBottoneHome VarBottoneHome=1\n");
  EXPECT_FALSE(std::filesystem::exists(file("VariabileLivello") + ".tmp"));
}

TEST_F(StoresTest, DamagedOrForeignFilesReadAsEmptyAndAreReplacedWhole) {
  const std::string cases[] = {
      "",                                         // empty
      "selvora-store 1\nVarLivello 18\n",         // truncated before its end line
      "selvora-store 1\nVarLivello 18\nend 2\n",  // count does not match
      "{\"VarLivello\": 18}\n",                   // not ours
      "selvora-store 1\nVarLivello eighteen\nend 1\n",
      std::string("selvora-store 1\nVarLivello 18\nend 1\n\x01garbage", 45),
  };
  for (const auto& text : cases) {
    std::ofstream(file("VariabileLivello"), std::ios::binary) << text;
    out.str("");
    Stores stores(dir.path, events);
    Store& s = stores.open("VariabileLivello");
    EXPECT_EQ(s.get("VarLivello"), std::nullopt) << text;
    EXPECT_NE(out.str().find("damaged or not ours"), std::string::npos) << text;
    s.set("VarLivello", 36);
    s.save();
    Stores again(dir.path, events);
    EXPECT_EQ(again.open("VariabileLivello").get("VarLivello"), 36) << text;
  }
}

}  // namespace
}  // namespace selvora
