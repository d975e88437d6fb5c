/*
 * Holds the fixed order of the story as a table keyed by counter value, and answers lookups on it.
 * A fall is looked up by the present counter, and the row found tells what to play, what to save
 * and which counter comes next. By the time a scene ends the counter has already moved on, so the
 * way out of a scene is found by the row's `next` instead. Rows name either a falling clip or a
 * scene; for a clip, the scene comes from the falling-clip table.
 */
#include "tree/story_table.hpp"

#include <string_view>

#include "tree/falling_clips.hpp"

namespace selvora {

namespace {

// An empty optional makes take_story_step leave the store alone. It differs from 0, which is a
// real value that the rows of 0 and 52 write.
constexpr std::optional<int> none;

// The three cycles start at 0, 18 and 36; each ends in a finale that leads home. The kangaroo's
// step of 2 carries the bird scene that follows it, so 9, 25 and 51 never occur.
// clang-format off
constexpr StoryStep kStory[] = {
    // count  store  next  falls         scene                     ends at
    { 0,      0,     1,    "koala_cade", nullptr,                  kTree},
    { 1,      none,  2,    "talpa",      nullptr,                  kTree},
    { 2,      none,  3,    "alce",       nullptr,                  kTree},
    { 3,      none,  4,    "ser1",       nullptr,                  kTree},
    { 4,      none,  5,    nullptr,      "01b_KOALA_2",            kTree},
    { 5,      none,  6,    "cive",       nullptr,                  kTree},
    { 6,      none,  7,    "rino",       nullptr,                  kTree},
    { 7,      none,  8,    "form",       nullptr,                  kTree},
    { 8,      none,  10,   "cangu",      nullptr,                  "07_CORVI"},
    {10,      none,  11,   nullptr,      "02_KOALA bis",           kTree},
    {11,      none,  12,   "topo",       nullptr,                  kTree},
    {12,      none,  13,   "ele",        nullptr,                  kTree},
    {13,      none,  14,   nullptr,      "09_GIRAFFA",             kTree},
    {14,      none,  15,   nullptr,      "12_PANDA",               kTree},
    {15,      none,  16,   "tucano",     nullptr,                  kTree},
    {16,      none,  17,   "riccio",     nullptr,                  kTree},
    {17,      18,    18,   nullptr,      "finale_SCOIATTOLO",      kHome},
    {18,      18,    19,   "cive",       nullptr,                  kTree},
    {19,      none,  20,   "form",       nullptr,                  kTree},
    {20,      none,  21,   "riccio",     nullptr,                  kTree},
    {21,      none,  22,   nullptr,      "09_GIRAFFA",             kTree},
    {22,      none,  23,   "rino",       nullptr,                  kTree},
    {23,      none,  24,   nullptr,      "12_PANDA_v2",            kTree},
    {24,      none,  26,   "cangu",      nullptr,                  "07_UCCELLINI"},
    {26,      none,  27,   "koala_cade", nullptr,                  kTree},
    {27,      none,  28,   nullptr,      "01b_KOALA_2",            kTree},
    {28,      none,  29,   "tucano",     nullptr,                  kTree},
    {29,      none,  30,   "alce",       nullptr,                  kTree},
    {30,      none,  31,   "talpa",      nullptr,                  kTree},
    {31,      none,  32,   "topo",       nullptr,                  kTree},
    {32,      none,  33,   nullptr,      "02_KOALA bis",           kTree},
    {33,      none,  34,   "ser2",       nullptr,                  kTree},
    {34,      none,  35,   "ele",        nullptr,                  kTree},
    {35,      36,    36,   nullptr,      "finale_SCOIATTOLO_v2",   kHome},
    {36,      36,    37,   "tucano",     nullptr,                  kTree},
    {37,      none,  38,   "topo",       nullptr,                  kTree},
    {38,      none,  39,   nullptr,      "12_PANDA_v3",            kTree},
    {39,      none,  40,   "alce",       nullptr,                  kTree},
    {40,      none,  41,   nullptr,      "09_GIRAFFA",             kTree},
    {41,      none,  42,   "ele",        nullptr,                  kTree},
    {42,      none,  43,   "koala_cade", nullptr,                  kTree},
    {43,      none,  44,   nullptr,      "02_KOALA bis",           kTree},
    {44,      none,  45,   "ser3",       nullptr,                  kTree},
    {45,      none,  46,   "talpa",      nullptr,                  kTree},
    {46,      none,  47,   "rino",       nullptr,                  kTree},
    {47,      none,  48,   "riccio",     nullptr,                  kTree},
    {48,      none,  49,   "cive",       nullptr,                  kTree},
    {49,      none,  50,   "form",       nullptr,                  kTree},
    {50,      none,  52,   "cangu",      nullptr,                  "07_AQUILE"},
    {52,      0,     0,    nullptr,      "finale_SCOIATTOLO_v3",   kHome},
};
// clang-format on

}  // namespace

// The view stays valid for the whole run, since the rows are static. Order matters to callers:
// take_story_step falls back to the front row, so the row of count 0 must stay first.
std::span<const StoryStep> story_table() {
  return kStory;
}

// Matches the counter exactly and never rounds to a neighbour: 8 finds the kangaroo's row, while 9
// finds nothing, because that row moves the counter straight to 10.
const StoryStep* story_step(int count) {
  for (const StoryStep& s : kStory)
    if (s.count == count) return &s;
  return nullptr;
}

// Works for rows that set `scene` or `falls`; with both null, a null name would reach
// falling_clip. If both were set, this would prefer the scene while take_story_step plays the
// clip, so a row must fill just one.
std::string scene_of(const StoryStep& step) {
  if (step.scene) return step.scene;
  // The clip is asked with the counter after the step, because take_story_step advances it before
  // the clip plays. An unknown clip gives an empty name, which declare_story_scenes reports.
  const FallingClip* clip = falling_clip(step.falls);
  return clip ? clip->scene(step.next) : "";
}

// One scene can serve several rows, so the counter picks among them. For "09_GIRAFFA" at 22, the
// row of 13 matches by name but leaves 14, so it is only remembered; the row of 21 leaves 22 and
// its `ends_at` is returned.
const char* story_scene_end(const std::string& scene, int count) {
  const StoryStep* first = nullptr;
  for (const StoryStep& step : kStory) {
    if (scene_of(step) != scene) continue;
    if (step.next == count) return step.ends_at;
    // Keeps the earliest row of this scene as the answer for a counter that none of its rows
    // leaves behind.
    if (!first) first = &step;
  }
  return first ? first->ends_at : kTree;
}

}  // namespace selvora
