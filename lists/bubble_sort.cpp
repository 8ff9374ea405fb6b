#include "bubble_sort.h"

// Defined here, out of line, so that SortWatch's table of virtual functions is made once, in
// this file, rather than in every file that uses the class.
SortWatch::~SortWatch() = default;
