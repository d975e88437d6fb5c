/*
 * Holds the data that drives the bird scenes and the singing clips, one row per flock and one per
 * singing clip class. The tables meet in the exit labels: a touch sends a bird to the label in its
 * flock's `exits`, and the song of that bird's clip names the same label. The crows have six
 * labels, one each, while the other two flocks share three labels among six birds, so papera1 and
 * papera6 both leave by "papera1_uscita". The order within `birds`, `leaves` and `exits` must
 * agree, since one index reads all three.
 */
#include "scenes/birds/flocks.hpp"

namespace selvora {

namespace {

// clang-format off
const Flock kFlocks[] = {
  {.cls = "mc_corvi_s71_468", .handler_prefix = "CORVI_",
   .birds  = {"corvo1", "corvo2", "corvo3", "corvo4", "corvo5", "corvo6"},
   .leaves = {"corvo_1_foglia", "corvo_2_foglia", "corvo_3_foglia",
              "corvo_4_foglia", "corvo_5_foglia", "corvo_6_foglia"},
   .exits  = {"corvo1_uscita", "corvo2_uscita", "corvo3_uscita",
              "corvo4_uscita", "corvo5_uscita", "corvo6_uscita"},
   .reacts_to = Kind::touch_begin, .resting = 12, .leaving = 13, .exit = 42,
   .leaf_delay_ms = 200, .rest_stops_leaves = true, .bounce_reset = 18, .plays_on = 0},
  {.cls = "mc_uccelli_s73_482", .handler_prefix = "papera_",
   .birds  = {"papera1", "papera2", "papera3", "papera4", "papera5", "papera6"},
   .leaves = {"papera_1_foglia", "papera_2_foglia", "papera_3_foglia",
              "papera_4_foglia", "papera_5_foglia", "papera_6_foglia"},
   .exits  = {"papera1_uscita", "papera2_uscita", "papera3_uscita",
              "papera2_uscita", "papera3_uscita", "papera1_uscita"},
   .reacts_to = Kind::tap, .resting = 14, .leaving = 20, .exit = 40,
   .leaf_delay_ms = 0, .rest_stops_leaves = false, .bounce_reset = 0, .plays_on = 0},
  {.cls = "mc_acquile_72_491", .handler_prefix = "aquila_",
   .birds  = {"aquila1", "aquila2", "aquila3", "aquila4", "aquila5", "aquila6"},
   .leaves = {"aquila_1_foglia", "aquila_2_foglia", "aquila_3_foglia",
              "aquila_4_foglia", "aquila_5_foglia", "aquila_6_foglia"},
   .exits  = {"aquila1_uscita", "aquila3_uscita", "aquila2_uscita",
              "aquila1_uscita", "aquila2_uscita", "aquila3_uscita"},
   .reacts_to = Kind::tap, .resting = 12, .leaving = 20, .exit = 35,
   .leaf_delay_ms = 0, .rest_stops_leaves = false, .bounce_reset = 0, .plays_on = 20},
};

// In each row the cries come before the loop frame and the exit run lies between the loop and the
// stop. For corvo1 the last cry is at 110, frame 118 goes back to 1, and "corvo1_uscita" must
// start within 119 to 132. A cry placed after the loop frame would not sound while the bird sings.
// The cry lists are vectors filled at program start, so this table must not be read from another
// file's static initialiser.
const Song kSongs[] = {
  // class                cry              cry frames                                    loop stop  exit label
  {"corvo1_canta_470",   "Corvo_2",       {5, 16, 31, 42, 50, 61, 73, 88, 96, 110},     118, 132, "corvo1_uscita"},
  {"corvo2_canta_478",   "Corvo_1",       {1, 13, 21, 29, 42, 55, 73, 81, 98, 110},     118, 132, "corvo2_uscita"},
  {"corvo3_canta_474",   "Corvo_3",       {1, 13, 21, 33, 46, 54, 71, 84, 92, 105},     113, 127, "corvo3_uscita"},
  {"corvo4_canta_479",   "Corvo_0",       {4, 14, 22, 34, 42, 57, 69, 84, 99},          107, 133, "corvo4_uscita"},
  {"corvo5_canta_476",   "Corvo_5",       {4, 15, 28, 39, 47, 55, 69, 81},               89, 101, "corvo5_uscita"},
  {"corvo6_canta_477",   "Corvo_9",       {3, 14, 22, 34, 46, 54, 68, 80},               88, 109, "corvo6_uscita"},
  {"titti_canta_1_484",  "PAPERA_Verso2", {5, 17, 29, 57, 69},                           94, 103, "papera1_uscita"},
  {"titti_canta_2_489",  "PAPERA_Verso1", {7, 30, 42, 54},                               71,  80, "papera2_uscita"},
  {"titti_canta_3_490",  "PAPERA_Verso3", {7, 19, 37, 58, 70},                           96, 105, "papera3_uscita"},
  {"aquila_canta_1_492", "AQUILA_Verso3", {5, 24},                                       47,  56, "aquila1_uscita"},
  {"aquila_canta_2_497", "AQUILA_Verso2", {9, 30, 46},                                   61,  70, "aquila2_uscita"},
  {"aquila_canta_3_498", "AQUILA_Verso1", {10, 32},                                      52,  61, "aquila3_uscita"},
};
// clang-format on

}  // namespace

// The span points into the static table, so references to its rows stay valid for as long as the
// program runs; scenes and their callbacks rely on that.
std::span<const Flock> flocks() {
  return kFlocks;
}

std::span<const Song> songs() {
  return kSongs;
}

}  // namespace selvora
