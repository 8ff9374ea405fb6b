// Decodes bytes as a browser does (browser_utf8.h), for the check that holds that decoder to node's
// TextDecoder: each line of standard input is a byte string in hexadecimal, and each line of
// standard output the text it decodes to, as UTF-8 in hexadecimal.
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "browser_utf8.h"

int main() {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string line;
  std::string bytes;
  while (std::getline(std::cin, line)) {
    bytes.clear();
    for (std::size_t at = 0; at + 1 < line.size(); at += 2) {
      bytes += static_cast<char>(digits.find(line[at]) * 16 + digits.find(line[at + 1]));
    }
    std::string shown;
    for (const char unit : as_browsers_decode(bytes)) {
      const auto value = static_cast<unsigned char>(unit);
      shown += digits[value / 16];
      shown += digits[value % 16];
    }
    std::cout << shown << '\n';
  }
}
