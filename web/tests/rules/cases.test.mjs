// The cases that the page offers: what each teaches holds for its run, and the README's table of
// them is theirs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { casesOfTexts, casesWithChosen, dataSetOf, textsOf } from '../../page/cases.js';
import { nameOf, runOf } from '../../page/model.js';
import { recordedFor, cases, inEnglish, program, source } from './runs.mjs';

function runOfCase(id) {
  const chosen = cases.find((one) => one.id === id);
  const which = dataSetOf(chosen);
  const texts = textsOf(chosen, program);
  return runOf(which, recordedFor(texts.numbers, texts.names)[which]);
}

const passEnds = (run) => run.steps.filter((step) => step.kind === 'passEnd');
const comparisons = (run) => run.steps.filter((step) => step.kind === 'comparison');
const listAfter = (run, step) => run.states[step.number].list;
const listed = (run, state) => (run.which === 'names' ? state.list.map(nameOf) : state.list);

// What each case's lesson says, as a claim about its run.
const lessons = {
  sorted: (run) => passEnds(run).length === 1 && passEnds(run)[0].passExchanges === 0,
  reversed: (run) => {
    const perPass = passEnds(run).map((end) => end.passExchanges);
    const first = comparisons(run).filter((step) => step.pass === 1);
    return first.every((step) => step.exchanged) &&
           perPass.every((count, pass) => count === Math.max(0, perPass[0] - pass)) &&
           run.states.at(-1).exchanges === (run.states[0].list.length * (run.states[0].list.length - 1)) / 2 &&
           run.states.at(-1).comparisons === run.states[0].list.length * (run.states[0].list.length - 1);
  },
  'smallest-last': (run) => {
    const smallest = Math.min(...run.states[0].list);
    const places = [run.states[0], ...passEnds(run).map((end) => run.states[end.number])]
      .map((state) => state.list.indexOf(smallest));
    return places.every((place, pass) => pass === 0 || place === Math.max(0, places[pass - 1] - 1)) &&
           passEnds(run).length === run.states[0].list.length;
  },
  'largest-first': (run) => {
    const largest = Math.max(...run.states[0].list);
    return listAfter(run, passEnds(run)[0]).at(-1) === largest && passEnds(run).length === 2;
  },
  equal: (run) => {
    const end = run.tags.at(-1);
    return run.states.at(-1).list.every((value, index, list) =>
      index === 0 || value !== list[index - 1] || end[index - 1] < end[index]);
  },
  'long-beginning': (run) => comparisons(run).every((step) => step.byte >= 6),
  capitals: (run) => {
    const sorted = listed(run, run.states.at(-1));
    return sorted[0] === 'BOB' && sorted.at(-1) === 'bob';
  },
  'nine-bytes': (run) => comparisons(run).some((step) => {
    const pair = listed(run, run.states[step.number - 1]).slice(step.left, step.left + 2);
    return pair.join(' ') === 'valentina valentin' && step.byte === 8 && step.exchanged;
  }),
};

for (const { id } of cases.filter((one) => one.id !== 'program')) {
  test(`the lesson of the case ${id} holds for its run`, () => {
    assert.ok(lessons[id], `no claim is checked for the lesson of ${id}: "${inEnglish(`case.${id}.lesson`)}"`);
    assert.ok(lessons[id](runOfCase(id)), `the run does not do what the lesson says: "${inEnglish(`case.${id}.lesson`)}"`);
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
    return { name: inEnglish(`case.${one.id}`), data: one[dataSetOf(one)], counts: [made, exchanges, passes].map(String) };
  });
  assert.deepEqual(readmeCases(), offered);
});

test('typed data keep each data set\'s case while they are its data, and are the learner\'s own otherwise', () => {
  const reversed = { numbers: 'reversed', names: 'program' };
  const rows = [
    [{ ...program, numbers: '5 4 3 2 1' }, reversed, reversed],
    [{ ...program, numbers: '5 4 3 2 0' }, reversed, { numbers: 'own', names: 'program' }],
    [{ numbers: '5 4 3 2 1', names: 'ann' }, reversed, { numbers: 'reversed', names: 'own' }],
    [{ ...program, names: 'ann' }, { numbers: 'program', names: 'program' }, { numbers: 'program', names: 'own' }],
    [{ ...program, numbers: '5 4 3 2 1' }, { numbers: 'own', names: 'program' }, reversed],
  ];
  for (const [texts, had, got] of rows) {
    assert.deepEqual(casesOfTexts(texts, had, cases), got, `${texts.numbers} / ${texts.names}`);
  }
  const capitals = cases.find((one) => one.id === 'capitals');
  assert.deepEqual(textsOf(capitals, program), { numbers: program.numbers, names: 'bob Bob BOB bOb boB' });
  assert.deepEqual(casesWithChosen(capitals, reversed), { numbers: 'reversed', names: 'capitals' });
  assert.deepEqual(casesWithChosen(cases[0], reversed), { numbers: 'program', names: 'program' });
});
