// Saves the stores of a data folder over and over until it is killed: each round writes the next
// generation into every store and reports "STORE GENERATION" on standard output once that
// store's save has returned. A run continues from the generation the first store holds.
//
//   selvora_store_saver DATA_DIR

#include <cstdio>
#include <string>

#include "runtime/event_sink.hpp"
#include "runtime/stores.hpp"
#include "tests/crash/saved_stores.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: selvora_store_saver DATA_DIR\n");
    return 2;
  }
  selvora::EventSink quiet;
  selvora::Stores stores(argv[1], quiet);
  long generation = long(stores.open(selvora::kSavedStores[0]).get("generation").value_or(0));
  for (;;) {
    ++generation;
    for (const char* name : selvora::kSavedStores) {
      selvora::write_generation(stores.open(name), generation);
      stores.open(name).save();
      std::printf("%s %ld\n", name, generation);
      std::fflush(stdout);
    }
  }
}
