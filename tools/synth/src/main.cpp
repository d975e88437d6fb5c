// selvora_synth RECIPES OUTDIR: renders every sound asset of the book from its recipe.
#include <exception>
#include <iostream>

#include "build.hpp"
#include "recipe_parser.hpp"

// Exits with 1 for a wrong argument count and 2 when loading, rendering or writing throws. A
// failure on a render thread is caught here too, because build_all rethrows it on this thread
// through the recipe's future.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: selvora_synth RECIPES OUTDIR\n"
                 "  renders every recipe of RECIPES (JSON) to OUTDIR/NAME.ogg\n"
                 "  and writes OUTDIR/sounds.json\n";
    return 1;
  }
  try {
    const auto book = selvora::synth::load_recipes(argv[1]);
    const auto manifest = selvora::synth::build_all(book, argv[2]);
    std::cout << "selvora_synth: " << manifest.size() << " sounds written to " << argv[2] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "selvora_synth: " << e.what() << "\n";
    return 2;
  }
}
