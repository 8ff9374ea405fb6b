#include "watch.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "name_table.h"
#include "number_list.h"
#include "report.h"

namespace {

// One item of a data set's text, and where it starts in that text.
struct Item {
  std::string_view text;
  std::size_t from;
};

std::vector<Item> items_of(std::string_view text) {
  constexpr std::string_view separators = ", \t\r\n";
  std::vector<Item> items;
  std::size_t from = text.find_first_not_of(separators);
  while (from != std::string_view::npos) {
    const std::size_t to = std::min(text.find_first_of(separators, from), text.size());
    items.push_back({text.substr(from, to - from), from});
    from = text.find_first_not_of(separators, to);
  }
  return items;
}

// The bytes from text[at] that make one character of UTF-8, or, where they are not UTF-8, that
// stand for one U+FFFD: as many as could begin a sequence, as browsers decode such bytes.
struct Utf8 {
  std::size_t bytes;
  bool valid;
};

Utf8 utf8_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    low = lead == 0xe0 ? 0xa0 : 0x80;
    high = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return {1, false};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= text.size() || byte(k) < low || byte(k) > high) {
      return {k, false};
    }
    low = 0x80;
    high = 0xbf;
  }
  return {length, true};
}

// A JSON string of the text, which may hold any bytes.
void append_string(std::string& json, std::string_view text) {
  json += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    std::size_t taken = 1;
    if (static_cast<unsigned char>(c) >= 0x80) {
      const Utf8 character = utf8_at(text, at);
      json += character.valid ? text.substr(at, character.bytes) : std::string_view("\\ufffd");
      taken = character.bytes;
    } else if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr std::string_view hex = "0123456789abcdef";
      json += "\\u00";
      json += hex[static_cast<unsigned char>(c) >> 4U];
      json += hex[static_cast<unsigned char>(c) & 0xfU];
    } else {
      json += c;
    }
    at += taken;
  }
  json += '"';
}

// An error's JSON: the rule that the text breaks, what the page needs to say it (each a member
// written as `"key": value`), and the bytes of the text that break it.
std::string error_json(std::string_view rule, const std::string& said, std::size_t from,
                       std::size_t to) {
  std::string json = "{\"error\": ";
  append_string(json, rule);
  json += said + ", \"from\": " + std::to_string(from) + ", \"to\": " + std::to_string(to) + "}";
  return json;
}

// The error for a data set of no items, or of more than the page shows.
std::string count_error(const std::vector<Item>& items, std::string_view text) {
  if (items.empty()) {
    return error_json("empty", "", 0, text.size());
  }
  return error_json("tooMany", ", \"count\": " + std::to_string(items.size()),
                    items[MOST_ITEMS_WATCHED].from, text.size());
}

// The error for one item: its place in the list, from 1, and its text, as the page quotes it.
std::string item_error(std::string_view rule, const Item& item, std::int32_t place,
                       const std::string& more = "") {
  std::string said = ", \"item\": " + std::to_string(place) + ", \"text\": ";
  append_string(said, item.text);
  return error_json(rule, said + more, item.from, item.from + item.text.size());
}

void append_list(std::string& json, const std::int32_t* values, std::int32_t count) {
  json += '[';
  for (std::int32_t i = 0; i < count; ++i) {
    json += (i == 0 ? "" : ", ") + std::to_string(values[i]);
  }
  json += ']';
}

void append_list(std::string& json, const NameSlot* names, std::int32_t count) {
  json += '[';
  for (std::int32_t k = 0; k < count; ++k) {
    json += k == 0 ? "[" : ", [";
    for (std::size_t at = 0; at < NAME_SLOT_WIDTH; ++at) {
      json += (at == 0 ? "" : ", ") + std::to_string(static_cast<unsigned char>(names[k][at]));
    }
    json += ']';
  }
  json += ']';
}

// Where strncmp decided, for names; numbers are compared whole.
void append_decision(std::string& /*json*/, const std::int32_t* /*values*/, std::int32_t /*left*/) {
}

void append_decision(std::string& json, const NameSlot* names, std::int32_t left) {
  json += ", \"byte\": " + std::to_string(deciding_byte(names[left], names[left + 1]));
}

// Writes each step that a sort tells it as JSON, with the list as it stands after the step.
template <typename Element>
class Recorder final : public SortWatch {
 public:
  Recorder(const Element* list, std::int32_t count)
      : list_(list), count_(count), settled_from_(count) {
    json_ = "{\"start\": ";
    append_list(json_, list_, count_);
    json_ += ", \"steps\": [";
  }

  void compared(std::int32_t left, bool out_of_order) override {
    ++comparisons_;
    exchanges_ += out_of_order ? 1 : 0;
    begin_step(passes_ + 1);
    json_ += ", \"left\": " + std::to_string(left) + ", \"exchanged\": ";
    json_ += out_of_order ? "true" : "false";
    append_decision(json_, list_, left);
    end_step();
  }

  void pass_ended(std::int32_t exchanges) override {
    ++passes_;
    // Each pass carries the greatest element not yet in place to the end; a pass without an
    // exchange shows that every element is in place.
    settled_from_ = exchanges == 0 ? 0 : std::max(0, count_ - passes_);
    begin_step(passes_);
    json_ += ", \"passExchanges\": " + std::to_string(exchanges);
    end_step();
  }

  std::string finish() && { return std::move(json_) + "]}"; }

 private:
  void begin_step(std::int32_t pass) {
    json_ += steps_ == 0 ? "\n{" : ",\n{";
    json_ += "\"pass\": " + std::to_string(pass);
  }

  void end_step() {
    json_ += ", \"list\": ";
    append_list(json_, list_, count_);
    json_ += ", \"comparisons\": " + std::to_string(comparisons_) +
             ", \"exchanges\": " + std::to_string(exchanges_) +
             ", \"passes\": " + std::to_string(passes_) +
             ", \"settledFrom\": " + std::to_string(settled_from_) + "}";
    ++steps_;
  }

  const Element* list_;
  std::int32_t count_;
  std::string json_;
  std::int32_t comparisons_ = 0;
  std::int32_t exchanges_ = 0;
  std::int32_t passes_ = 0;
  std::int32_t settled_from_;
  std::int32_t steps_ = 0;
};

struct Numbers {
  std::int32_t values[MOST_ITEMS_WATCHED]{};
  std::int32_t count = 0;
};

struct Names {
  NameSlot slots[MOST_ITEMS_WATCHED]{};
  std::int32_t count = 0;
};

// Reads the numbers of `text`; returns an error's JSON, or nothing when all is well.
std::string read(std::string_view text, Numbers& numbers) {
  const std::vector<Item> items = items_of(text);
  if (items.empty() || items.size() > MOST_ITEMS_WATCHED) {
    return count_error(items, text);
  }
  for (const Item& item : items) {
    std::int32_t& value = numbers.values[numbers.count++];
    const char* end = item.text.data() + item.text.size();
    // from_chars reads as many digits as it can, so an item such as 99999999999x, which is no
    // number at all, stops short of its end whether or not its digits fit.
    const auto [stop, error] = std::from_chars(item.text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) {
      return item_error("notWhole", item, numbers.count);
    }
    if (error == std::errc::result_out_of_range) {
      return item_error("outOfRange", item, numbers.count);
    }
  }
  return {};
}

// Reads the names of `text`; returns an error's JSON, or nothing when all is well.
std::string read(std::string_view text, Names& names) {
  const std::vector<Item> items = items_of(text);
  if (items.empty() || items.size() > MOST_ITEMS_WATCHED) {
    return count_error(items, text);
  }
  for (const Item& item : items) {
    if (item.text.size() >= NAME_SLOT_WIDTH) {
      return item_error("tooLong", item, names.count + 1,
                        ", \"bytes\": " + std::to_string(item.text.size()));
    }
    item.text.copy(names.slots[names.count++], NAME_SLOT_WIDTH);
  }
  return {};
}

// Sorts a copy of the data set, watched, and returns every step as JSON.
std::string watched(Numbers numbers) {
  Recorder<std::int32_t> recorder(numbers.values, numbers.count);
  sort_numbers(numbers.values, numbers.count, recorder);
  return std::move(recorder).finish();
}

std::string watched(Names names) {
  Recorder<NameSlot> recorder(names.slots, names.count);
  sort_names(names.slots, names.count, recorder);
  return std::move(recorder).finish();
}

}  // namespace

std::string watch_as_json(std::string_view numbers_text, std::string_view names_text) {
  Numbers numbers;
  Names names;
  const std::string numbers_error = read(numbers_text, numbers);
  const std::string names_error = read(names_text, names);
  std::string json = R"({"rules": {"mostItems": )" + std::to_string(MOST_ITEMS_WATCHED) +
                     ", \"least\": " + std::to_string(std::numeric_limits<std::int32_t>::min()) +
                     ", \"greatest\": " + std::to_string(std::numeric_limits<std::int32_t>::max()) +
                     ", \"nameBytes\": " + std::to_string(NAME_SLOT_WIDTH - 1) +
                     "},\n\"numbers\": ";
  json += numbers_error.empty() ? watched(numbers) : numbers_error;
  json += ",\n\"names\": ";
  json += names_error.empty() ? watched(names) : names_error;
  json += ",\n\"report\": ";
  if (numbers_error.empty() && names_error.empty()) {
    std::ostringstream report;
    write_report(report, numbers.values, numbers.count, names.slots, names.count);
    append_string(json, report.str());
  } else {
    json += "null";
  }
  return json + "}";
}
