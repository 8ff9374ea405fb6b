/*
 * Measures how much work the watched number sort does on lists of growing length, as JSON for the
 * page. Counter, a SortWatch, totals comparisons, exchanges and passes, and work_of_sorting sorts
 * a copy of a list with it. growth_as_json builds sorted, reversed and seeded shuffled lists of
 * each length from 1 to LONGEST_MEASURED. It writes each start list with its counts, so one seed
 * always gives the same answer.
 */
#include "growth.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bubble_sort.h"
#include "number_list.h"

namespace {

// A watch that only counts, so that a hundred lengths cost no more than their comparisons.
class Counter final : public SortWatch {
 public:
  void compared(std::int32_t /*left*/, bool out_of_order) override {
    ++work_.comparisons;
    // The sort reports out_of_order for each pair it exchanges, so each such comparison counts as
    // one exchange.
    work_.exchanges += out_of_order ? 1 : 0;
  }
  // The final pass, the one without an exchange, is counted as well.
  void pass_ended(std::int32_t /*exchanges*/) override { ++work_.passes; }

  [[nodiscard]] Work counted() const { return work_; }

 private:
  Work work_;
};

std::vector<std::int32_t> ascending(std::int32_t count) {
  std::vector<std::int32_t> list(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    list[static_cast<std::size_t>(i)] = i + 1;
  }
  return list;
}

void append_run(std::string& json, const std::vector<std::int32_t>& list) {
  // The list is passed by value, so sorting it here leaves this list unchanged to be written as
  // the start.
  const Work work = work_of_sorting(list);
  json += "{\"start\": [";
  for (std::size_t i = 0; i < list.size(); ++i) {
    json += (i == 0 ? "" : ", ") + std::to_string(list[i]);
  }
  json += "], \"comparisons\": " + std::to_string(work.comparisons) +
          ", \"exchanges\": " + std::to_string(work.exchanges) +
          ", \"passes\": " + std::to_string(work.passes) + "}";
}

}  // namespace

Work work_of_sorting(std::vector<std::int32_t> list) {
  Counter counter;
  sort_numbers(list.data(), static_cast<std::int32_t>(list.size()), counter);
  return counter.counted();
}

std::vector<std::int32_t> shuffled_numbers(std::int32_t count, std::uint32_t seed) {
  std::vector<std::int32_t> list = ascending(count);
  std::mt19937 raw(seed);
  // Shuffles from the end: each position i swaps with one from 0 to i, so for three items i is 2
  // and then 1, and position 0 keeps what is left.
  for (std::size_t i = list.size(); i-- > 1;) {
    std::swap(list[i], list[raw() % (i + 1)]);
  }
  return list;
}

std::string growth_as_json(std::uint32_t seed) {
  struct Order {
    const char* name;
    std::vector<std::int32_t> (*list)(std::int32_t length, std::uint32_t seed);
  };
  const Order orders[] = {
      {"sorted", [](std::int32_t length, std::uint32_t /*seed*/) { return ascending(length); }},
      {"reversed",
       [](std::int32_t length, std::uint32_t /*seed*/) {
         std::vector<std::int32_t> list = ascending(length);
         return std::vector<std::int32_t>(list.rbegin(), list.rend());
       }},
      {"shuffled", shuffled_numbers},
  };
  std::string json = "{\"seed\": " + std::to_string(seed) + ", \"orders\": {";
  for (const Order& order : orders) {
    // Only the first order, at the array's start, goes without a leading separator.
    json += std::string(&order == orders ? "" : ",\n") + "\"" + order.name + "\": [";
    for (std::int32_t length = 1; length <= LONGEST_MEASURED; ++length) {
      json += length == 1 ? "\n" : ",\n";
      append_run(json, order.list(length, seed));
    }
    json += "]";
  }
  return json + "}}";
}
