#include "number_list.h"

#include <utility>

void print_numbers(const std::int32_t* values, std::int32_t count, std::ostream& out) {
  for (std::int32_t i = 0; i < count; ++i) {
    out << values[i] << ' ';
  }
  out << std::endl;
}

void sort_numbers(std::int32_t* values, std::int32_t count) {
  // Every pass walks the whole list, not just its unsettled front: the demonstration shows the
  // textbook exchange sort, and the pass without an exchange is what ends it.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::int32_t i = 0; i + 1 < count; ++i) {
      if (values[i] > values[i + 1]) {
        std::swap(values[i], values[i + 1]);
        exchanged = true;
      }
    }
  }
}
