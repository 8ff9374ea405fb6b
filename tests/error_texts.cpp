// Prints the C library's text for each error that the report cases provoke, a line each: the
// error's name, a space and strerror's text, so that the cases expect the target's own words.
#include <cerrno>
#include <cstring>
#include <iostream>

int main() {
  struct Error {
    const char* name;
    int number;
  };
  const Error errors[] = {
      {"ENOSPC", ENOSPC}, {"EBADF", EBADF}, {"EPIPE", EPIPE}, {"EFBIG", EFBIG}, {"EIO", EIO}};
  for (const Error& error : errors) {
    std::cout << error.name << ' ' << std::strerror(error.number) << '\n';
  }
}
