#include "watch.h"

#include <string>

#include <gtest/gtest.h>

#include "case_name.h"

namespace {

const char* const kNumbers = "7 3 9 4 2";
const char* const kNames = "joe mary frank martha bill";

struct InputCase {
  const char* name;
  const char* numbers;
  const char* names;
  std::string error;  // what the JSON says of the bad data set: its error, and where it is
};

class WatchInput : public testing::TestWithParam<InputCase> {};

TEST_P(WatchInput, SaysWhatIsWrongAndWhere) {
  const InputCase& c = GetParam();
  const std::string json = watch_as_json(c.numbers, c.names);
  EXPECT_NE(json.find(c.error), std::string::npos) << "no " << c.error << " in\n" << json;
  EXPECT_NE(json.find("\"report\": null"), std::string::npos) << "a report for bad data";
}

INSTANTIATE_TEST_SUITE_P(
    Page, WatchInput,
    testing::Values(
        InputCase{"NumberPast32Bits", "7 3 2147483648", kNames,
                  "\"error\": \"\u201c2147483648\u201d (number 3) is outside the signed 32-bit "
                  "range, -2147483648 to 2147483647.\", \"from\": 4, \"to\": 14}"},
        InputCase{"NumberBelow32Bits", "-2147483649", kNames, "\"from\": 0, \"to\": 11}"},
        InputCase{"StrayCharacters", "7, 3x, 9", kNames,
                  "\u201c3x\u201d (number 2) is not a whole number"},
        InputCase{"PlusSign", "+7", kNames, "\u201c+7\u201d (number 1) is not a whole number"},
        InputCase{"EmptyNumbers", " , ", kNames,
                  "\"error\": \"The list is empty: type at least one number.\", \"from\": 0, "
                  "\"to\": 3}"},
        InputCase{"TooManyNumbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14", kNames,
                  "\"error\": \"The list has 14 numbers; the page sorts at most 12.\", "
                  "\"from\": 27, \"to\": 32}"},
        InputCase{
            "TenByteName", kNumbers, "joe Maximilia1",
            "\"error\": \"\u201cMaximilia1\u201d (name 2) is 10 bytes long; a slot of 10 holds at "
            "most 9 and the zero that ends the name.\", \"from\": 4, \"to\": 14}"},
        InputCase{"NameOfWideLetters", kNumbers, "j\u00f6\u00f6\u00f6\u00f6\u00f6",
                  "is 11 bytes long"},
        InputCase{"EmptyNames", kNumbers, "", "type at least one name."},
        InputCase{"ThirteenNames", kNumbers, "a b c d e f g h i j k l m",
                  "\"error\": \"The list has 13 names; the page sorts at most 12.\", "
                  "\"from\": 24, \"to\": 25}"},
        InputCase{"QuoteAndBackslashInAnError", "7 \"3\\", kNames,
                  "\"error\": \"\u201c\\\"3\\\\\u201d (number 2) is not a whole number"}),
    CaseName());

TEST(WatchReport, IsTheProgramsReportForTheDataOnScreen) {
  const std::string json = watch_as_json("7, -3", "bo al");
  EXPECT_NE(json.find("\"report\": \"Before sort\\n7 -3 \\nAfter sort\\n-3 7 \\nNow the "
                      "names\\nbo al \\nNow the names sorted\\nal bo \\n\"}"),
            std::string::npos)
      << json;
}

TEST(WatchLimits, TwelveItemsOfEachAreSorted) {
  const std::string json = watch_as_json("12 11 10 9 8 7 6 5 4 3 2 1", "l k j i h g f e d c b a");
  EXPECT_EQ(json.find("\"error\""), std::string::npos) << json;
  EXPECT_NE(json.find("\\nAfter sort\\n1 2 3 4 5 6 7 8 9 10 11 12 \\n"), std::string::npos) << json;
}

TEST(WatchJson, BytesThatAreNotUtf8StandAsReplacementCharacters) {
  const std::string json = watch_as_json("1", "\xc3\xa9 a\xff b\xe2\x82");
  EXPECT_NE(json.find("\\nNow the names\\n\xc3\xa9 a\\ufffd b\\ufffd \\n"), std::string::npos)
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
