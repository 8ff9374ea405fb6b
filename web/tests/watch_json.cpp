#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <system_error>

#include "growth.h"
#include "watch.h"

// Writes the JSON that the page reads, for the page's rules to be tested in node on the C++'s own
// answers: the runs of the two data sets given, or how the work grows for a seed.
//
//   watch_json NUMBERS NAMES
//   watch_json --growth SEED
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--growth") == 0) {
    std::uint32_t seed = 0;
    const char* end = argv[2] + std::strlen(argv[2]);
    const auto [stop, error] = std::from_chars(argv[2], end, seed);
    if (error == std::errc() && stop == end) {
      std::cout << growth_as_json(seed) << '\n';
      return 0;
    }
  } else if (argc == 3) {
    std::cout << watch_as_json(argv[1], argv[2]) << '\n';
    return 0;
  }
  std::cerr << "usage: watch_json NUMBERS NAMES\n       watch_json --growth SEED\n";
  return 2;
}
