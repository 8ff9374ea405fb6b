/*
 * Tests print_names and sort_names against tables of fixed-width name slots. Each case builds its
 * table on the heap through NameTable. Printing cases compare the stream's text with one expected
 * line. Sorting cases compare every slot in full, with the expected names zero-filled by padded,
 * so stale bytes behind a terminator or writes past the count show as differences. CaseName is
 * handed to gtest to name each case.
 */
#include "name_table.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

using namespace std::string_literals;

// Lays raw slot contents end to end on the heap, so that AddressSanitizer catches any read or
// write past the last slot. Each entry fills the start of its slot; the rest of the slot is zero.
class NameTable {
 public:
  // EXPECT_LE reports an entry longer than a slot, but copy still writes at most NAME_SLOT_WIDTH
  // characters and adds no terminator. An entry of exactly that length therefore leaves its slot
  // without a zero byte, which the unterminated cases rely on.
  explicit NameTable(const std::vector<std::string>& contents)
      : size_(contents.size()), slots_(std::make_unique<NameSlot[]>(size_)) {
    for (std::size_t k = 0; k < size_; ++k) {
      EXPECT_LE(contents[k].size(), NAME_SLOT_WIDTH)
          << "fixture entry " << k << " overflows its slot";
      contents[k].copy(slots_[k], NAME_SLOT_WIDTH);
    }
  }

  NameSlot* data() { return slots_.get(); }

  // Every slot in full, zeros included, so that stale bytes behind a terminator show.
  [[nodiscard]] std::vector<std::string> slots() const {
    std::vector<std::string> all;
    all.reserve(size_);
    for (std::size_t k = 0; k < size_; ++k) {
      // The pointer-and-length constructor keeps embedded zeros and does not stop at a terminator,
      // so each string holds NAME_SLOT_WIDTH bytes.
      all.emplace_back(slots_[k], NAME_SLOT_WIDTH);
    }
    return all;
  }

 private:
  // Declared before slots_ so that it is already set when the initializer list passes it to
  // make_unique; swapping the two fields would allocate with an unset size.
  std::size_t size_;
  std::unique_ptr<NameSlot[]> slots_;
};

// Zero-fills each expected name to the slot width so it compares equal to NameTable::slots; "amy",
// for example, gains NAME_SLOT_WIDTH minus three zeros.
std::vector<std::string> padded(const std::vector<std::string>& contents) {
  std::vector<std::string> all;
  all.reserve(contents.size());
  for (const std::string& entry : contents) {
    all.push_back(entry + std::string(NAME_SLOT_WIDTH - entry.size(), '\0'));
  }
  return all;
}

// Sorted, "martha" comes before "mary" because at the fourth byte 't' is below 'y'.
const std::vector<std::string> kReportTable = {"joe", "mary", "frank", "martha", "bill"};

struct PrintCase {
  const char* name;
  std::vector<std::string> slots;
  std::int32_t count;
  std::string expected;
};

class PrintNames : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintNames, WritesEachNameAndASpaceThenEndsTheLine) {
  const PrintCase& c = GetParam();
  NameTable table(c.slots);
  std::ostringstream out;
  print_names(table.data(), c.count, out);
  EXPECT_EQ(out.str(), c.expected) << "printing the first " << c.count << " names";
}

// UnterminatedSlotStaysInsideItself puts the slot with no terminator last, so a read past it would
// leave the heap block and AddressSanitizer would catch it. The s literals keep the bytes after an
// embedded zero.
INSTANTIATE_TEST_SUITE_P(
    Tables, PrintNames,
    testing::Values(PrintCase{"ReportTable", kReportTable, 5, "joe mary frank martha bill \n"},
                    PrintCase{"OneName", {"joe"}, 1, "joe \n"},
                    PrintCase{"CountZeroIsAnEmptyLine", {"joe"}, 0, "\n"},
                    PrintCase{"NegativeCountIsAnEmptyLine", {"joe"}, -1, "\n"},
                    PrintCase{"StopsAtTheCount", {"a", "b", "c"}, 2, "a b \n"},
                    PrintCase{"EmptyNameIsJustItsSpace", {"amy", "", "bo"}, 3, "amy  bo \n"},
                    PrintCase{"NineCharacterName", {"abcdefghi"}, 1, "abcdefghi \n"},
                    PrintCase{"StopsAtTheTerminator", {"ann\0xyz"s}, 1, "ann \n"},
                    PrintCase{"UnterminatedSlotStaysInsideItself",
                              {"zed", "abcdefghij"},
                              2,
                              "zed abcdefghij \n"}),
    CaseName());

struct SortCase {
  const char* name;
  std::vector<std::string> slots;
  std::int32_t count;
  std::vector<std::string> expected;  // every slot, zero-padded, so stale bytes show
};

class SortNames : public testing::TestWithParam<SortCase> {};

TEST_P(SortNames, SortsTheFirstCountSlotsInByteOrder) {
  const SortCase& c = GetParam();
  NameTable table(c.slots);
  sort_names(table.data(), c.count);
  EXPECT_EQ(table.slots(), padded(c.expected)) << "sorting the first " << c.count << " slots";
}

// Bytes compare as unsigned: 'A' (65) and 'Z' (90) come before 'a' (97), and '\xe9' (233) comes
// after 'z' (122). Equal names keep the stale bytes behind their terminators, while an exchanged
// name ends up with zeros behind it.
INSTANTIATE_TEST_SUITE_P(
    Tables, SortNames,
    testing::Values(
        SortCase{"ReportTable", kReportTable, 5, {"bill", "frank", "joe", "martha", "mary"}},
        SortCase{"AlreadyInOrder", {"amy", "bo", "cy"}, 3, {"amy", "bo", "cy"}},
        SortCase{"Reversed", {"e", "d", "c", "b", "a"}, 5, {"a", "b", "c", "d", "e"}},
        SortCase{"PrefixOrdersFirst", {"marty", "mar", "ma"}, 3, {"ma", "mar", "marty"}},
        SortCase{"UpperCaseBeforeLowerCase",
                 {"bob", "Zed", "amy", "Ann"},
                 4,
                 {"Ann", "Zed", "amy", "bob"}},
        SortCase{"EmptyNameFirst", {"bo", "", "a"}, 3, {"", "a", "bo"}},
        SortCase{"BytesCompareUnsigned", {"\xe9mile", "zoe"}, 2, {"zoe", "\xe9mile"}},
        SortCase{"NineCharacterNames", {"abcdefghz", "abcdefghi"}, 2, {"abcdefghi", "abcdefghz"}},
        // Slots that fill all ten characters compare and move whole, and never past their end.
        SortCase{"UnterminatedSlotsSortWhole",
                 {"abcdefghiz", "abcdefghia"},
                 2,
                 {"abcdefghia", "abcdefghiz"}},
        // Were the bytes behind the terminators compared, the two would trade places.
        SortCase{"EqualNamesKeepTheirOrder", {"ann\0Y"s, "ann\0X"s}, 2, {"ann\0Y"s, "ann\0X"s}},
        SortCase{"ExchangeLeavesZerosBehindTheName", {"zed\0XYZ"s, "amy\0Q"s}, 2, {"amy", "zed"}},
        SortCase{"CountOneChangesNothing", {"b", "a"}, 1, {"b", "a"}},
        SortCase{"CountZeroChangesNothing", {"b", "a"}, 0, {"b", "a"}},
        SortCase{"NegativeCountChangesNothing", {"b", "a"}, -1, {"b", "a"}},
        SortCase{"LeavesSlotsPastTheCount", {"c", "b", "a"}, 2, {"b", "c", "a"}}),
    CaseName());

}  // namespace
