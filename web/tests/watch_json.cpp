#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <system_error>

#include "growth.h"
#include "program_data.h"
#include "watch.h"

// Writes the JSON that the page reads, for the page's rules to be tested in node on the C++'s own
// answers: the runs of the two data sets given, how the work grows for a seed, or the program's
// own data sets, as the page starts from them.
//
//   watch_json NUMBERS NAMES
//   watch_json --growth SEED
//   watch_json --program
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
  } else if (argc == 2 && std::strcmp(argv[1], "--program") == 0) {
    // Each text stands in a JSON string as it is (program_data.cmake).
    std::cout << R"({"numbers": ")" << program_numbers << R"(", "names": ")" << program_names
              << "\"}\n";
    return 0;
  }
  std::cerr << "usage: watch_json NUMBERS NAMES\n       watch_json --growth SEED\n"
               "       watch_json --program\n";
  return 2;
}
