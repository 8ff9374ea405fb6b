#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "name_table.h"
#include "number_list.h"

namespace {

// Whoever runs the program, a shell script or a person, must be able to tell a lost report from
// a good one: the exit status says so, and standard error says why. The line goes out in one
// write, so that it stays whole when other programs share standard error.
int fail_with_write_error(int error_number) {
  std::string line = "bubble-demo: write error";
  if (error_number != 0) {
    line += ": ";
#if defined(_MSC_VER)
#pragma warning(push)
// MSVC's C runtime calls strerror deprecated in favour of strerror_s, which standard C++ lacks;
// the program is single-threaded, so the standard routine is safe here.
#pragma warning(disable : 4996)
#endif
    line += std::strerror(error_number);
#if defined(_MSC_VER)
#pragma warning(pop)
#endif
  }
  line += '\n';
  std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
  return EXIT_FAILURE;
}

// Some file systems (NFS, many FUSE ones) accept every write and report a lost one only when the
// descriptor is closed, so standard output is closed here and the result checked. std::cout writes
// through C's stdout, and both would otherwise be flushed once more at exit: detaching std::cout's
// buffer makes that flush a no-op, and fclose takes stdout off the list that exit flushes.
bool close_standard_output() {
  std::cout.rdbuf(nullptr);
  return std::fclose(stdout) == 0;
}

}  // namespace

int main() {
  constexpr std::int32_t count = 5;
  std::int32_t numbers[count] = {7, 3, 9, 4, 2};
  NameSlot names[count] = {"joe", "mary", "frank", "martha", "bill"};

  // A failed write leaves std::cout bad, and a bad stream skips every later insertion without a
  // system call, so errno still holds the reason for that first failure when the report is done.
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

  if (!std::cout || !close_standard_output()) {
    return fail_with_write_error(errno);
  }
  return EXIT_SUCCESS;
}
