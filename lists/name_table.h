#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>

// Characters in one name slot: a name of at most 9 characters, its terminating zero, and zeros
// to the end of the slot.
inline constexpr std::size_t NAME_SLOT_WIDTH = 10;

// One fixed-width name. A name table is an array of slots laid end to end; initialising a slot
// from a name longer than 9 characters does not compile.
using NameSlot = char[NAME_SLOT_WIDTH];

// Writes each name in names[0] to names[count - 1] (up to its first zero, or its slot's end) and a
// space to `out`, then ends the line and flushes. A count of 0 or less writes an empty line.
void print_names(const NameSlot* names, std::int32_t count, std::ostream& out = std::cout);

// Sorts names[0] to names[count - 1] in place by bubble sort into ascending unsigned byte order,
// keeping equal names in order; a count of 1 or less changes nothing. Slots need no terminator.
void sort_names(NameSlot* names, std::int32_t count);
