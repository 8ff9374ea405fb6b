// Prints the C library's text for each error named on the command line, a line each: the error's
// name, a space and strerror's text, so that the report cases expect the target's own words. The
// names are the ones that `report_test.sh --error-names` gives.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string_view>

int main(int argc, char** argv) {
  struct Error {
    std::string_view name;
    int number;
  };
  static constexpr Error known[] = {
      {"ENOSPC", ENOSPC}, {"EBADF", EBADF}, {"EPIPE", EPIPE}, {"EFBIG", EFBIG}, {"EIO", EIO}};
  for (int at = 1; at < argc; ++at) {
    const std::string_view name = argv[at];
    const Error* error = std::find_if(std::begin(known), std::end(known),
                                      [name](const Error& e) { return e.name == name; });
    if (error == std::end(known)) {
      std::cerr << "error_texts: no error named " << name << " is known here; add it\n";
      return 1;
    }
    std::cout << name << ' ' << std::strerror(error->number) << '\n';
  }
}
