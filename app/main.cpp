#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "name_table.h"
#include "number_list.h"

namespace {

// A report that could not be written must not pass for a success with whoever runs the program,
// so the reason goes to standard error, as one write so that it cannot interleave with others.
int fail_with_write_error(int error_number) {
  std::string line = "bubble-demo: write error";
  if (error_number != 0) {
    line += ": ";
    line += std::strerror(error_number);
  }
  line += '\n';
  std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
  return EXIT_FAILURE;
}

}  // namespace

int main() {
  constexpr std::int32_t count = 5;
  std::int32_t numbers[count] = {7, 3, 9, 4, 2};
  NameSlot names[count] = {"joe", "mary", "frank", "martha", "bill"};

  // Once a write fails the stream turns bad and every later insertion is skipped without a
  // system call, so errno still holds the failed write's reason when the report is done.
  errno = 0;

  std::cout << "Before sort" << std::endl;
  print_numbers(numbers, count);
  sort_numbers(numbers, count);
  std::cout << "After sort" << std::endl;
  print_numbers(numbers, count);

  std::cout << "Now the names" << std::endl;
  print_names(names, count);
  sort_names(names, count);
  std::cout << "Now the names sorted" << std::endl;
  print_names(names, count);

  if (!std::cout) {
    return fail_with_write_error(errno);
  }
  return EXIT_SUCCESS;
}
