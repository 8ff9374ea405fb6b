// How the work grows: the C++'s counts for every length and order against a count made here, the
// bounds, the plots against their table, the seed, and that nothing is shown before the guess.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  fewestComparisons, growthOf, longest, mostComparisons, orders, seedOf,
} from '../../page/growth.js';
import { scaleOf, tickStep } from '../../page/plot.js';
import { sceneOf } from '../../page/scene.js';
import { bubbleSortOf, english, growthFor, program, recordedFor, seen, shuffled, source } from './runs.mjs';
import * as transitions from '../../page/session.js';
import { states as session } from './transitions.mjs';

// The work of the tests' bubble sort on a copy of the list.
function counted(start) {
  const work = { comparisons: 0, exchanges: 0, passes: 0 };
  for (const step of bubbleSortOf([...start], (a, b) => a > b)) {
    if (step.kind === 'passEnd') ++work.passes;
    else {
      ++work.comparisons;
      if (step.exchanged) ++work.exchanges;
    }
  }
  return work;
}

const oneTo = (length) => Array.from({ length }, (_, index) => index + 1);
const listsOf = {
  sorted: (length) => oneTo(length),
  reversed: (length) => oneTo(length).reverse(),
  shuffled: (length, seed) => shuffled(length, seed),
};

for (const seed of [1, 0, 4294967295]) {
  test(`with seed ${seed}, every length of every order is the list it should be, and its counts are a bubble sort's`, () => {
    const recorded = growthFor(seed);
    assert.equal(recorded.seed, seed);
    for (const order of orders) {
      assert.equal(recorded.orders[order].length, longest, `the ${order} lengths`);
      recorded.orders[order].forEach((run, index) => {
        const length = index + 1;
        assert.deepEqual(run.start, listsOf[order](length, seed), `the ${order} list of ${length}`);
        const { start, ...work } = run;
        assert.deepEqual(work, counted(start), `the work on ${length} numbers ${order}`);
      });
    }
  });
}

test('the sorted and reversed lists meet the bounds at every length, and no list passes them', () => {
  const { rows } = growthOf(growthFor(1));
  for (const row of rows) {
    assert.equal(row.sorted.comparisons, fewestComparisons(row.length), `${row.length} sorted`);
    assert.equal(row.reversed.comparisons, mostComparisons(row.length), `${row.length} reversed`);
    assert.equal(row.reversed.passes, row.length, `${row.length} reversed: a pass a number`);
    for (const order of orders) {
      const { comparisons } = row[order];
      assert.ok(comparisons >= fewestComparisons(row.length) && comparisons <= mostComparisons(row.length),
                `${row.length} ${order}: ${comparisons} comparisons, outside the bounds`);
    }
  }
});

function measuredWith(seed, guess = '') {
  const state = session.firstState({ recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' } });
  return session.growthMeasured(session.guessGrowth(state, guess), growthFor(seed));
}

const number = (text) => Number(text.replace(/,/g, ''));

test('each plot\'s points, read back through its scale, are the table\'s figures; its bounds are n - 1 and n(n - 1)', () => {
  const { figures } = sceneOf(measuredWith(1), english).growth;
  const column = (order, measure) => figures.table.map((row) =>
    number(row.cells[orders.indexOf(order) * 3 + ['comparisons', 'exchanges', 'passes'].indexOf(measure)]));
  assert.deepEqual(figures.table.map((row) => number(row.length)), Array.from({ length: longest }, (_, index) => index + 1));
  for (const plot of figures.plots) {
    const scale = scaleOf(plot.xTicks.at(-1).value, plot.yTicks.at(-1).value);
    for (const series of plot.series) {
      const lengths = series.points.map((point) => Math.round(scale.length(point.x)));
      const counts = series.points.map((point) => Math.round(scale.count(point.y)));
      assert.deepEqual(lengths, figures.table.map((row) => number(row.length)), `${plot.measure}, ${series.order}: the lengths`);
      assert.deepEqual(counts, column(series.order, plot.measure), `${plot.measure}, ${series.order}: the counts`);
    }
    const bounds = Object.fromEntries(plot.bounds.map((bound) => [bound.kind, bound.points.map((point) => Math.round(scale.count(point.y)))]));
    const expected = plot.measure === 'comparisons'
      ? { fewest: oneTo(longest).map((n) => n - 1), most: oneTo(longest).map((n) => n * (n - 1)) } : {};
    assert.deepEqual(bounds, expected, `${plot.measure}: the bounds`);
    assert.ok(plot.yTicks.at(-1).value >= Math.max(...plot.series.flatMap((series) => series.points.map((point) => scale.count(point.y)))),
              `${plot.measure}: a point above the last tick`);
  }
});

// The room the frame leaves for a plot, in the SVG's units: from x 50 to 306, and from y 196 at
// the count 0 up to 34 at the last tick.
test('every point, mark, bound and tick of each plot lies inside its frame, where the frame\'s figures put it', () => {
  const { figures } = sceneOf(measuredWith(1), english).growth;
  const inside = ({ x, y }) => x >= 50 && x <= 306 && y >= 34 && y <= 196;
  for (const plot of figures.plots) {
    assert.deepEqual(plot.frame, { width: 320, height: 240, left: 50, right: 14, top: 34, bottom: 44 });
    for (const series of plot.series) {
      const outside = [...series.points, ...series.marks].filter((point) => !inside(point));
      assert.deepEqual(outside, [], `${plot.measure}, ${series.order}: points outside the frame`);
      assert.deepEqual(series.marks, oneTo(10).map((tenth) => series.points[10 * tenth - 1]),
                       `${plot.measure}, ${series.order}: a mark at every tenth length, and none between`);
    }
    for (const bound of plot.bounds) {
      assert.deepEqual(bound.points.filter((point) => !inside(point)), [], `${plot.measure}, ${bound.kind}: points outside the frame`);
    }
    assert.deepEqual(plot.xTicks.map(({ value, at }) => ({ value, at })), [[20, 101.2], [40, 152.4], [60, 203.6], [80, 254.8], [100, 306]]
      .map(([value, at]) => ({ value, at })), `${plot.measure}: the lengths' ticks, none at 0`);
  }
  const [comparisons, exchanges] = ['comparisons', 'exchanges'].map((measure) => figures.plots.find((plot) => plot.measure === measure));
  const heights = [196, 163.6, 131.2, 98.8, 66.4, 34];
  const ticks = (plot) => plot.yTicks.map(({ value, at }) => ({ value, at }));
  assert.deepEqual(ticks(comparisons), heights.map((at, index) => ({ value: 2000 * index, at })), 'comparisons: the ticks');
  assert.deepEqual(ticks(exchanges), heights.map((at, index) => ({ value: 1000 * index, at })), 'exchanges: the ticks');
  const reversed = (plot) => plot.series.find((series) => series.order === 'reversed').points;
  // 9,900 of 10,000 comparisons and 4,950 of 5,000 exchanges, for 100 numbers; none for 1.
  assert.deepEqual([reversed(comparisons).at(-1), reversed(exchanges).at(-1)], [{ x: 306, y: 35.62 }, { x: 306, y: 35.62 }]);
  assert.deepEqual([reversed(comparisons)[0], reversed(exchanges)[0]], [{ x: 52.56, y: 196 }, { x: 52.56, y: 196 }]);
  assert.deepEqual(comparisons.bounds.find((bound) => bound.kind === 'most').points[9], { x: 75.6, y: 194.54 }, '90 comparisons for 10');
});

test('a changed seed changes the shuffled lists\' figures only', () => {
  const [one, two] = [1, 2].map((seed) => sceneOf(measuredWith(seed), english).growth.figures);
  const columns = (figures, order) => figures.table.map((row) => row.cells.slice(orders.indexOf(order) * 3, orders.indexOf(order) * 3 + 3));
  assert.deepEqual(columns(two, 'sorted'), columns(one, 'sorted'));
  assert.deepEqual(columns(two, 'reversed'), columns(one, 'reversed'));
  assert.notDeepEqual(columns(two, 'shuffled'), columns(one, 'shuffled'));
  const series = (figures, order) => figures.plots.map((plot) => plot.series.find((line) => line.order === order));
  assert.deepEqual(series(two, 'reversed'), series(one, 'reversed'));
  assert.notDeepEqual(series(two, 'shuffled'), series(one, 'shuffled'));
  assert.match(seen(two.notes[2]), /shuffled with seed 2 /);
});

test('before the figures are asked for, no figure of the run is in the scene; then the run\'s stands beside the guess', () => {
  const start = session.guessGrowth(session.firstState({ recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' } }), '50');
  const before = sceneOf(start, english).growth;
  assert.equal(before.figures, null);
  assert.match(seen(before.intro), new RegExp(`^The steps above sort at most ${start.rules.mostItems} items, .* from 1 to 100:`),
               'the intro names the most items that the C++ watches, and the longest list measured');
  assert.ok(!/\b90\b/.test(JSON.stringify(before)), 'the comparisons of ten reversed numbers, before the guess');
  assert.equal(seen(sceneOf(measuredWith(1, '50'), english).growth.figures.verdict),
               'You expected 50 comparisons; the sort made 90 comparisons on 10 numbers in reverse order: ' +
               '10 passes of 9 comparisons each.');
  assert.equal(seen(sceneOf(measuredWith(1, '1'), english).growth.figures.verdict).split(';')[0], 'You expected 1 comparison');
  assert.equal(seen(sceneOf(measuredWith(1), english).growth.figures.verdict),
               'The sort made 90 comparisons on 10 numbers in reverse order: 10 passes of 9 comparisons each.');
});

// The number of pairs out of order in a list: what each exchange of neighbours puts right.
function pairsOutOfOrder(list) {
  let count = 0;
  list.forEach((value, left) => { count += list.slice(left + 1).filter((right) => right < value).length; });
  return count;
}

for (const seed of [1, 2, 3, 12345]) {
  test(`with seed ${seed}, what the sentences say to notice holds for the run`, () => {
    const recorded = growthFor(seed);
    const { notes } = sceneOf(measuredWith(seed), english).growth.figures;
    const [half, whole] = [longest / 2, longest].map((length) => recorded.orders.reversed[length - 1].comparisons);
    assert.ok(whole / half > 3.5 && whole / half < 4.5, `doubling a reversed list makes ${whole / half} times the work`);
    assert.equal(seen(notes[0]), 'Doubling the length makes about four times the work: 50 numbers in reverse order ' +
                 'take 2,450 comparisons, 100 take 9,900 comparisons, 4 times as many.');
    const last = recorded.orders.shuffled[longest - 1];
    assert.equal(last.exchanges, pairsOutOfOrder(last.start), 'an exchange for each pair out of order');
    assert.ok(last.comparisons > recorded.orders.sorted[longest - 1].comparisons &&
              last.comparisons < recorded.orders.reversed[longest - 1].comparisons, 'between the two lines');
    assert.ok(last.comparisons > mostComparisons(longest) / 2, 'nearer the top');
    const figures = [last.comparisons, last.passes, last.exchanges].map((count) => english.number(count));
    for (const figure of figures) assert.ok(notes[2].includes(figure), `the note on the shuffled lists lacks ${figure}`);
  });
}

test('a seed is a whole number from 0 to 4294967295, as the C++ takes it', () => {
  const rows = [['0', 0], ['4294967295', 4294967295], [' 7 ', 7], ['4294967296', null], ['-1', null],
    ['1.5', null], ['+3', null], ['', null], ['1e3', null], ['0x10', null], ['\u0661', null]];
  for (const [text, seed] of rows) assert.equal(seedOf(text), seed, JSON.stringify(text));
});

test('a seed refused keeps the figures of the last good one, and says why', () => {
  const refused = session.seedSubmitted(session.typeSeed(measuredWith(2), '2.5'), () => assert.fail('a refused seed measured'));
  const drawn = sceneOf(refused, english);
  assert.equal(drawn.fields.seed.text, '2.5', 'the seed as typed');
  assert.equal(seen(drawn.fields.seed.error), 'The seed must be a whole number from 0 to 4294967295, without a sign or a point.');
  assert.match(seen(drawn.growth.figures.notes[2]), /seed 2 /);
  assert.equal(sceneOf(session.growthMeasured(refused, growthFor(3)), english).fields.seed.error, null);
});

test('the ticks step by 1, 2, 2.5 or 5 times a power of ten, at most five to the top', () => {
  const rows = [[1, 1], [5, 1], [6, 2], [100, 20], [4950, 1000], [9900, 2000], [12, 2.5], [1100, 250]];
  for (const [most, step] of rows) assert.equal(tickStep(most), step, `the step to ${most}`);
});

test('the README\'s figures for reversed numbers are the page\'s', () => {
  const readme = readFileSync(join(source, 'README.md'), 'utf8');
  const rows = readme.slice(readme.indexOf('| Reversed numbers |')).split('\n\n')[0].split('\n').slice(2)
    .map((row) => row.split('|').slice(1, -1).map((cell) => number(cell.trim())));
  const { rows: measured } = growthOf(growthFor(1));
  assert.ok(rows.length > 0, 'no table of reversed numbers in the README');
  for (const [length, comparisons, exchanges, passes] of rows) {
    assert.deepEqual([comparisons, exchanges, passes], measureOf(measured[length - 1].reversed), `${length} reversed numbers`);
  }
});

function measureOf({ comparisons, exchanges, passes }) {
  return [comparisons, exchanges, passes];
}

test('a guess that is not a count, as "4e" or "-5", is kept as typed, said to be wrong, and brings no figures', () => {
  const start = session.firstState({ recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' } });
  for (const guess of ['4e', '-5', '1.5']) {
    const typed = session.guessGrowth(start, guess);
    const field = sceneOf(typed, english).fields.guess;
    assert.deepEqual([field.text, seen(field.error ?? '')],
                     [guess, `\u201c${guess}\u201d is not a whole number: use the digits 0 to 9, or leave the field empty.`], `${guess} in the field`);
    const asked = transitions.growthAsked(typed, () => assert.fail(`${guess} measured`));
    assert.deepEqual([asked.state.growth.measured, asked.effects], [null, [{ effect: 'focus', on: 'guess' }]], `${guess} asked for`);
  }
  assert.equal(sceneOf(session.guessGrowth(start, ' 12 '), english).fields.guess.error, null, 'a count, spaces around it');
  assert.match(seen(sceneOf(measuredWith(1, ' 12 '), english).growth.figures.verdict), /^You expected 12 comparisons;/);
});

test('once the figures are shown, the guess stands as it was given', () => {
  const shown = session.growthMeasured(session.guessGrowth(session.firstState({
    recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' },
  }), '50'), growthFor(1));
  assert.equal(session.guessGrowth(shown, '90'), shown, 'a guess changed after the figures');
});
