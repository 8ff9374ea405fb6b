/*
 * Holds the sorts to what they tell a SortWatch, and holds deciding_byte to strncmp. Recorder
 * turns each compared and pass_ended call into text. Each parameterised case then matches a whole
 * trace string, and checks that sorting with a watch leaves the same list as sorting without one.
 * The names test runs the same trace over name slots. The DecidingByte cases copy two names into
 * zeroed slots, check the byte found, and check that the bytes there order the pair as strncmp
 * does.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"
#include "name_table.h"
#include "number_list.h"

namespace {

// Writes down what a sort tells it: for each pass, the comparisons as the positions compared,
// each followed by `x` where that pair was exchanged, and then the pass's count of exchanges.
class Recorder : public SortWatch {
 public:
  // The position is the left one of the pair compared, and a pair that was out of order gets an
  // `x`, so one pass over five items can read `0x 1 2x 3x ` before its end.
  void compared(std::int32_t left, bool out_of_order) override {
    trace_ += std::to_string(left) + (out_of_order ? "x " : " ");
  }
  // Closes the pass's line; a pass without comparisons, as for an empty or one-item list, shows as
  // `| 0`.
  void pass_ended(std::int32_t exchanges) override {
    trace_ += "| " + std::to_string(exchanges) + "\n";
  }
  [[nodiscard]] const std::string& trace() const { return trace_; }

 private:
  std::string trace_;
};

struct WatchCase {
  const char* name;
  std::vector<std::int32_t> values;
  std::string trace;
};

class WatchNumbers : public testing::TestWithParam<WatchCase> {};

// The README's table for the program's list: five passes of 3, 2, 1, 1 and 0 exchanges.
TEST_P(WatchNumbers, ToldEveryComparisonAndEveryPassInOrder) {
  const WatchCase& c = GetParam();
  std::vector<std::int32_t> watched = c.values;
  std::vector<std::int32_t> unwatched = c.values;
  Recorder recorder;
  // In the first pass over {7, 3, 9, 4, 2}, 7 and 3 are exchanged, 7 and 9 are not, then 9 moves
  // past 4 and 2, leaving 3 7 4 2 9 and `0x 1 2x 3x | 3`; every pass compares all four pairs, and
  // the fifth, with no exchange, ends the trace.
  sort_numbers(watched.data(), static_cast<std::int32_t>(watched.size()), recorder);
  sort_numbers(unwatched.data(), static_cast<std::int32_t>(unwatched.size()));
  EXPECT_EQ(recorder.trace(), c.trace) << "what the sort told its watch";
  EXPECT_EQ(watched, unwatched) << "the watched sort sorts as the plain one does";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WatchNumbers,
    testing::Values(WatchCase{"ReportList",
                              {7, 3, 9, 4, 2},
                              "0x 1 2x 3x | 3\n0 1x 2x 3 | 2\n0 1x 2 3 | 1\n0x 1 2 3 | 1\n"
                              "0 1 2 3 | 0\n"},
                    WatchCase{"SortedTakesOnePass", {1, 2, 2, 3}, "0 1 2 | 0\n"},
                    WatchCase{"OneElementIsAPassWithoutComparisons", {5}, "| 0\n"},
                    WatchCase{"EmptyIsAPassWithoutComparisons", {}, "| 0\n"}),
    CaseName());

TEST(WatchNames, ToldThePassesOfTheReadmeTable) {
  NameSlot names[] = {"joe", "mary", "frank", "martha", "bill"};
  Recorder recorder;
  sort_names(names, 5, recorder);
  EXPECT_EQ(recorder.trace(),
            "0 1x 2x 3x | 3\n0x 1 2x 3 | 2\n0 1x 2 3 | 1\n0x 1 2 3 | 1\n0 1 2 3 | 0\n")
      << "what the sort told its watch";
}

struct DecidingCase {
  const char* name;
  std::string first;
  std::string second;
  std::size_t at;
};

class DecidingByte : public testing::TestWithParam<DecidingCase> {};

// The byte found decides as strncmp does: the slots agree before it, and compared there as
// unsigned bytes they order as strncmp orders them.
TEST_P(DecidingByte, IsWhereStrncmpDecides) {
  const DecidingCase& c = GetParam();
  NameSlot first{};
  // Value-initialised, so every byte past the copied name is zero; copy writes no terminator, and
  // a name as long as the slot leaves no zero byte at all, which is why strncmp is bounded by the
  // slot width.
  NameSlot second{};
  c.first.copy(first, NAME_SLOT_WIDTH);
  c.second.copy(second, NAME_SLOT_WIDTH);
  const std::size_t at = deciding_byte(first, second);
  EXPECT_EQ(at, c.at) << "deciding between \"" << c.first << "\" and \"" << c.second << '"';
  const int by_strncmp = std::strncmp(first, second, NAME_SLOT_WIDTH);
  // At the slot width the slots agree throughout, so 0; otherwise the unsigned difference there:
  // "mary" against "martha" at 3 gives 'y' - 't' = 5, and "ann" against "anna" gives 0 - 'a',
  // negative, as the shorter name sorts first.
  const int there = at == NAME_SLOT_WIDTH ? 0
                                          : static_cast<unsigned char>(first[at]) -
                                                static_cast<unsigned char>(second[at]);
  // Only the signs are compared, since strncmp promises a sign and no particular magnitude.
  EXPECT_EQ(by_strncmp > 0, there > 0) << "strncmp and the byte at " << at << " disagree";
  EXPECT_EQ(by_strncmp < 0, there < 0) << "strncmp and the byte at " << at << " disagree";
}

// Equal names decide at their shared zero byte, 4 for "bill", and the first byte of the high-bit
// name lies above 'z' only when read as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Names, DecidingByte,
    testing::Values(DecidingCase{"FirstLetter", "joe", "bill", 0},
                    DecidingCase{"AfterACommonStart", "mary", "martha", 3},
                    DecidingCase{"PrefixEndsFirst", "ann", "anna", 3},
                    DecidingCase{"EqualNamesAtTheirEnd", "bill", "bill", 4},
                    DecidingCase{"UpperBeforeLower", "Bob", "bob", 0},
                    DecidingCase{"HighBytesAreUnsigned", "\xc3\xa9", "z", 0},
                    DecidingCase{"FullSlotsThatDifferLast", "abcdefghij", "abcdefghiz", 9},
                    DecidingCase{"FullSlotsThatAgree", "abcdefghij", "abcdefghij", 10}),
    CaseName());

}  // namespace
