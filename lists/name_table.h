#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>

#include "bubble_sort.h"

// Bytes in one name slot.
inline constexpr std::size_t NAME_SLOT_WIDTH = 10;

// One name in ten bytes: a shorter name ends at the slot's first zero byte, and a slot without a
// zero holds a name of all ten. A name table is an array of slots laid end to end.
using NameSlot = char[NAME_SLOT_WIDTH];

// Writes each name in names[0] to names[count - 1] and a space to `out`, then ends the line and
// flushes. A count of 0 or less writes an empty line.
void print_names(const NameSlot* names, std::int32_t count, std::ostream& out = std::cout);

// Sorts names[0] to names[count - 1] in place by bubble sort into ascending order of their bytes,
// compared unsigned, keeping equal names in order; a slot that moves has zeros behind its name. A
// count of 1 or less changes nothing.
void sort_names(NameSlot* names, std::int32_t count);

// The same sort, telling `watch` of every comparison and every pass.
void sort_names(NameSlot* names, std::int32_t count, SortWatch& watch);

// Where strncmp decides between two slots: the index of the first byte at which they differ or
// both end, or NAME_SLOT_WIDTH when they hold the same ten bytes.
std::size_t deciding_byte(const NameSlot& first, const NameSlot& second);
