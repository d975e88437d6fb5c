/*
 * Holds one constant row per story scene and finds rows by scene name or by clip class. The main
 * timeline's handlers, the content check and the way out of a scene all read these rows, so a
 * scene's frames and names are changed here once. A row states its frames through a set of
 * departures, in which a field left out keeps the common template's value. Clip names are unique
 * across the rows, and must stay so, because the home-return labels are built from them.
 */
#include "scenes/story_scene_table.hpp"

namespace selvora {

namespace {

// Short names that keep the rows in columns. In a row with a focus pair the choice reaches
// add_scene_pair as a flag: false for N, true for L.
constexpr auto N = DeactivatedBy::number;
constexpr auto L = DeactivatedBy::label;
// The plain template: tablet home screen on 44, phone return and pair removal both on 62, phone
// home screen on 98.
constexpr Departures none{};
// The elephant's clip stands on frame 1; its home roads are a frame shorter on the tablet and
// start a frame earlier on the phone, with the pair removed one frame after that start.
constexpr Departures elephant{.rests_on_frame_1 = true,
                              .tablet_home_screen = 43,
                              .phone_return = 61,
                              .phone_pair_removal = 62,
                              .phone_home_screen = 97};
// Only the resting frame departs; the home roads keep the template's frames, unlike the
// elephant's.
constexpr Departures rests_on_1{.rests_on_frame_1 = true};
// Changes no frame of the main timeline; it only alters what the content check is told about end
// frame 240.
constexpr Departures koala{.parks_before_exit = true};

// clang-format off
constexpr StoryScene kScenes[] = {
  // scene                    clip     clip class               end  focus pair             by departures
  {"ELEFANTE",                "s1e",   "mc_elefante_se_337",    330, "ANIMALE_SC_elefante", N, elephant},
  {"01_KOALA",                "s1",    "mc_s1_koala_363",       240, "ANIMALE_SC1",         N, koala},
  {"01b_KOALA_2",             "s1b",   "mc_koala2_s1b_373",      85, "ANIMALE_SC1b",        N, none},
  {"06_RICCIO",               "s6",    "mc_riccio_s6_375",      170, "ANIMALE_SC06",        N, none},
  {"03_RINOCERONTE",          "s3",    "mc_rino_s03_388",       330, "ANIMALE_SC03",        N, none},
  {"03_RINOCERONTE_v2",       "s3b",   "mc_rinov2_s3b_404",     330, "ANIMALE_SC03b",       N, none},
  {"08_TUCANO",               "s8",    "mc_tucano_s8_415",      275, "ANIMALE_SC008",       N, none},
  {"14_FORMICA",              "s14",   "mc_formica_s14_437",    430, "ANIMALE_SC14",        N, none},
  {"14_FORMICA2",             "s142",  "mc_formica_s142_447",   430, "ANIMALE_SC142",       N, none},
  {"14_FORMICA3",             "s143",  "mc_formica_s143_456",   430, "ANIMALE_SC143",       N, none},
  {"07_CORVI",                "s71",   "mc_corvi_s71_468",       44, "ANIMALE_SC07",        N, rests_on_1},
  {"07_UCCELLINI",            "s73",   "mc_uccelli_s73_482",     50, "ANIMALE_SC072",       L, none},
  {"07_AQUILE",               "s72",   "mc_acquile_72_491",      50, "ANIMALE_SC073",       L, none},
  {"13_TALPA",                "s13",   "mc_talpa_s13_499",      435, "ANIMALE_SC13",        N, none},
  {"11_SERPENTE",             "s11_1", "mc_serpe_s11_1_513",    165, "ANIMALE_SC011",       L, none},
  {"11_SERPENTE_v2",          "s11_2", "mc_serpe_11_2_522",     165, "ANIMALE_SC0112",      L, none},
  {"11_SERPENTE_v3",          "s11_3", "mc_serpe_11_3_530",     165, "ANIMALE_SC0113",      L, none},
  {"12_PANDA",                "s12_1", "mc_panda_s12_1_539",    440, "ANIMALE_SC12",        L, none},
  {"12_PANDA_v2",             "s12_2", "mc_panda_s12_2_548",    320, "ANIMALE_SC122",       L, none},
  {"12_PANDA_v3",             "s12_3", "mc_panda_s12_3_550",    380, "ANIMALE_SC123",       L, none},
  {"02_KOALA bis",            "s1_3",  "mc_koala_bis_s1_3_552",  75, "ANIMALE_SC2bis",      L, none},
  {"04_CANGURO",              "s4",    "mc_canguro_s4_555",     120, "ANIMALE_SC4",         L, none},
  {"05_ALCE",                 "s5",    "mc_alce_s5_563",        240, "ANIMALE_SC5",         N, none},
  {"09_GIRAFFA",              "s9",    "mc_giraffa_s9_574",     190, "ANIMALE_SC9",         L, none},
  {"10_CIVETTE",              "s10",   "mc_civette_s10_598",    250, "ANIMALE_SC10",        L, none},
  {"TOPO",                    "s999",  "mc_topo_s999_607",      230, "ANIMALE_SC_topo",     L, none},
  {"finale_SCOIATTOLO",       "sf1",   "mc_finale_sf1_608",       1, "",                    N, none},
  {"finale_SCOIATTOLO_v2",    "sf2",   "mc_finale_sf2_645",       1, "",                    N, none},
  {"finale_SCOIATTOLO_v3",    "sf3",   "mc_finale_sf3_647",       1, "",                    N, none},
};
// clang-format on

}  // namespace

// The span views a constant array, so references and pointers to its rows stay valid for the whole
// program; the start-frame handlers rely on that.
std::span<const StoryScene> story_scenes() {
  return kScenes;
}

// Compares the whole name, case and spaces included: "02_KOALA bis" is found only with its space.
// Callers must test for nullptr, as leave_story_scene does before it removes a pair.
const StoryScene* story_scene_named(const std::string& scene) {
  for (const StoryScene& s : kScenes)
    if (scene == s.scene) return &s;
  return nullptr;
}

// No two rows share a clip class, so the first match is the only one; a class reused in a second
// row would always yield the earlier scene.
const StoryScene* story_scene_with_class(const std::string& clip_class) {
  for (const StoryScene& s : kScenes)
    if (clip_class == s.clip_class) return &s;
  return nullptr;
}

}  // namespace selvora
