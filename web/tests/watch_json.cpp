#include <iostream>

#include "watch.h"

// Writes the JSON that the page reads for the two data sets given, for the page's rules to be
// tested in node on the C++'s own runs.
//
//   watch_json NUMBERS NAMES
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: watch_json NUMBERS NAMES\n";
    return 2;
  }
  std::cout << watch_as_json(argv[1], argv[2]) << '\n';
  return 0;
}
