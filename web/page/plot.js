// A plot of how the work grows, as plain data for paint.js to draw as SVG: every point, tick and
// bound in the SVG's own units, drawn to the scale that the ticks give. The frame leaves room on
// the left for the counts, below for the lengths and above for the labels.
import { fewestComparisons, mostComparisons, orders } from './growth.js';

export const frame = { width: 320, height: 240, left: 50, right: 14, top: 34, bottom: 44 };

// The step between two ticks: the least of 1, 2, 2.5 and 5 times a power of ten that reaches
// `most` in five steps or fewer.
export function tickStep(most) {
  for (let power = 1; ; power *= 10) {
    for (const factor of [1, 2, 2.5, 5]) {
      if (Math.ceil(most / (factor * power)) <= 5) return factor * power;
    }
  }
}

function ticksTo(most) {
  const step = tickStep(Math.max(1, most));
  const count = Math.ceil(Math.max(1, most) / step);
  return Array.from({ length: count + 1 }, (_, index) => index * step);
}

const rounded = (value) => Math.round(value * 100) / 100;

// The scale of a plot whose axes end at the last of their ticks: from a length and a count to a
// point, and back.
export function scaleOf(xTop, yTop) {
  const across = frame.width - frame.left - frame.right;
  const up = frame.height - frame.top - frame.bottom;
  return {
    x: (length) => rounded(frame.left + (length / xTop) * across),
    y: (count) => rounded(frame.height - frame.bottom - (count / yTop) * up),
    length: (x) => ((x - frame.left) / across) * xTop,
    count: (y) => ((frame.height - frame.bottom - y) / up) * yTop,
  };
}

// The plot of one measure (comparisons or exchanges) against the length, for every order, from
// the rows of growth.js; `bounded` adds the fewest and the most comparisons that the loop allows.
export function plotOf(rows, measure, bounded) {
  const xTicks = ticksTo(rows.length);
  const bounds = bounded ? [
    { kind: 'fewest', count: fewestComparisons },
    { kind: 'most', count: mostComparisons },
  ] : [];
  const highest = Math.max(...rows.flatMap((row) => [
    ...orders.map((order) => row[order][measure]), ...bounds.map((bound) => bound.count(row.length)),
  ]));
  const yTicks = ticksTo(highest);
  const scale = scaleOf(xTicks.at(-1), yTicks.at(-1));
  const at = (length, count) => ({ x: scale.x(length), y: scale.y(count) });
  return {
    measure,
    frame,
    // No length is 0: the lengths' ticks start at the first step, clear of the counts' 0.
    xTicks: xTicks.slice(1).map((value) => ({ value, at: scale.x(value) })),
    yTicks: yTicks.map((value) => ({ value, at: scale.y(value) })),
    series: orders.map((order) => ({
      order,
      points: rows.map((row) => at(row.length, row[order][measure])),
      // A mark every tenth length tells the orders apart without their colours.
      marks: rows.filter((row) => row.length % 10 === 0).map((row) => at(row.length, row[order][measure])),
    })),
    bounds: bounds.map(({ kind, count }) => ({
      kind,
      points: rows.map((row) => at(row.length, count(row.length))),
    })),
  };
}
