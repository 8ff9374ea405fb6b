// How the sort's work grows with the length of the list, as the C++ measured it (growth.h): the
// comparisons, exchanges and passes of every length from 1 to 100, in three orders, and the
// bounds that the sort's loop sets them. No page to draw on.
export const orders = ['sorted', 'reversed', 'shuffled'];
export const measures = ['comparisons', 'exchanges', 'passes'];

// The longest list measured: LONGEST_MEASURED of growth.h.
export const longest = 100;

// The list whose comparisons the learner guesses before the figures are shown.
export const guessedList = { length: 10, order: 'reversed' };

// The seeds that the C++ takes: a 32-bit unsigned integer, as std::mt19937 is seeded.
export const mostSeed = 4294967295;

// The measurements as rows, one a length from 1: each with the work of every order.
export function growthOf(recorded) {
  return {
    seed: recorded.seed,
    rows: recorded.orders.sorted.map((run, index) => ({
      length: index + 1,
      ...Object.fromEntries(orders.map((order) => {
        const { comparisons, exchanges, passes } = recorded.orders[order][index];
        return [order, { comparisons, exchanges, passes }];
      })),
    })),
  };
}

export function workAt(growth, order, length) {
  return growth.rows[length - 1][order];
}

// Every pass walks the whole list, so a list of n takes at least the one pass of n - 1
// comparisons that finds it sorted, and at most n such passes, when the smallest number starts
// last and moves one place a pass.
export function fewestComparisons(length) {
  return length - 1;
}

export function mostComparisons(length) {
  return length * (length - 1);
}

// The seed that the text holds, or null where it holds none that the C++ takes.
export function seedOf(text) {
  const trimmed = String(text).trim();
  if (!/^\d{1,10}$/.test(trimmed) || Number(trimmed) > mostSeed) return null;
  return Number(trimmed);
}
