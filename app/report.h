#pragma once

#include <cstdint>
#include <iostream>

#include "name_table.h"

// Writes the report of the two data sets to `out`, line by line: each data set under its heading
// as it is, then sorted in place and written again under the next heading.
void write_report(std::ostream& out, std::int32_t* numbers, std::int32_t number_count,
                  NameSlot* names, std::int32_t name_count);
