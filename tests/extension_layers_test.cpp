// Extensions of a symbol by other files: a higher layer draws above every lower one.

#include <gtest/gtest.h>

#include "runtime/content_loader.hpp"

namespace selvora {
namespace {

// Parses small timelines from strings into a Library and checks how extensions of one symbol are
// merged and how a bad layer is reported. The merged children are read back after
// apply_extensions, which runs once the last file is parsed.
TEST(ExtensionLayers, AHigherLayerDrawsAboveFilesNamedLater) {
  Library lib;
  parse_timelines(R"({"symbols": {"main": {"frames": 1}, "k": {}}})", "timelines/main.json", lib);
  parse_timelines(
      R"({"extends": {"main": {"layer": 1, "children": [{"name": "button", "symbol": "k"}]}}})",
      "timelines/buttons.json", lib);
  parse_timelines(R"({"extends": {"main": {"children": [{"name": "scene", "symbol": "k"}]}}})",
                  "timelines/scene.json", lib);
  parse_timelines(R"({"extends": {"main": {"children": [{"name": "tree", "symbol": "k"}]}}})",
                  "timelines/tree.json", lib);
  EXPECT_TRUE(apply_extensions(lib).empty());
  // The list runs from the lowest child to the highest: the two files without a layer keep their
  // order, and the button with layer 1 comes last although its file was parsed first.
  std::vector<std::string> order;
  for (const Placement& p : lib.symbols.at("main").children) order.push_back(p.name);
  EXPECT_EQ(order, (std::vector<std::string>{"scene", "tree", "button"}));
}

TEST(ExtensionLayers, ALayerMustBeAWholeNumber) {
  Library lib;
  const auto errors =
      parse_timelines(R"({"extends": {"main": {"layer": "top"}}})", "timelines/buttons.json", lib);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "timelines/buttons.json: extends main: \"layer\" must be a whole number");
}

}  // namespace
}  // namespace selvora
