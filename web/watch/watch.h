#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most items of one data set that the page shows.
inline constexpr std::size_t MOST_ITEMS_WATCHED = 12;

// Sorts both data sets with the program's own routines and returns, as one JSON text for the page
// to draw, every step of each sort and the report that the program prints for the two:
//
//   {"rules": {"numbers": RULE, "names": RULE}, "numbers": RUN, "names": RUN,
//    "report": "Before sort\n..." or null}
//
// Each data set is text, its items apart by commas, spaces, tabs, carriage returns or new lines,
// and a RULE says in words what a data set may hold. A RUN is either
//   {"start": LIST, "steps": [STEP...]}
// or, where the text breaks the routines' rules (a signed 32-bit number; a name of at most nine
// bytes; one to MOST_ITEMS_WATCHED items), {"error": SENTENCE, "from": BYTE, "to": BYTE}, with
// the offending bytes of the text. A STEP is a comparison of the neighbours at `left` and
// `left` + 1, or the end of a pass:
//   {"pass": P, "left": I, "exchanged": BOOL, "byte": B, "list": LIST, COUNTS}
//   {"pass": P, "passExchanges": N, "list": LIST, COUNTS}
// where "byte" (names only) is where strncmp decided, LIST the data after the step (numbers,
// or names as arrays of their ten bytes), and COUNTS the running "comparisons", "exchanges" and
// "passes" with "settledFrom", the first index of the end of the list known to be in place.
// The report is null unless both data sets are good. The JSON is UTF-8 whatever the text: bytes
// that are not UTF-8 stand in its strings as U+FFFD, as a browser decodes them.
std::string watch_as_json(std::string_view numbers, std::string_view names);
