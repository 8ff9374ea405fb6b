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

// The numbers that the routines hold, least to greatest, as the page says them.
std::string numbers_range() {
  return std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
         std::to_string(std::numeric_limits<std::int32_t>::max());
}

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

std::string error_json(std::string_view sentence, std::size_t from, std::size_t to) {
  std::string json = "{\"error\": ";
  append_string(json, sentence);
  json += ", \"from\": " + std::to_string(from) + ", \"to\": " + std::to_string(to) + "}";
  return json;
}

// The error for a data set of no items, or of more than the page shows.
std::string count_error(const std::vector<Item>& items, std::string_view text, const char* kind) {
  if (items.empty()) {
    return error_json(std::string("The list is empty: type at least one ") + kind + ".", 0,
                      text.size());
  }
  return error_json("The list has " + std::to_string(items.size()) + " " + kind +
                        "s; the page sorts at most " + std::to_string(MOST_ITEMS_WATCHED) + ".",
                    items[MOST_ITEMS_WATCHED].from, text.size());
}

std::string quoted(const Item& item) { return "\u201c" + std::string(item.text) + "\u201d"; }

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
    return count_error(items, text, "number");
  }
  for (const Item& item : items) {
    const std::string what = quoted(item) + " (number " + std::to_string(numbers.count + 1) + ")";
    std::int32_t& value = numbers.values[numbers.count++];
    const char* end = item.text.data() + item.text.size();
    // from_chars reads as many digits as it can, so an item such as 99999999999x, which is no
    // number at all, stops short of its end whether or not its digits fit.
    const auto [stop, error] = std::from_chars(item.text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) {
      return error_json(what +
                            " is not a whole number: use the digits 0 to 9, with a minus sign in "
                            "front of a negative number.",
                        item.from, item.from + item.text.size());
    }
    if (error == std::errc::result_out_of_range) {
      return error_json(what + " is outside the signed 32-bit range, " + numbers_range() + ".",
                        item.from, item.from + item.text.size());
    }
  }
  return {};
}

// Reads the names of `text`; returns an error's JSON, or nothing when all is well.
std::string read(std::string_view text, Names& names) {
  const std::vector<Item> items = items_of(text);
  if (items.empty() || items.size() > MOST_ITEMS_WATCHED) {
    return count_error(items, text, "name");
  }
  for (const Item& item : items) {
    if (item.text.size() >= NAME_SLOT_WIDTH) {
      return error_json(quoted(item) + " (name " + std::to_string(names.count + 1) + ") is " +
                            std::to_string(item.text.size()) + " bytes long; a slot of " +
                            std::to_string(NAME_SLOT_WIDTH) + " holds at most " +
                            std::to_string(NAME_SLOT_WIDTH - 1) +
                            " and the zero that ends the name.",
                        item.from, item.from + item.text.size());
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
  const std::string most = "up to " + std::to_string(MOST_ITEMS_WATCHED);
  std::string json = R"({"rules": {"numbers": )";
  append_string(json, most + " whole numbers from " + numbers_range());
  json += ", \"names\": ";
  append_string(json,
                most + " names of at most " + std::to_string(NAME_SLOT_WIDTH - 1) + " bytes each");
  json += "},\n\"numbers\": ";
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
