#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most items of one data set that the page shows.
inline constexpr std::size_t MOST_ITEMS_WATCHED = 12;

// Sorts both data sets with the program's own routines and returns, as one JSON text for the page
// to draw, every step of each sort and the report that the program prints for the two:
//
//   {"rules": {"mostItems": 12, "least": -2147483648, "greatest": 2147483647, "nameBytes": 9},
//    "numbers": RUN, "names": RUN, "report": "Before sort\n..." or null}
//
// Each data set is text, its items apart by commas, spaces, tabs, carriage returns or new lines;
// the rules are what a data set may hold, for the page to say in its own words: at most
// "mostItems" items, numbers from "least" to "greatest", names of at most "nameBytes" bytes. A
// RUN is either
//   {"start": LIST, "steps": [STEP...]}
// or, where the text breaks a rule, an error: which rule it breaks first, what the page needs to
// say so, and the offending bytes of the text, from "from" to "to":
//   {"error": "empty", ...}                    no item
//   {"error": "tooMany", "count": N, ...}       more than "mostItems"
//   {"error": "notWhole", ITEM, ...}            a number that is not written as one
//   {"error": "outOfRange", ITEM, ...}          a number past the signed 32-bit range
//   {"error": "tooLong", ITEM, "bytes": N, ...} a name past "nameBytes"
// where ITEM is "item": its place in the list, from 1, and "text": the item. A STEP is a
// comparison of the neighbours at `left` and
// `left` + 1, or the end of a pass:
//   {"pass": P, "left": I, "exchanged": BOOL, "byte": B, "list": LIST, COUNTS}
//   {"pass": P, "passExchanges": N, "list": LIST, COUNTS}
// where "byte" (names only) is where strncmp decided, LIST the data after the step (numbers,
// or names as arrays of their ten bytes), and COUNTS the running "comparisons", "exchanges" and
// "passes" with "settledFrom", the first index of the end of the list known to be in place.
// The report is null unless both data sets are good. The JSON is UTF-8 whatever the text: bytes
// that are not UTF-8 stand in its strings as U+FFFD, as a browser decodes them.
std::string watch_as_json(std::string_view numbers, std::string_view names);
