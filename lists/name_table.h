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

// Writes the names in names[0] to names[count - 1] to `out` on one line, each followed by a
// space, then ends the line and flushes; a count of 0 or less writes an empty line. A name ends
// at its slot's first zero, or at the slot's end if it has none.
void print_names(const NameSlot* names, std::int32_t count, std::ostream& out = std::cout);

// Sorts names[0] to names[count - 1] in place by bubble sort into ascending order of their bytes,
// read as unsigned; equal names keep their order. A count of 1 or less leaves the table untouched.
// Reads and writes only within the slots, so a slot without a zero sorts as its 10 characters.
void sort_names(NameSlot* names, std::int32_t count);
