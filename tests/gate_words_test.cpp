// The grown-ups gate asks in words only: each of its four instruction frames holds the
// instruction's text in every language of the grown-ups text, and no other picture (no arrow, no
// path the finger could follow).

#include <gtest/gtest.h>

#include <set>

#include "book_suite.hpp"
#include "shell/title_labels.hpp"

namespace selvora {
namespace {

struct GateWords : BookSuite<GateWords> {
  // Every picture that `symbol` and what it holds draw, on any frame.
  void pictures(const std::string& symbol, std::set<std::string>& out) const {
    const Symbol* s = library.symbol(symbol);
    ASSERT_NE(s, nullptr) << symbol;
    if (!s->art.empty()) out.insert(s->art);
    for (const Placement& p : s->children) pictures(p.symbol, out);
  }
};

TEST_F(GateWords, EachInstructionFrameHoldsOnlyItsTextInEveryLanguage) {
  const Symbol* strip = library.symbol("anim_text_striscia_per_i_grandi");
  ASSERT_NE(strip, nullptr);
  const std::set<std::string> directions{"su", "giu", "sinistra", "destra"};
  std::set<std::string> asked;
  for (const Label& direction : strip->labels) {
    asked.insert(direction.name);
    std::set<std::string> drawn;
    for (const Placement& p : strip->children)
      if (p.covers(direction.frame)) pictures(p.symbol, drawn);
    std::set<std::string> wanted;
    for (const std::string& language : device_language_labels())
      wanted.insert("credits/text/gate_" + direction.name + "_" + language + ".svg");
    EXPECT_EQ(drawn, wanted) << direction.name;
  }
  EXPECT_EQ(asked, directions);
}

}  // namespace
}  // namespace selvora
