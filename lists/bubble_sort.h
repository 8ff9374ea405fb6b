#pragma once

#include <cstdint>

// The one bubble sort behind both sorts. It makes passes over elements 0 to count - 1; a pass
// compares each element with its right-hand neighbour and exchanges the two when they are out of
// order. The sort ends after the first pass that exchanges nothing. Every pass walks the whole
// list, not just its unsettled front: the demonstration shows the textbook exchange sort, and
// the pass without an exchange is what ends it. It only knows positions:
// `out_of_order(left)` says whether elements left and left + 1 are out of order, and
// `exchange(left)` exchanges them. `watch` is told of every step (see SortWatch).
template <typename OutOfOrder, typename Exchange, typename Watch>
void bubble_sort(std::int32_t count, OutOfOrder out_of_order, Exchange exchange, Watch& watch) {
  std::int32_t exchanges = 0;
  do {
    exchanges = 0;
    for (std::int32_t left = 0; left + 1 < count; ++left) {
      const bool must_exchange = out_of_order(left);
      if (must_exchange) {
        exchange(left);
        ++exchanges;
      }
      watch.compared(left, must_exchange);
    }
    watch.pass_ended(exchanges);
  } while (exchanges > 0);
}

// What a bubble sort tells whoever watches it, for a learner to see it work.
class SortWatch {
 public:
  SortWatch() = default;
  SortWatch(const SortWatch&) = delete;
  SortWatch& operator=(const SortWatch&) = delete;
  SortWatch(SortWatch&&) = delete;
  SortWatch& operator=(SortWatch&&) = delete;
  virtual ~SortWatch();

  // Elements left and left + 1 were compared; when out_of_order, they have just been exchanged.
  virtual void compared(std::int32_t /*left*/, bool /*out_of_order*/) {}
  // A pass has ended, having made this many exchanges; none ends the sort.
  virtual void pass_ended(std::int32_t /*exchanges*/) {}
};

// The watch of a sort that nobody watches: final, so that the compiler calls its members, which
// do nothing, directly, and drops them.
class Unwatched final : public SortWatch {};
