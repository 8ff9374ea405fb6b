#include "watch.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

const char* const kNumbers = "7 3 9 4 2";
const char* const kNames = "joe mary frank martha bill";

// The JSON of one data set in the answer, from the line that begins with its key to that line's
// end: a whole error, or the start of a run.
std::string data_set_in(const std::string& json, const std::string& key) {
  const std::string label = "\n\"" + key + "\": ";
  const std::size_t at = json.find(label);
  if (at == std::string::npos) {
    return "no " + key + " in " + json;
  }
  const std::size_t from = at + label.size();
  return json.substr(from, json.find(",\n", from) - from);
}

struct InputCase {
  const char* name;
  const char* numbers;
  const char* names;
  const char* bad;    // the data set that breaks a rule: "numbers" or "names"
  std::string error;  // the rule it breaks and what the page needs to say so, as the JSON writes it
  std::size_t from;   // the bytes of its text that the error marks
  std::size_t to;
};

class WatchInput : public testing::TestWithParam<InputCase> {};

TEST_P(WatchInput, SaysWhatIsWrongAndWhere) {
  const InputCase& c = GetParam();
  const std::string json = watch_as_json(c.numbers, c.names);
  EXPECT_EQ(data_set_in(json, c.bad), "{\"error\": " + c.error +
                                          ", \"from\": " + std::to_string(c.from) +
                                          ", \"to\": " + std::to_string(c.to) + "}")
      << "the " << c.bad << "' error, or the bytes it marks, is not as expected";
  EXPECT_NE(json.find("\n\"report\": null}"), std::string::npos) << "a report for bad data";
}

// An error of one item: its rule, its place from 1, and its text.
std::string item_error(const std::string& rule, int place, const std::string& text) {
  return "\"" + rule + R"(", "item": )" + std::to_string(place) + R"(, "text": ")" + text + "\"";
}

// Each kind of error, with the bytes it marks. An item that breaks a rule stands between others,
// so that a range of the whole text, or one that runs to the text's start or end, cannot pass for
// the item's own.
INSTANTIATE_TEST_SUITE_P(
    Page, WatchInput,
    testing::Values(
        InputCase{"NumberPast32Bits", "7 3 2147483648 1", kNames, "numbers",
                  item_error("outOfRange", 3, "2147483648"), 4, 14},
        InputCase{"NumberBelow32Bits", "1,-2147483649,2", kNames, "numbers",
                  item_error("outOfRange", 2, "-2147483649"), 2, 13},
        InputCase{"StrayCharacters", "7, 3x, 9", kNames, "numbers", item_error("notWhole", 2, "3x"),
                  3, 5},
        InputCase{"DigitsPast32BitsAndALetter", "1 99999999999x 2", kNames, "numbers",
                  item_error("notWhole", 2, "99999999999x"), 2, 14},
        InputCase{"PlusSign", "7 +3 9", kNames, "numbers", item_error("notWhole", 2, "+3"), 2, 4},
        InputCase{"EmptyNumbers", " , ", kNames, "numbers", "\"empty\"", 0, 3},
        InputCase{"TooManyNumbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14", kNames, "numbers",
                  "\"tooMany\", \"count\": 14", 27, 32},
        InputCase{"TenByteName", kNumbers, "joe Maximilia1 bill", "names",
                  item_error("tooLong", 2, "Maximilia1") + ", \"bytes\": 10", 4, 14},
        InputCase{"NameOfWideLetters", kNumbers, "al j\u00f6\u00f6\u00f6\u00f6\u00f6 bo", "names",
                  item_error("tooLong", 2, "j\u00f6\u00f6\u00f6\u00f6\u00f6") + ", \"bytes\": 11",
                  3, 14},
        InputCase{"EmptyNames", kNumbers, "", "names", "\"empty\"", 0, 0},
        InputCase{"TooManyNames", kNumbers, "a b c d e f g h i j k l m n", "names",
                  "\"tooMany\", \"count\": 14", 24, 27},
        InputCase{"QuoteAndBackslashInAnError", "7 \"3\\ 1", kNames, "numbers",
                  item_error("notWhole", 2, "\\\"3\\\\"), 2, 5}),
    CaseName());

TEST(WatchReport, IsTheProgramsReportForTheDataOnScreen) {
  const std::string json = watch_as_json("7, -3", "bo al");
  EXPECT_NE(json.find("\"report\": \"Before sort\\n7 -3 \\nAfter sort\\n-3 7 \\nNow the "
                      "names\\nbo al \\nNow the names sorted\\nal bo \\n\"}"),
            std::string::npos)
      << json;
}

// The rules that the page shows the learner are the ones that the reader keeps: each data set at
// the edge of every rule is sorted, and one item past an edge is an error (WatchInput).
TEST(WatchLimits, TheRulesShownAreTheRulesKept) {
  const std::string json = watch_as_json("2147483647 11 10 9 8 7 6 5 4 3 2 -2147483648",
                                         "valentina k j i h g f e d c b a");
  EXPECT_EQ(json.substr(0, json.find('\n')),
            "{\"rules\": {\"mostItems\": 12, \"least\": -2147483648, \"greatest\": 2147483647, "
            "\"nameBytes\": 9},")
      << "the rules that the page shows are not the ones the reader keeps";
  EXPECT_EQ(json.find("\"error\""), std::string::npos)
      << "data at the edge of a rule are taken for an error:\n"
      << json;
  EXPECT_NE(json.find("\\nAfter sort\\n-2147483648 2 3 4 5 6 7 8 9 10 11 2147483647 \\n"),
            std::string::npos)
      << "the numbers at the edges of their range are not sorted:\n"
      << json;
  EXPECT_NE(json.find("\\nNow the names sorted\\na b c d e f g h i j k valentina \\n"),
            std::string::npos)
      << "a name of nine bytes among twelve is not sorted:\n"
      << json;
}

TEST(WatchJson, BytesThatAreNotUtf8StandAsReplacementCharacters) {
  const std::string json = watch_as_json("1", "\xc3\xa9 a\xff b\xe2\x82");
  EXPECT_NE(json.find("\\nNow the names\\n\xc3\xa9 a\\ufffd b\\ufffd \\n"), std::string::npos)
      << "the names' bytes do not stand as a browser decodes them, a U+FFFD for each byte or "
         "cut-short sequence that is not UTF-8:\n"
      << json;
}

TEST(WatchSteps, EndWithThePassThatExchangesNothingAndEverythingSettled) {
  const std::string json = watch_as_json("2 1", "a");
  EXPECT_NE(json.find("{\"pass\": 1, \"left\": 0, \"exchanged\": true, \"list\": [1, 2], "
                      "\"comparisons\": 1, \"exchanges\": 1, \"passes\": 0, \"settledFrom\": 2}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"pass\": 2, \"passExchanges\": 0, \"list\": [1, 2], \"comparisons\": 2, "
                      "\"exchanges\": 1, \"passes\": 2, \"settledFrom\": 0}]}"),
            std::string::npos)
      << json;
}

}  // namespace
