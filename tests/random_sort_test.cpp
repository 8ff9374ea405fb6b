// Both sorts must agree with std::stable_sort under the same order on many generated inputs,
// including the values and names where a hand-written comparison usually goes wrong.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "name_table.h"
#include "number_list.h"

namespace {

constexpr std::uint32_t kSeed = 20261215;
constexpr int kTrials = 2000;
constexpr std::int32_t kMaxCount = 40;

using Slot = std::array<char, NAME_SLOT_WIDTH>;

std::int32_t random_count(std::mt19937& rng) {
  return std::uniform_int_distribution<std::int32_t>(0, kMaxCount)(rng);
}

// Mixes a narrow range, which forces duplicates, with the full range and its extremes.
std::int32_t random_number(std::mt19937& rng) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
      return std::uniform_int_distribution<std::int32_t>(-3, 3)(rng);
    case 1:
      return std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? kMin : kMax;
    default:
      return std::uniform_int_distribution<std::int32_t>(kMin, kMax)(rng);
  }
}

// A small alphabet makes shared prefixes and equal names common; it holds both cases and a byte
// above 127, and lengths run from empty to all ten characters, a slot without a terminator.
Slot random_name(std::mt19937& rng) {
  static constexpr std::array<char, 6> kAlphabet = {'a', 'b', 'A', 'Z', '~', '\xe9'};
  Slot slot{};
  const auto length = std::uniform_int_distribution<std::size_t>(0, NAME_SLOT_WIDTH)(rng);
  for (std::size_t i = 0; i < length; ++i) {
    slot.at(i) =
        kAlphabet.at(std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() - 1)(rng));
  }
  return slot;
}

// Each name up to its terminator or the slot's end, whichever comes first.
std::string describe(const std::vector<Slot>& table) {
  std::string text;
  for (const Slot& slot : table) {
    const std::string whole(slot.begin(), slot.end());
    text += '"' + whole.substr(0, whole.find('\0')) + "\" ";
  }
  return text;
}

TEST(RandomSort, NumbersMatchStableSort) {
  std::mt19937 rng(kSeed);  // NOLINT(cert-msc32-c,cert-msc51-cpp): fixed to reproduce
  for (int trial = 0; trial < kTrials; ++trial) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(random_count(rng)));
    std::generate(values.begin(), values.end(), [&rng] { return random_number(rng); });
    std::vector<std::int32_t> expected = values;
    std::stable_sort(expected.begin(), expected.end());

    sort_numbers(values.data(), static_cast<std::int32_t>(values.size()));
    ASSERT_EQ(values, expected) << "seed " << kSeed << ", trial " << trial;
  }
}

TEST(RandomSort, NamesMatchStableSort) {
  std::mt19937 rng(kSeed);  // NOLINT(cert-msc32-c,cert-msc51-cpp): fixed to reproduce
  for (int trial = 0; trial < kTrials; ++trial) {
    std::vector<Slot> table(static_cast<std::size_t>(random_count(rng)));
    std::generate(table.begin(), table.end(), [&rng] { return random_name(rng); });
    std::vector<Slot> expected = table;
    std::stable_sort(expected.begin(), expected.end(), [](const Slot& a, const Slot& b) {
      return std::strncmp(a.data(), b.data(), NAME_SLOT_WIDTH) < 0;
    });

    const auto slots = std::make_unique<NameSlot[]>(table.size());
    for (std::size_t k = 0; k < table.size(); ++k) {
      std::memcpy(slots[k], table[k].data(), NAME_SLOT_WIDTH);
    }
    sort_names(slots.get(), static_cast<std::int32_t>(table.size()));
    for (std::size_t k = 0; k < table.size(); ++k) {
      std::memcpy(table[k].data(), slots[k], NAME_SLOT_WIDTH);
    }

    ASSERT_EQ(table, expected) << "seed " << kSeed << ", trial " << trial << ": got "
                               << describe(table) << "expected " << describe(expected);
  }
}

}  // namespace
