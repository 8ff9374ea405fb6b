#pragma once

#include <cstddef>

// The number of times the global operator new has been called in this program so far. Linking
// allocation_count.cpp replaces operator new to count; it is not thread-safe.
std::size_t allocation_count();
