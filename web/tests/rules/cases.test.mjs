// The cases that the page offers: what each teaches holds for its run, and the README's table of
// them is theirs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { casesOfTexts, casesWith, casesWithChosen, whichOf, textsOf } from '../../page/cases.js';
import { nameOf, runOf } from '../../page/model.js';
import { recordedFor, cases, inEnglish, program, shipped, source } from './runs.mjs';

function runOfCase(id) {
  const chosen = cases.find((one) => one.id === id);
  const which = whichOf(chosen);
  const texts = textsOf(chosen, program);
  return runOf(which, recordedFor(texts.numbers, texts.names)[which]);
}

const passEnds = (run) => run.steps.filter((step) => step.kind === 'passEnd');
const comparisons = (run) => run.steps.filter((step) => step.kind === 'comparison');
const listAfter = (run, step) => run.states[step.number].list;
const listed = (run, state) => (run.which === 'names' ? state.list.map(nameOf) : state.list);

// What each case's lesson says, as a claim about its run, with the English words that the claim
// was written for: words changed in the catalogue fail here until their claim is checked again.
const lessons = {
  sorted: {
    said: 'Already in order: the first pass finds no neighbours out of order, so it is also the last.',
    holds: (run) => passEnds(run).length === 1 && passEnds(run)[0].passExchanges === 0,
  },
  reversed: {
    said: 'In reverse order: the first pass exchanges at every comparison, and each pass after it ' +
      'makes one exchange fewer, since one more number stands in its place at the end; a last pass ' +
      'finds nothing to exchange. No five numbers take more work.',
    holds: (run) => {
      const perPass = passEnds(run).map((end) => end.passExchanges);
      const first = comparisons(run).filter((step) => step.pass === 1);
      const { length } = run.states[0].list;
      return length === 5 && first.every((step) => step.exchanged) &&
             perPass.every((count, pass) => count === Math.max(0, perPass[0] - pass)) && perPass.at(-1) === 0 &&
             run.states.at(-1).exchanges === (length * (length - 1)) / 2 &&
             run.states.at(-1).comparisons === length * (length - 1);
    },
  },
  'smallest-last': {
    said: 'The smallest at the end moves only one place a pass to the front, so the sort takes as ' +
      'many passes as there are numbers.',
    holds: (run) => {
      const smallest = Math.min(...run.states[0].list);
      const places = [run.states[0], ...passEnds(run).map((end) => run.states[end.number])]
        .map((state) => state.list.indexOf(smallest));
      return places.every((place, pass) => pass === 0 || place === Math.max(0, places[pass - 1] - 1)) &&
             passEnds(run).length === run.states[0].list.length;
    },
  },
  'largest-first': {
    said: 'The largest at the front rises to the end in the very first pass; one more pass finds ' +
      'nothing to exchange.',
    holds: (run) => {
      const largest = Math.max(...run.states[0].list);
      return listAfter(run, passEnds(run)[0]).at(-1) === largest && passEnds(run).length === 2 &&
             passEnds(run)[1].passExchanges === 0;
    },
  },
  equal: {
    said: 'Equal numbers, marked a and b in the order they start in: equal neighbours are never ' +
      'exchanged, so a stays before b.',
    holds: (run) => {
      const end = run.tags.at(-1);
      return comparisons(run).every((step) => {
        const [left, right] = run.states[step.number - 1].list.slice(step.left, step.left + 2);
        return left !== right || !step.exchanged;
      }) && run.states.at(-1).list.every((value, index, list) =>
        index === 0 || value !== list[index - 1] || end[index - 1] < end[index]);
    },
  },
  'long-beginning': {
    said: 'The names agree in their first six bytes or more, so strncmp decides deep in the slot.',
    holds: (run) => comparisons(run).every((step) => step.byte >= 6),
  },
  capitals: {
    said: 'The same letters in other capitals: every capital\'s byte is below every small letter\'s, ' +
      'so BOB comes first and bob last.',
    holds: (run) => {
      const sorted = listed(run, run.states.at(-1));
      return sorted[0] === 'BOB' && sorted.at(-1) === 'bob';
    },
  },
  'nine-bytes': {
    said: 'A name of nine bytes fills its slot but for the last byte, the zero that ends it; ' +
      'valentin\'s zero comes before valentina\'s a.',
    holds: (run) => comparisons(run).some((step) => {
      const pair = listed(run, run.states[step.number - 1]).slice(step.left, step.left + 2);
      return pair.join(' ') === 'valentina valentin' && step.byte === 8 && step.exchanged;
    }),
  },
};

for (const { id } of cases.filter((one) => one.id !== 'program')) {
  test(`the lesson of the case ${id} holds for its run`, () => {
    const lesson = inEnglish(`case.${id}.lesson`);
    assert.ok(lessons[id], `no claim is checked for the lesson of ${id}: "${lesson}"`);
    assert.equal(lesson, lessons[id].said, `the lesson of ${id} says other words than those whose claim is checked here`);
    assert.ok(lessons[id].holds(runOfCase(id)), `the run does not do what the lesson says: "${lesson}"`);
  });
}

// The README's table of cases: each row's case, data and counts.
function readmeCases() {
  const readme = readFileSync(join(source, 'README.md'), 'utf8');
  const rows = readme.slice(readme.indexOf('| Case | Data |')).split('\n\n')[0].split('\n').slice(2);
  return rows.map((row) => {
    const [name, data, ...counts] = row.split('|').slice(1, -1).map((cell) => cell.trim());
    return { name, data, counts };
  });
}

test('the README\'s table of cases names each case the page offers, with its data and its counts', () => {
  const offered = cases.filter((one) => one.id !== 'program').map((one) => {
    const run = runOfCase(one.id);
    const { comparisons: made, exchanges, passes } = run.states.at(-1);
    return { name: inEnglish(`case.${one.id}`), data: one[whichOf(one)], counts: [made, exchanges, passes].map(String) };
  });
  assert.deepEqual(readmeCases(), offered);
});

// On the cases offered with the shipped data as the program's, which are no teaching case's.
test('typed data keep each data set\'s case while they are its data, and are the learner\'s own otherwise', () => {
  const offered = casesWith(shipped);
  const reversed = { numbers: 'reversed', names: 'program' };
  const rows = [
    [{ ...shipped, numbers: '5 4 3 2 1' }, reversed, reversed],
    [{ ...shipped, numbers: '5 4 3 2 0' }, reversed, { numbers: 'own', names: 'program' }],
    [{ numbers: '5 4 3 2 1', names: 'ann' }, reversed, { numbers: 'reversed', names: 'own' }],
    [{ ...shipped, names: 'ann' }, { numbers: 'program', names: 'program' }, { numbers: 'program', names: 'own' }],
    [{ ...shipped, numbers: '5 4 3 2 1' }, { numbers: 'own', names: 'program' }, reversed],
  ];
  for (const [texts, had, got] of rows) {
    assert.deepEqual(casesOfTexts(texts, had, offered), got, `${texts.numbers} / ${texts.names}`);
  }
  // A learner's program whose numbers are a case's: each keeps its own name for the same data.
  const texts = { ...shipped, numbers: '5 4 3 2 1' };
  for (const had of [reversed, { numbers: 'program', names: 'program' }]) {
    assert.deepEqual(casesOfTexts(texts, had, casesWith(texts)), had, `the program's numbers as the case ${had.numbers}'s`);
  }
  const capitals = offered.find((one) => one.id === 'capitals');
  assert.deepEqual(textsOf(capitals, shipped), { numbers: shipped.numbers, names: 'bob Bob BOB bOb boB' });
  assert.deepEqual(casesWithChosen(capitals, reversed), { numbers: 'reversed', names: 'capitals' });
  assert.deepEqual(casesWithChosen(offered[0], reversed), { numbers: 'program', names: 'program' });
});

test('a case teaches on the data set it sets, and the program\'s, which sets both, on neither', () => {
  const taught = casesWith(shipped).map((one) => [one.id, whichOf(one)]);
  assert.deepEqual(taught, casesWith(shipped).map((one) => [one.id, one.id === 'program' ? null : Object.keys(one).find((key) => key !== 'id')]));
});
