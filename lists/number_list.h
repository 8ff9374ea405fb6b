#pragma once

#include <cstdint>
#include <iostream>

#include "bubble_sort.h"

// Writes values[0] to values[count - 1] to `out` on one line, each followed by a space, then
// ends the line and flushes. A count of 0 or less writes an empty line.
void print_numbers(const std::int32_t* values, std::int32_t count, std::ostream& out = std::cout);

// Sorts values[0] to values[count - 1] into ascending order in place by bubble sort; equal
// values keep their order. A count of 1 or less leaves the list untouched.
void sort_numbers(std::int32_t* values, std::int32_t count);

// The same sort, telling `watch` of every comparison and every pass.
void sort_numbers(std::int32_t* values, std::int32_t count, SortWatch& watch);
