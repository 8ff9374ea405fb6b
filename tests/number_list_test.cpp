/*
 * Tests print_numbers and sort_numbers with table-driven cases over int32 values held in vectors.
 * Printing compares the stream's text with one expected line, in signed decimal down to the type's
 * extremes. Sorting works on a copy of each case's values and compares the whole vector, so a
 * write past the count shows. A count of zero or below is expected to print only a newline and to
 * change nothing.
 */
#include "number_list.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

// The extremes of int32; subtracting one from the other overflows, so they test ordering at the
// edges of the range.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct PrintCase {
  const char* name;
  std::vector<std::int32_t> values;
  std::int32_t count;
  std::string expected;
};

class PrintNumbers : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintNumbers, WritesEachValueAndASpaceThenEndsTheLine) {
  const PrintCase& c = GetParam();
  std::ostringstream out;
  print_numbers(c.values.data(), c.count, out);
  EXPECT_EQ(out.str(), c.expected) << "printing the first " << c.count << " values";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PrintNumbers,
    testing::Values(PrintCase{"FiveValues", {7, 3, 9, 4, 2}, 5, "7 3 9 4 2 \n"},
                    PrintCase{"OneValue", {7}, 1, "7 \n"},
                    PrintCase{"CountZeroIsAnEmptyLine", {7}, 0, "\n"},
                    PrintCase{"NegativeCountIsAnEmptyLine", {7}, -1, "\n"},
                    PrintCase{"StopsAtTheCount", {1, 2, 3}, 2, "1 2 \n"},
                    PrintCase{
                        "SignedDecimal", {kMin, -1, 0, kMax}, 4, "-2147483648 -1 0 2147483647 \n"}),
    CaseName());

struct SortCase {
  const char* name;
  std::vector<std::int32_t> values;
  std::int32_t count;
  std::vector<std::int32_t> expected;  // the whole storage, so writes past the count show
};

class SortNumbers : public testing::TestWithParam<SortCase> {};

TEST_P(SortNumbers, SortsTheFirstCountValuesAscending) {
  const SortCase& c = GetParam();
  // GetParam gives a const case, so the sort runs on a copy that the test can compare afterwards.
  std::vector<std::int32_t> values = c.values;
  sort_numbers(values.data(), c.count);
  EXPECT_EQ(values, c.expected) << "sorting the first " << c.count << " values";
}

// In LeavesValuesPastTheCount a count of 3 turns 4, 3, 2 into 2, 3, 4 and leaves the trailing 1
// where it was.
INSTANTIATE_TEST_SUITE_P(
    Lists, SortNumbers,
    testing::Values(SortCase{"ReportList", {7, 3, 9, 4, 2}, 5, {2, 3, 4, 7, 9}},
                    SortCase{"AlreadyAscending", {2, 3, 4, 7, 9}, 5, {2, 3, 4, 7, 9}},
                    SortCase{"Descending", {9, 7, 4, 3, 2}, 5, {2, 3, 4, 7, 9}},
                    SortCase{"Duplicates", {3, 1, 3, 1, 2}, 5, {1, 1, 2, 3, 3}},
                    SortCase{
                        "SignedOrder", {5, -1, kMax, 0, kMin, -7}, 6, {kMin, -7, -1, 0, 5, kMax}},
                    SortCase{"CountOneChangesNothing", {3, 1}, 1, {3, 1}},
                    SortCase{"CountZeroChangesNothing", {3, 1}, 0, {3, 1}},
                    SortCase{"NegativeCountChangesNothing", {3, 1}, -1, {3, 1}},
                    SortCase{"LeavesValuesPastTheCount", {4, 3, 2, 1}, 3, {2, 3, 4, 1}}),
    CaseName());

}  // namespace
