/*
 * Writes the numbers, sorts them, then writes them again, and does the same for the names, each
 * under its own heading.
 */
#include "report.h"

#include "number_list.h"

void write_report(std::ostream& out, std::int32_t* numbers, std::int32_t number_count,
                  NameSlot* names, std::int32_t name_count) {
  out << "Before sort" << std::endl;
  print_numbers(numbers, number_count, out);
  // The sort works on the caller's array, so the numbers stay sorted after the report returns.
  sort_numbers(numbers, number_count);
  out << "After sort" << std::endl;
  print_numbers(numbers, number_count, out);

  out << "Now the names" << std::endl;
  print_names(names, name_count, out);
  sort_names(names, name_count);
  out << "Now the names sorted" << std::endl;
  print_names(names, name_count, out);
}
