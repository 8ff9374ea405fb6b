/*
 * Prints and sorts lists of 32-bit integers. Both sort overloads give bubble_sort a neighbour
 * comparison and a swap, and differ only in the watch they pass.
 */
#include "number_list.h"

#include <utility>

#include "bubble_sort.h"

void print_numbers(const std::int32_t* values, std::int32_t count, std::ostream& out) {
  for (std::int32_t i = 0; i < count; ++i) {
    out << values[i] << ' ';
  }
  out << std::endl;
}

namespace {

template <typename Watch>
void sort_watched(std::int32_t* values, std::int32_t count, Watch& watch) {
  // The comparison uses > rather than >=, so equal neighbours are never exchanged and the sort is
  // stable.
  bubble_sort(
      count, [values](std::int32_t left) { return values[left] > values[left + 1]; },
      [values](std::int32_t left) { std::swap(values[left], values[left + 1]); }, watch);
}

}  // namespace

void sort_numbers(std::int32_t* values, std::int32_t count) {
  Unwatched nobody;
  sort_watched(values, count, nobody);
}

void sort_numbers(std::int32_t* values, std::int32_t count, SortWatch& watch) {
  sort_watched(values, count, watch);
}
