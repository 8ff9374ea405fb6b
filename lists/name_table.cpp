#include "name_table.h"

#include <cstring>
#include <string_view>

#include "bubble_sort.h"

namespace {

// Bounded by the slot, so a slot that lacks its terminator still prints only its own characters.
std::string_view name_in(const NameSlot& slot) {
  const std::string_view whole(slot, NAME_SLOT_WIDTH);
  return whole.substr(0, whole.find('\0'));
}

// Copies a whole slot: the name up to its terminator, then zeros to the end of the slot, so no
// stale bytes survive behind the name.
void copy_slot(NameSlot& to, const NameSlot& from) { std::strncpy(to, from, NAME_SLOT_WIDTH); }

}  // namespace

void print_names(const NameSlot* names, std::int32_t count, std::ostream& out) {
  for (std::int32_t k = 0; k < count; ++k) {
    out << name_in(names[k]) << ' ';
  }
  out << std::endl;
}

namespace {

template <typename Watch>
void sort_watched(NameSlot* names, std::int32_t count, Watch& watch) {
  bubble_sort(
      count,
      [names](std::int32_t left) {
        return std::strncmp(names[left], names[left + 1], NAME_SLOT_WIDTH) > 0;
      },
      [names](std::int32_t left) {
        NameSlot held{};
        copy_slot(held, names[left]);
        copy_slot(names[left], names[left + 1]);
        copy_slot(names[left + 1], held);
      },
      watch);
}

}  // namespace

void sort_names(NameSlot* names, std::int32_t count) {
  Unwatched nobody;
  sort_watched(names, count, nobody);
}

void sort_names(NameSlot* names, std::int32_t count, SortWatch& watch) {
  sort_watched(names, count, watch);
}

std::size_t deciding_byte(const NameSlot& first, const NameSlot& second) {
  std::size_t at = 0;
  while (at < NAME_SLOT_WIDTH && first[at] == second[at] && first[at] != '\0') {
    ++at;
  }
  return at;
}
