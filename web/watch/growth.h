#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The longest list whose sort the page measures: long enough for the growth with the square of
// the length to show, short enough to measure every length at once in the learner's browser.
inline constexpr std::int32_t LONGEST_MEASURED = 100;

// What one sort did, counted as the page counts it while it watches.
struct Work {
  std::int32_t comparisons = 0;
  std::int32_t exchanges = 0;
  std::int32_t passes = 0;
};

// Sorts the list with the program's sort_numbers and counts its work, without recording a step.
Work work_of_sorting(std::vector<std::int32_t> list);

// The numbers 1 to count, shuffled: a Fisher-Yates shuffle from the back, which exchanges
// element i, for i from count - 1 down to 1, with element j = r % (i + 1), where r is the next
// raw output of std::mt19937 seeded with `seed`. Both the generator's raw output and its seeding
// are fixed by the C++ standard, unlike std::shuffle and the distributions, so every C++ library
// and the page's tests in JavaScript make the same lists.
std::vector<std::int32_t> shuffled_numbers(std::int32_t count, std::uint32_t seed);

// Sorts lists of every length from 1 to LONGEST_MEASURED in three orders and answers with their
// work as one JSON text for the page:
//
//   {"seed": SEED, "orders": {"sorted": [RUN...], "reversed": [RUN...], "shuffled": [RUN...]}}
//
// where the n-th RUN of an order, {"start": LIST, "comparisons": C, "exchanges": E,
// "passes": P}, is the sort of a list of n numbers: 1 to n, n down to 1, or shuffled_numbers(n,
// seed), as START holds it.
std::string growth_as_json(std::uint32_t seed);
