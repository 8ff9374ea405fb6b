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

// Writes the names of names[0] to names[count - 1] to `out` on one line, each followed by a
// space, then ends the line and flushes. Reads no further than each slot's own characters.
void print_names(const NameSlot* names, std::int32_t count, std::ostream& out = std::cout);

// Sorts names[0] to names[count - 1] into ascending byte order in place by bubble sort; equal
// names keep their order. Expects every slot to hold its terminating zero.
void sort_names(NameSlot* names, std::int32_t count);
