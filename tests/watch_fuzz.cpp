// The page's reader and recorder, held to what watch.h promises for any text at all. An input is
// the numbers' text, a zero byte, and the names' text (up to a second zero byte, if any). For
// every input the answer must be JSON; each data set is a run exactly when its text keeps the
// reader's rules, and otherwise an error that names the rule broken first and marks the bytes
// that break it; replaying a run's steps from its start gives each list it records, with the
// deciding byte where strncmp decides and the settled end really in place, and ends where
// std::stable_sort ends. Every string that carries bytes of the text, the report and an error's
// quoted item, holds them as a browser decodes them. A broken promise aborts with what broke,
// which libFuzzer reports with the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser_utf8.h"
#include "name_table.h"
#include "watch.h"

namespace {

using nlohmann::json;

[[noreturn]] void broken(const std::string& promise, const json& where) {
  std::cerr << "watch_as_json broke a promise: " << promise << "\n  in "
            << where.dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 2000) << '\n';
  std::abort();
}

void require(bool kept, const std::string& promise, const json& where) {
  if (!kept) {
    broken(promise, where);
  }
}

// The items of a data set's text, apart by the separators that watch.h names.
std::vector<std::string_view> items_in(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(", \t\r\n", at);
    const std::size_t to = end == std::string_view::npos ? text.size() : end;
    if (to > at) {
      items.push_back(text.substr(at, to - at));
    }
    at = to + 1;
  }
  return items;
}

// A number's text as the reader must take it: an optional minus sign and decimal digits, within
// the signed 32-bit range. Returns the rule that the text breaks, or nothing.
std::string read_number(std::string_view item, json& value) {
  const std::string_view digits = item.substr(!item.empty() && item[0] == '-' ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return "notWhole";
  }
  const std::string_view significant =
      digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  constexpr std::string_view out_of_range = "outOfRange";
  if (significant.size() > 10) {
    return std::string(out_of_range);
  }
  const long long magnitude = std::stoll(std::string(significant));
  const long long number = item[0] == '-' ? -magnitude : magnitude;
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return std::string(out_of_range);
  }
  value = number;
  return {};
}

// A name's text as a slot of bytes: at most one byte fewer than the slot, then zeros. Returns the
// rule that the text breaks, or nothing.
std::string read_name(std::string_view item, json& slot) {
  if (item.size() >= NAME_SLOT_WIDTH) {
    return "tooLong";
  }
  slot = json::array();
  for (std::size_t at = 0; at < NAME_SLOT_WIDTH; ++at) {
    slot.push_back(at < item.size() ? static_cast<unsigned char>(item[at]) : 0);
  }
  return {};
}

void to_slot(const json& bytes, NameSlot& slot) {
  for (std::size_t at = 0; at < NAME_SLOT_WIDTH; ++at) {
    slot[at] = static_cast<char>(bytes.at(at).get<unsigned char>());
  }
}

bool out_of_order(const json& first, const json& second, bool names) {
  if (!names) {
    return first.get<std::int64_t>() > second.get<std::int64_t>();
  }
  NameSlot a{};
  NameSlot b{};
  to_slot(first, a);
  to_slot(second, b);
  return std::strncmp(a, b, NAME_SLOT_WIDTH) > 0;
}

// What a data set's text must read as: its items, or, where it breaks a rule, the error that
// watch.h describes, whole: the rule that it breaks first, the item that breaks it, quoted as a
// browser decodes its bytes, and the bytes of the text that it marks.
struct Reading {
  std::vector<json> items;
  std::optional<json> error;
};

// The reading of a text that breaks a rule. The error is built in place: GCC 15 warns (an error
// under -Werror) that a json converts to std::optional<json> in two ways.
Reading error_reading(json error) {
  Reading reading;
  reading.error.emplace(std::move(error));
  return reading;
}

Reading read_all(std::string_view text, bool names) {
  const std::vector<std::string_view> items = items_in(text);
  if (items.empty()) {
    return error_reading({{"error", "empty"}, {"from", 0}, {"to", text.size()}});
  }
  if (items.size() > MOST_ITEMS_WATCHED) {
    const auto from = static_cast<std::size_t>(items[MOST_ITEMS_WATCHED].data() - text.data());
    return error_reading(
        {{"error", "tooMany"}, {"count", items.size()}, {"from", from}, {"to", text.size()}});
  }
  Reading reading;
  for (const std::string_view item : items) {
    json value;
    const std::string rule = names ? read_name(item, value) : read_number(item, value);
    if (!rule.empty()) {
      const auto from = static_cast<std::size_t>(item.data() - text.data());
      json error = {{"error", rule},
                    {"item", reading.items.size() + 1},
                    {"text", as_browsers_decode(item)},
                    {"from", from},
                    {"to", from + item.size()}};
      if (rule == "tooLong") {
        error["bytes"] = item.size();
      }
      return error_reading(std::move(error));
    }
    reading.items.push_back(value);
  }
  return reading;
}

bool breaks_a_rule(const Reading& reading) { return reading.error.has_value(); }

void check_error(const json& error, const Reading& reading) {
  require(error == *reading.error,
          "an error says the rule that the text breaks first, the item that breaks it as a "
          "browser decodes its bytes, and the bytes it marks: " +
              reading.error->dump(),
          error);
}

// Replays the run's steps from its start, as watch.h describes them.
void check_run(const json& run, const std::vector<json>& read, bool names) {
  json list = run.at("start");
  require(list == json(read), "the run starts from the data read", run);
  std::vector<json> sorted = read;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [names](const json& a, const json& b) { return out_of_order(b, a, names); });
  const auto count = static_cast<std::int64_t>(read.size());
  std::int64_t comparisons = 0;
  std::int64_t exchanges = 0;
  std::int64_t passes = 0;
  std::int64_t pass_exchanges = 0;
  std::int64_t left = 0;
  std::int64_t settled_from = count;
  bool ended = false;
  for (const json& step : run.at("steps")) {
    require(!ended, "no step follows the pass without an exchange", step);
    if (step.contains("passExchanges")) {
      require(left == std::max<std::int64_t>(count - 1, 0),
              "a pass ends once it has compared every pair", step);
      ++passes;
      require(step.at("pass") == passes, "a pass's end is numbered by its pass", step);
      require(step.at("passExchanges") == pass_exchanges, "a pass's end counts its exchanges",
              step);
      ended = pass_exchanges == 0;
      settled_from = ended ? 0 : std::max<std::int64_t>(count - passes, 0);
      pass_exchanges = 0;
      left = 0;
    } else {
      require(step.at("pass") == passes + 1, "a comparison is numbered by its pass", step);
      require(step.at("left") == left, "a pass compares the pairs in order", step);
      const auto at = static_cast<std::size_t>(left);
      const bool exchange = out_of_order(list.at(at), list.at(at + 1), names);
      require(step.at("exchanged") == exchange, "a pair is exchanged when out of order", step);
      if (names) {
        NameSlot a{};
        NameSlot b{};
        to_slot(list.at(at), a);
        to_slot(list.at(at + 1), b);
        const auto byte = step.at("byte").get<std::size_t>();
        require(byte <= NAME_SLOT_WIDTH && std::strncmp(a, b, byte) == 0 &&
                    (byte == NAME_SLOT_WIDTH || a[byte] != b[byte] || a[byte] == '\0'),
                "the deciding byte is where strncmp decides", step);
      } else {
        require(!step.contains("byte"), "numbers have no deciding byte", step);
      }
      if (exchange) {
        std::swap(list.at(at), list.at(at + 1));
        ++exchanges;
        ++pass_exchanges;
      }
      ++comparisons;
      ++left;
    }
    require(step.at("list") == list, "a step records the list as it then stands", step);
    require(step.at("comparisons") == comparisons && step.at("exchanges") == exchanges &&
                step.at("passes") == passes,
            "a step records the running counts", step);
    require(step.at("settledFrom") == settled_from, "a step records the settled end", step);
    for (auto at = static_cast<std::size_t>(settled_from); at < sorted.size(); ++at) {
      require(list.at(at) == sorted.at(at), "the settled end is in its place for good", step);
    }
  }
  require(ended, "the run ends with a pass without an exchange", run);
  require(list == json(sorted), "the run ends as std::stable_sort sorts", run);
}

std::string line_of(const std::vector<json>& items, bool names) {
  std::string line;
  for (const json& item : items) {
    if (names) {
      NameSlot slot{};
      to_slot(item, slot);
      line.append(std::begin(slot), std::find(std::begin(slot), std::end(slot), '\0'));
    } else {
      line += std::to_string(item.get<std::int64_t>());
    }
    line += ' ';
  }
  return line + '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\0'), input.size());
  const std::string_view numbers_text = input.substr(0, split);
  const std::string_view rest = input.substr(std::min(split + 1, input.size()));
  const std::string_view names_text = rest.substr(0, std::min(rest.find('\0'), rest.size()));

  const std::string answer = watch_as_json(numbers_text, names_text);
  json watched;
  try {
    watched = json::parse(answer);
  } catch (const json::exception& error) {
    broken(std::string("the answer is JSON: ") + error.what(), json(answer));
  }

  const Reading numbers = read_all(numbers_text, false);
  const Reading names = read_all(names_text, true);
  if (!breaks_a_rule(numbers)) {
    check_run(watched.at("numbers"), numbers.items, false);
  } else {
    check_error(watched.at("numbers"), numbers);
  }
  if (!breaks_a_rule(names)) {
    check_run(watched.at("names"), names.items, true);
  } else {
    check_error(watched.at("names"), names);
  }

  if (!breaks_a_rule(numbers) && !breaks_a_rule(names)) {
    const auto sorted = [](const json& run) { return run.at("steps").back().at("list"); };
    const std::vector<json> numbers_sorted = sorted(watched.at("numbers"));
    const std::vector<json> names_sorted = sorted(watched.at("names"));
    const std::string report = "Before sort\n" + line_of(numbers.items, false) + "After sort\n" +
                               line_of(numbers_sorted, false) + "Now the names\n" +
                               line_of(names.items, true) + "Now the names sorted\n" +
                               line_of(names_sorted, true);
    require(watched.at("report") == as_browsers_decode(report),
            "the report is the program's for the data, its bytes as a browser decodes them",
            watched.at("report"));
  } else {
    require(watched.at("report").is_null(), "bad data have no report", watched.at("report"));
  }
  return 0;
}
