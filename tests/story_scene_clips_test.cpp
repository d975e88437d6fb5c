// Every story scene has its scene clip: content without one does not load.

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"

namespace selvora {
namespace {

TEST(StorySceneClips, AStorySceneWithoutItsClipIsRefusedOnLoad) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  auto& children = library.symbols["main"].children;
  std::erase_if(children, [](const Placement& p) { return p.name == "s4"; });
  Needs needs;
  behaviours.declare(needs);
  const auto unmet = needs.unmet(library);
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_NE(unmet[0].find("symbol main: missing instance s4"), std::string::npos) << unmet[0];
}

}  // namespace
}  // namespace selvora
