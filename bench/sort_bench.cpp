// How the two sorts scale with the count on sorted, reversed and random input, with the fitted
// complexity.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "name_table.h"
#include "number_list.h"

namespace {

enum class Order { kSorted, kReversed, kRandom };

constexpr std::uint32_t kSeed = 42;

// The positions 0 to n - 1 in the given order; both sorts are measured on the same shapes.
std::vector<std::int32_t> ranks(Order order, std::int64_t n) {
  std::vector<std::int32_t> values(static_cast<std::size_t>(n));
  std::iota(values.begin(), values.end(), 0);
  if (order == Order::kReversed) {
    std::reverse(values.begin(), values.end());
  } else if (order == Order::kRandom) {
    std::mt19937 rng(kSeed);  // NOLINT(cert-msc32-c,cert-msc51-cpp): fixed to compare runs
    std::shuffle(values.begin(), values.end(), rng);
  }
  return values;
}

// Distinct names of equal length that order like their ranks, with a shared first letter so
// that every comparison reads past it.
void write_name(NameSlot& slot, std::int32_t rank) {
  std::string name = "n";
  for (int digit = 0; digit < 4; ++digit, rank /= 26) {
    name.insert(1, 1, static_cast<char>('a' + rank % 26));
  }
  name.copy(slot, NAME_SLOT_WIDTH - 1);
}

// Each iteration restores the unsorted input before sorting it; the copy is linear, so it
// cannot hide the quadratic growth, and on sorted input it costs about what the one pass does.
void BM_SortNumbers(benchmark::State& state, Order order) {
  const std::vector<std::int32_t> input = ranks(order, state.range(0));
  std::vector<std::int32_t> work(input.size());
  const auto count = static_cast<std::int32_t>(input.size());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    std::copy(input.begin(), input.end(), work.begin());
    sort_numbers(work.data(), count);
    benchmark::DoNotOptimize(work.data());
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}

void BM_SortNames(benchmark::State& state, Order order) {
  const std::vector<std::int32_t> order_of_names = ranks(order, state.range(0));
  const std::size_t size = order_of_names.size();
  const auto input = std::make_unique<NameSlot[]>(size);
  const auto work = std::make_unique<NameSlot[]>(size);
  for (std::size_t k = 0; k < size; ++k) {
    write_name(input[k], order_of_names[k]);
  }
  const auto count = static_cast<std::int32_t>(size);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    std::memcpy(work.get(), input.get(), size * sizeof(NameSlot));
    sort_names(work.get(), count);
    benchmark::DoNotOptimize(work.get());
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}

void counts(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)->Range(5, 4096)->Complexity();
}

BENCHMARK_CAPTURE(BM_SortNumbers, sorted, Order::kSorted)->Apply(counts);
BENCHMARK_CAPTURE(BM_SortNumbers, reversed, Order::kReversed)->Apply(counts);
BENCHMARK_CAPTURE(BM_SortNumbers, random, Order::kRandom)->Apply(counts);
BENCHMARK_CAPTURE(BM_SortNames, sorted, Order::kSorted)->Apply(counts);
BENCHMARK_CAPTURE(BM_SortNames, reversed, Order::kReversed)->Apply(counts);
BENCHMARK_CAPTURE(BM_SortNames, random, Order::kRandom)->Apply(counts);

}  // namespace
