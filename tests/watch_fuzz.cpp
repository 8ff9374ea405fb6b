// The page's reader and recorder, held to what watch.h promises for any text at all. An input is
// the numbers' text, a zero byte, and the names' text (up to a second zero byte, if any). For
// every input the answer must be JSON; each data set is a run exactly when its text keeps the
// reader's rules, and an error whose bytes lie inside its text otherwise; replaying a run's steps
// from its start gives each list it records, with the deciding byte where strncmp decides and
// the settled end really in place, and ends where std::stable_sort ends. A broken promise aborts
// with what broke, which libFuzzer reports with the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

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
// the signed 32-bit range; or nothing.
bool read_number(std::string_view item, json& value) {
  const std::string_view digits = item.substr(!item.empty() && item[0] == '-' ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  const std::string_view significant =
      digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (significant.size() > 10) {
    return false;
  }
  const long long magnitude = std::stoll(std::string(significant));
  const long long number = item[0] == '-' ? -magnitude : magnitude;
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = number;
  return true;
}

// A name's text as a slot of bytes: at most one byte fewer than the slot, then zeros.
bool read_name(std::string_view item, json& slot) {
  if (item.size() >= NAME_SLOT_WIDTH) {
    return false;
  }
  slot = json::array();
  for (std::size_t at = 0; at < NAME_SLOT_WIDTH; ++at) {
    slot.push_back(at < item.size() ? static_cast<unsigned char>(item[at]) : 0);
  }
  return true;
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

// What the text should read as: the items, or nothing where the text breaks a rule.
bool read_all(std::string_view text, bool names, std::vector<json>& read) {
  const std::vector<std::string_view> items = items_in(text);
  if (items.empty() || items.size() > MOST_ITEMS_WATCHED) {
    return false;
  }
  for (const std::string_view item : items) {
    json value;
    if (!(names ? read_name(item, value) : read_number(item, value))) {
      return false;
    }
    read.push_back(value);
  }
  return true;
}

void check_error(const json& error, std::string_view text) {
  require(error.at("error").is_string() && !error.at("error").get<std::string>().empty(),
          "an error says what is wrong", error);
  const auto from = error.at("from").get<std::size_t>();
  const auto to = error.at("to").get<std::size_t>();
  require(from <= to && to <= text.size(), "an error's bytes lie inside the text", error);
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

  std::vector<json> numbers;
  std::vector<json> names;
  const bool numbers_good = read_all(numbers_text, false, numbers);
  const bool names_good = read_all(names_text, true, names);
  if (numbers_good) {
    check_run(watched.at("numbers"), numbers, false);
  } else {
    check_error(watched.at("numbers"), numbers_text);
  }
  if (names_good) {
    check_run(watched.at("names"), names, true);
  } else {
    check_error(watched.at("names"), names_text);
  }

  if (numbers_good && names_good) {
    const auto sorted = [](const json& run) { return run.at("steps").back().at("list"); };
    const std::vector<json> numbers_sorted = sorted(watched.at("numbers"));
    const std::vector<json> names_sorted = sorted(watched.at("names"));
    const std::string report = "Before sort\n" + line_of(numbers, false) + "After sort\n" +
                               line_of(numbers_sorted, false) + "Now the names\n" +
                               line_of(names, true) + "Now the names sorted\n" +
                               line_of(names_sorted, true);
    // Bytes that are not UTF-8 reach the page as U+FFFD, as a browser decodes them.
    const json expected =
        json::parse(json(report).dump(-1, ' ', false, json::error_handler_t::replace));
    require(watched.at("report") == expected, "the report is the program's for the data",
            watched.at("report"));
  } else {
    require(watched.at("report").is_null(), "bad data have no report", watched.at("report"));
  }
  return 0;
}
