#include "growth.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::int32_t> one_to(std::int32_t count) {
  std::vector<std::int32_t> list(static_cast<std::size_t>(count));
  std::iota(list.begin(), list.end(), 1);
  return list;
}

// The bounds of a sort that walks the whole list at every pass: a sorted list takes one pass of
// n - 1 comparisons and no exchange; a reversed one n passes of n - 1, and an exchange for every
// pair.
TEST(GrowthWork, SortedAndReversedListsMeetTheBoundsAtEveryLength) {
  for (std::int32_t n = 1; n <= LONGEST_MEASURED; ++n) {
    const Work sorted = work_of_sorting(one_to(n));
    EXPECT_EQ(sorted.comparisons, n - 1) << n << " sorted numbers";
    EXPECT_EQ(sorted.exchanges, 0) << n << " sorted numbers";
    EXPECT_EQ(sorted.passes, 1) << n << " sorted numbers";
    std::vector<std::int32_t> reversed = one_to(n);
    std::reverse(reversed.begin(), reversed.end());
    const Work most = work_of_sorting(reversed);
    EXPECT_EQ(most.comparisons, n * (n - 1)) << n << " reversed numbers";
    EXPECT_EQ(most.exchanges, n * (n - 1) / 2) << n << " reversed numbers";
    EXPECT_EQ(most.passes, n) << n << " reversed numbers";
  }
}

// The shuffle's lists are fixed by the standard's mt19937 alone: the same on every C++ library
// (the libcxx build checks LLVM's), and in the page's tests, which shuffle again in JavaScript.
TEST(GrowthShuffle, GivesTheSameListsOnEveryLibrary) {
  EXPECT_EQ(shuffled_numbers(10, 1), (std::vector<std::int32_t>{1, 9, 3, 8, 7, 2, 4, 5, 10, 6}));
  EXPECT_EQ(shuffled_numbers(5, 4294967295U), (std::vector<std::int32_t>{1, 5, 4, 3, 2}));
  EXPECT_EQ(shuffled_numbers(1, 7), (std::vector<std::int32_t>{1}));
}

TEST(GrowthShuffle, ShufflesEveryNumberFromOneToTheLengthOnce) {
  for (const std::uint32_t seed : {0U, 1U, 2U, 4294967295U}) {
    for (std::int32_t n = 1; n <= LONGEST_MEASURED; ++n) {
      std::vector<std::int32_t> list = shuffled_numbers(n, seed);
      std::sort(list.begin(), list.end());
      EXPECT_EQ(list, one_to(n)) << n << " numbers shuffled with seed " << seed;
    }
  }
  EXPECT_NE(shuffled_numbers(LONGEST_MEASURED, 1), shuffled_numbers(LONGEST_MEASURED, 2))
      << "two seeds, one shuffle";
}

// The runs of one order in the JSON: its text from its name to the bracket that closes it.
std::string runs_of(const std::string& json, const std::string& order) {
  const std::size_t from = json.find("\"" + order + "\": [");
  const std::size_t to = json.find("}]", from);
  return from == std::string::npos || to == std::string::npos ? ""
                                                              : json.substr(from, to + 2 - from);
}

std::size_t runs_in(const std::string& runs) {
  std::size_t count = 0;
  for (std::size_t at = runs.find("{\"start\""); at != std::string::npos;
       at = runs.find("{\"start\"", at + 1)) {
    ++count;
  }
  return count;
}

TEST(GrowthJson, HoldsEveryLengthOfEachOrderWithItsListAndItsWork) {
  const std::string json = growth_as_json(1);
  EXPECT_EQ(json.rfind("{\"seed\": 1, \"orders\": {", 0), 0U) << json.substr(0, 80);
  for (const char* order : {"sorted", "reversed", "shuffled"}) {
    EXPECT_EQ(runs_in(runs_of(json, order)), static_cast<std::size_t>(LONGEST_MEASURED))
        << "the runs of the " << order << " lists";
  }
  EXPECT_EQ(runs_of(json, "reversed")
                .rfind("\"reversed\": [\n{\"start\": [1], \"comparisons\": 0, "
                       "\"exchanges\": 0, \"passes\": 1},\n{\"start\": [2, 1], "
                       "\"comparisons\": 2, \"exchanges\": 1, \"passes\": 2},",
                       0),
            0U)
      << runs_of(json, "reversed").substr(0, 160);
  EXPECT_NE(runs_of(json, "shuffled")
                .find("{\"start\": [1, 9, 3, 8, 7, 2, 4, 5, 10, 6], \"comparisons\": 45, "
                      "\"exchanges\": 18, \"passes\": 5}"),
            std::string::npos)
      << "the ten numbers shuffled with seed 1";
  EXPECT_EQ(json.substr(json.size() - 4), "}]}}") << "the end of the text";
}

}  // namespace
