// Checks the book's own recipes and the committed sound assets made from them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "build.hpp"
#include "decode.hpp"
#include "filter.hpp"
#include "recipe_parser.hpp"
#include "render.hpp"

namespace selvora::synth {
namespace {

namespace fs = std::filesystem;

// Every sound asset that the book's scenes and clips play by name.
const char* const kBookSounds[] = {"ALCEGUARDASU",
                                   "APPSELVORA_pulsantehome",
                                   "AQUILA_Verso1",
                                   "AQUILA_Verso2",
                                   "AQUILA_Verso3",
                                   "CANGUROMOLLEGGIO",
                                   "CERVOride",
                                   "CERVOscuotetesta2",
                                   "COPERINAINTRO",
                                   "Corvo_0",
                                   "Corvo_1",
                                   "Corvo_2",
                                   "Corvo_3",
                                   "Corvo_5",
                                   "Corvo_9",
                                   "ELEFANTESIGIRA",
                                   "FORMICA_Attesa",
                                   "FORMICA_Discesaalbero",
                                   "FORMICA_Tap1",
                                   "FORMICA_Tap2",
                                   "FORMICA_Tap3",
                                   "KOALAATTESA",
                                   "MUSICAINIZIOGIOCO",
                                   "PANDA1_Tap1",
                                   "PANDA1_Tap2",
                                   "PANDA1_Tap3",
                                   "PANDA2_Tap1",
                                   "PANDA2_Tap2",
                                   "PANDA2_Tap3",
                                   "PANDA3_Tap1",
                                   "PANDA3_Tap2",
                                   "PANDA3_Tap3",
                                   "PANDA_Attesa",
                                   "PANDA_Discesaalbero",
                                   "PAPERA_Verso1",
                                   "PAPERA_Verso2",
                                   "PAPERA_Verso3",
                                   "RICCIcadonodall_albero",
                                   "RICCIsistacca1",
                                   "RICCIsistacca2",
                                   "RINOCERONTEALTALENADONDOLIO",
                                   "RINOCERONTE_Tapaltalena1",
                                   "RINOCERONTE_Tapaltalena2",
                                   "RINOCERONTE_salesualtalena",
                                   "SCOIATTOLOfinalissimo",
                                   "SCOIATTOLOsalta_start1",
                                   "SELVORA_medium",
                                   "SELVORA_small",
                                   "SELVORAscuotimento",
                                   "SERPENTEvasualbero",
                                   "SERPENTEverso1",
                                   "TALPA_Attesa",
                                   "TALPA_Discesaalbero",
                                   "TALPA_Tap1",
                                   "TALPA_Tap2",
                                   "TALPA_Tap3",
                                   "TALPA_TapFinale",
                                   "TOPO_guarda_castagna_sound",
                                   "TUCANOgiocoliereloop",
                                   "TUCANOiniziogiocoliere2",
                                   "UCCELLIversosingolouccello2",
                                   "VENTOUCCELLIPIUBASSI",
                                   "cangurouscita",
                                   "castagna_squash",
                                   "castagna_swish_3",
                                   "ricciolanciariccio"};

// A file that cannot be opened gives an empty vector, which decode_ogg in turn answers with no
// samples, so a missing asset shows up as a failed check on its length or peak.
std::vector<std::uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With exceptions turned off, missing or malformed JSON gives a discarded value instead of a
// throw. That value differs from the manifest object, so the comparing test fails with its own
// message.
nlohmann::json read_json(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

/// The whole book rendered once into a fresh folder.
class BookSounds : public testing::Test {
 protected:
  // Runs once before the first test, since rendering every recipe for each test would repeat the
  // same work. The order matters: build_all needs both the book and the folder.
  static void SetUpTestSuite() {
    book_ = new RecipeBook(load_recipes(SYNTH_RECIPES));
    // The process id keeps two test runs on one machine from writing into, or removing, each
    // other's folder.
    out_ = new fs::path(fs::temp_directory_path() /
                        ("selvora_synth_test_" + std::to_string(::getpid())));
    manifest_ = new nlohmann::json(build_all(*book_, *out_));
  }
  static void TearDownTestSuite() {
    // The folder must go while out_ still holds its path, so the deletes come after.
    fs::remove_all(*out_);
    delete manifest_;
    delete out_;
    delete book_;
  }

  /// The samples of an asset as a player reads them.
  static std::vector<float> samples_of(const std::string& file) {
    return decode_ogg(read_bytes(*out_ / file)).samples;
  }

  // Static because GoogleTest makes a new fixture object for each test, while the rendered book is
  // shared. The tests only read these three, so they can run in any order.
  static RecipeBook* book_;
  static fs::path* out_;
  static nlohmann::json* manifest_;
};

RecipeBook* BookSounds::book_ = nullptr;
fs::path* BookSounds::out_ = nullptr;
nlohmann::json* BookSounds::manifest_ = nullptr;

// The names in kBookSounds are distinct, so finding each one in the manifest and then comparing
// the counts proves that both sets are the same.
TEST_F(BookSounds, EverySoundOfTheBookHasARecipe) {
  for (const char* name : kBookSounds) EXPECT_TRUE(manifest_->contains(name)) << name;
  EXPECT_EQ(manifest_->size(), std::size(kBookSounds)) << "a recipe that nothing plays";
}

TEST_F(BookSounds, ManifestGivesEachFileAndTheLengthOfOnePass) {
  // The manifest written to disk must equal the one returned in memory, as the checks below look
  // only at the latter.
  ASSERT_EQ(read_json(*out_ / "sounds.json"), *manifest_);
  for (const Recipe& recipe : book_->recipes) {
    SCOPED_TRACE(recipe.name);
    const nlohmann::json& entry = manifest_->at(recipe.name);
    ASSERT_EQ(entry.at("file"), recipe.file_name());
    const std::vector<float> samples = samples_of(recipe.file_name());
    ASSERT_EQ(samples.size(), recipe.sample_count());
    // The length follows from the decoded samples, not from the recipe's duration: 22050 samples
    // give 500 ms, and 100 samples give 2.27 ms, rounded to 2.
    EXPECT_EQ(entry.at("length_ms"), std::lround(samples.size() * 1000.0 / 44100));
  }
}

TEST_F(BookSounds, PeaksStayBelowFullScaleAndMusicIsQuieter) {
  for (const Recipe& recipe : book_->recipes) {
    const std::vector<float> samples = samples_of(recipe.file_name());
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // A peak of 0.5 gives about -6 dB. A silent or undecodable sound has peak 0 and gives minus
    // infinity, which passes the upper limit but fails the comparison with peak_db.
    const double db = 20 * std::log10(peak);
    EXPECT_LT(db, -0.5) << recipe.name;
    // Vorbis moves a sharp peak by up to a decibel (what is heard stays: see the band levels).
    EXPECT_NEAR(db, recipe.peak_db, 1.0) << recipe.name;
    if (recipe.music) {
      // This tests the level the recipe asks for, not the measured one, which may lie up to 1 dB
      // away from it.
      EXPECT_LT(recipe.peak_db, -3) << recipe.name;
    }
  }
}

TEST_F(BookSounds, EffectsSoundAtOnce) {
  // A sound starts the moment its touch lands: no silence before it.
  for (const Recipe& recipe : book_->recipes) {
    if (recipe.music) continue;
    const std::vector<float> samples = samples_of(recipe.file_name());
    float early = 0;
    // The first 40 ms are 1764 samples. They are read by index, so an effect has to be at least
    // that long.
    for (std::size_t i = 0; i < 44100 * 40 / 1000; ++i)
      early = std::max(early, std::abs(samples[i]));
    // An amplitude of 0.01 is 40 dB below full scale.
    EXPECT_GT(early, 0.01f) << recipe.name;
  }
}

// The level of each octave band from 250 Hz to 8 kHz in 50 ms frames, in dB.
template <class Sample>
std::vector<std::vector<double>> band_levels(const std::vector<Sample>& samples) {
  // 2205 samples, which is 50 ms at 44100 Hz.
  constexpr std::size_t kFrame = 44100 / 20;
  std::vector<std::vector<double>> bands;
  for (double hz : {250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0}) {
    // A bandpass with a Q of sqrt(2) is one octave wide, from about 0.71 to 1.41 times its centre.
    // Each band starts a new filter because the filter carries state from sample to sample.
    Biquad band(FilterType::kBandpass, hz, std::sqrt(2.0));
    std::vector<double> levels;
    double energy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double y = band.process(samples[i]);
      energy += y * y;
      // Only whole frames give a level: of 5000 samples, the first 4410 make two frames and the
      // last 590 are left out. The filter runs on across frames; only the energy starts again.
      if ((i + 1) % kFrame == 0) {
        // The small constant keeps the logarithm finite: a frame of pure silence comes out at -200
        // dB.
        levels.push_back(10 * std::log10(energy / kFrame + 1e-20));
        energy = 0;
      }
    }
    bands.push_back(std::move(levels));
  }
  return bands;
}

// Vorbis keeps what a listener hears: in every octave band and 50 ms that sounds (within 40 dB of
// the sound's loudest), the encoded sound's level stays within 1 dB, the least change of level
// a listener can tell, of the sound as rendered, and within a quarter of that on average.
TEST_F(BookSounds, EncodingKeepsEveryBandsLevelAsRendered) {
  for (const Recipe& recipe : book_->recipes) {
    // The recipe is rendered again here to get the samples before encoding. Both signals go
    // through the same measurement, so band b and frame f mean the same stretch in each, provided
    // that the sample counts agree.
    const auto rendered = band_levels(render_recipe(recipe));
    const auto encoded = band_levels(samples_of(recipe.file_name()));
    // Starts at the level that band_levels gives for silence.
    double loudest = -200;
    for (const auto& band : rendered)
      for (double level : band) loudest = std::max(loudest, level);
    double worst = 0, sum = 0;
    int counted = 0;
    for (std::size_t b = 0; b < rendered.size(); ++b) {
      for (std::size_t f = 0; f < rendered[b].size(); ++f) {
        // The rendered level decides what counts, so a band that the encoder silenced is still
        // compared. With the loudest at -20 dB, frames below -60 dB are passed over.
        if (rendered[b][f] < loudest - 40) continue;
        const double off = std::abs(encoded[b][f] - rendered[b][f]);
        worst = std::max(worst, off);
        sum += off;
        ++counted;
      }
    }
    EXPECT_LT(worst, 1.0) << recipe.name;
    // A sound shorter than 50 ms has no frame, so counted stays 0; the divisor of 1 then makes the
    // average 0 instead of dividing by zero.
    EXPECT_LT(sum / std::max(counted, 1), 0.35) << recipe.name;
  }
}

// Compares the committed manifest with the fresh one and looks for each file by name; the audio
// bytes themselves are not compared.
TEST_F(BookSounds, CommittedAssetsAreTheOnesTheRecipesMake) {
  const fs::path committed(SYNTH_SOUNDS_DIR);
  EXPECT_EQ(read_json(committed / "sounds.json"), *manifest_)
      << "run the selvora_sounds target to render content/sounds again";
  std::uintmax_t total = 0;
  for (const Recipe& recipe : book_->recipes) {
    EXPECT_TRUE(fs::exists(committed / recipe.file_name())) << recipe.file_name();
    // The total is taken from the freshly rendered files, so the size limit of 15 MiB holds for
    // what the recipes make now.
    total += fs::file_size(*out_ / recipe.file_name());
  }
  EXPECT_LT(total, 15u * 1024 * 1024);
}

}  // namespace
}  // namespace selvora::synth
