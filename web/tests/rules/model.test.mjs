// The model of a run: the C++'s steps as a bubble sort makes them, what each step says, and what a
// question about a step leaves out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  comparedAt, lineAsked, lineShown, nameOf, nextPassEnd, previousPassEnd, questionOf, runOf,
  sentenceOf, truthOf,
} from '../../page/model.js';
import { alteredFrom, recordedFor, bubbleSort, dataSetsOfCases, english, inEnglish, shipped } from './runs.mjs';

// Each data set of every case, and lists that reach the edges of what the page takes.
const dataSets = [
  ...dataSetsOfCases,
  { name: 'one number', which: 'numbers', texts: { ...shipped, numbers: '42' } },
  { name: 'the least and greatest numbers', which: 'numbers',
    texts: { ...shipped, numbers: '2147483647 -2147483648 0 -1 1' } },
  { name: 'twelve numbers', which: 'numbers', texts: { ...shipped, numbers: '12 11 10 9 8 7 6 5 4 3 2 1' } },
  { name: 'names in other scripts', which: 'names', texts: { ...shipped, names: 'Jörg Jorg \u5f20\u4f1f \u0639\u0644\u064a' } },
  { name: 'equal names', which: 'names', texts: { ...shipped, names: 'ann bo ann bo' } },
];

const runOfCase = ({ which, texts }) => runOf(which, recordedFor(texts.numbers, texts.names)[which]);

for (const dataSet of dataSets) {
  test(`the run of ${dataSet.name} is the bubble sort's, step by step`, () => {
    const run = runOfCase(dataSet);
    const expected = bubbleSort(dataSet.which, dataSet.texts[dataSet.which]);
    assert.equal(run.steps.length, expected.length, 'the number of steps');
    run.steps.forEach((step, index) => {
      const { kind, pass, left, exchanged, byte, passExchanges, list } = expected[index];
      const made = { kind: step.kind, pass: step.pass, list: step.list };
      const wanted = { kind, pass, list };
      if (kind === 'comparison') {
        Object.assign(made, { left: step.left, exchanged: step.exchanged, truth: truthOf(step) });
        Object.assign(wanted, { left, exchanged, truth: exchanged ? 'exchange' : 'leave' });
        if (dataSet.which === 'names') [made.byte, wanted.byte] = [step.byte, byte];
      } else {
        Object.assign(made, { passExchanges: step.passExchanges, truth: truthOf(step) });
        Object.assign(wanted, { passExchanges, truth: passExchanges === 0 ? 'stop' : 'another' });
      }
      assert.deepEqual(made, wanted, `step ${index + 1}`);
    });
    const final = run.states.at(-1);
    run.states.forEach((state, shown) => {
      const counted = run.steps.slice(0, shown);
      const comparisons = counted.filter((step) => step.kind === 'comparison');
      assert.deepEqual(
        [state.comparisons, state.exchanges, state.passes],
        [comparisons.length, comparisons.filter((step) => step.exchanged).length,
         counted.filter((step) => step.kind === 'passEnd').length],
        `the counts after ${shown} steps`);
      assert.deepEqual(state.list.slice(state.settledFrom), final.list.slice(state.settledFrom),
                       `after ${shown} steps, what is marked in place for good is in its place`);
    });
    // The picture's motion hides an exchanged pair's position numbers, and a cell's ✓ is drawn with
    // its number (motion.js): an exchange moves no item marked in its place for good.
    run.steps.forEach((step, index) => {
      if (step.kind !== 'comparison' || !step.exchanged) return;
      for (const [when, state] of [['before', run.states[index]], ['after', run.states[index + 1]]]) {
        assert.ok(step.left + 1 < state.settledFrom,
                  `step ${index + 1} exchanges places ${step.left} and ${step.left + 1}, and ${when} it the places from ${state.settledFrom} on are in place for good`);
      }
    });
  });
}

// Sentences as the learner reads them, one for each kind of step and of item.
const sentences = [
  { name: 'the start', data: shipped, which: 'numbers', number: 0,
    said: 'The numbers before the sort.' },
  { name: 'an exchange', data: shipped, which: 'numbers', number: 3,
    said: 'Pass 1, positions 2 and 3: 9 and 4 are out of order, so they are exchanged.' },
  { name: 'a pair that stays', data: shipped, which: 'numbers', number: 2,
    said: 'Pass 1, positions 1 and 2: 7 and 9 are in order, so they stay.' },
  { name: 'a pass that goes on', data: shipped, which: 'numbers', number: 5,
    said: 'Pass 1 ends with 3 exchanges, so the sort makes another pass.' },
  { name: 'a pass of one exchange', data: shipped, which: 'numbers', number: 20,
    said: 'Pass 4 ends with 1 exchange, so the sort makes another pass.' },
  { name: 'the last pass', data: shipped, which: 'names', number: 25,
    said: 'Pass 5 ends with no exchanges, so the names are sorted.' },
  { name: 'names decided at a byte', data: shipped, which: 'names', number: 3,
    said: 'Pass 1, positions 2 and 3: \u201cmary\u201d and \u201cmartha\u201d are decided at byte 3, ' +
          '\u201cy\u201d (121) against \u201ct\u201d (116): out of order, so they are exchanged.' },
  { name: 'a name that ends first', data: { ...shipped, names: 'valentin valentina' }, which: 'names', number: 1,
    said: 'Pass 1, positions 0 and 1: \u201cvalentin\u201d and \u201cvalentina\u201d are decided at byte 8, ' +
          'the zero that ends the name against \u201ca\u201d (97): in order, so they stay.' },
  { name: 'a byte past ASCII', data: { ...shipped, names: 'J\u00f6rg Jorg' }, which: 'names', number: 1,
    said: 'Pass 1, positions 0 and 1: \u201cJ\u00f6rg\u201d and \u201cJorg\u201d are decided at byte 1, ' +
          'the byte c3 (195) against \u201co\u201d (111): out of order, so they are exchanged.' },
  { name: 'a control byte, beside the last printable one', data: { ...shipped, names: 'a\u007f a~' }, which: 'names', number: 1,
    said: 'Pass 1, positions 0 and 1: \u201ca\u007f\u201d and \u201ca~\u201d are decided at byte 1, ' +
          'the byte 7f (127) against \u201c~\u201d (126): out of order, so they are exchanged.' },
  { name: 'equal names', data: { ...shipped, names: 'bo bo' }, which: 'names', number: 1,
    said: 'Pass 1, positions 0 and 1: \u201cbo\u201d and \u201cbo\u201d are the same up to byte 2, where both end: equal, so they stay.' },
  { name: 'equal numbers, told apart', data: { ...shipped, numbers: '3 1 3 2 1' }, which: 'numbers', number: 1,
    said: 'Pass 1, positions 0 and 1: 3 (a) and 1 (a) are out of order, so they are exchanged.' },
];

for (const { name, data, which, number, said } of sentences) {
  test(`a step says what it did and why: ${name}`, () => {
    const run = runOf(which, recordedFor(data.numbers, data.names)[which]);
    assert.equal(inEnglish(sentenceOf(run, number)), said);
  });
}

test('the question about a step names the pair or the pass, and asks', () => {
  const run = runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers);
  assert.equal(inEnglish(questionOf(run, 3)), 'Pass 1, positions 2 and 3: 9 and 4. Will the sort ' +
               'exchange them, or leave them as they are?');
  assert.equal(inEnglish(questionOf(run, 5)), 'Pass 1 has compared every pair of neighbours. Will ' +
               'the sort make another pass, or stop because the numbers are sorted?');
});

for (const dataSet of dataSetsOfCases) {
  test(`the question about each step of ${dataSet.name} holds nothing of that step or any later`, () => {
    const recorded = recordedFor(dataSet.texts.numbers, dataSet.texts.names);
    const run = runOf(dataSet.which, recorded[dataSet.which]);
    for (let number = 1; number <= run.steps.length; ++number) {
      const altered = runOf(dataSet.which, alteredFrom(recorded, dataSet.which, number)[dataSet.which]);
      assert.equal(inEnglish(questionOf(altered, number)), inEnglish(questionOf(run, number)),
                   `the question about step ${number}`);
      assert.equal(lineAsked(altered, number), lineAsked(run, number), `the line asked at step ${number}`);
    }
  });
}

for (const dataSet of dataSets) {
  test(`each item of ${dataSet.name} keeps its origin, its index in the first list, through every state`, () => {
    const run = runOfCase(dataSet);
    const start = run.states[0].list;
    run.states.forEach((state, at) => {
      const origins = run.origins[at];
      assert.deepEqual([...origins].sort((a, b) => a - b), start.map((item, index) => index), `state ${at}: one item each`);
      origins.forEach((origin, index) => {
        assert.deepEqual(state.list[index], start[origin], `state ${at}, index ${index}: the item that started at ${origin}`);
      });
      // The sort is stable: of equal items, the one that started first stays first.
      origins.forEach((origin, index) => {
        const later = origins.slice(index + 1).filter((other) => JSON.stringify(start[other]) === JSON.stringify(start[origin]));
        assert.ok(later.every((other) => other > origin), `state ${at}: equal items out of their first order`);
      });
    });
  });
}

test('equal numbers carry letters in the order they start in, and keep them through every exchange', () => {
  const run = runOf('numbers', recordedFor('3 1 3 2 1', shipped.names).numbers);
  assert.deepEqual(run.tags[0], ['a', 'a', 'b', '', 'b']);
  assert.deepEqual(run.states.at(-1).list, [1, 1, 2, 3, 3]);
  assert.deepEqual(run.tags.at(-1), ['a', 'b', '', 'a', 'b']);
  assert.equal(runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers).tags, null,
               'numbers that all differ carry no letters');
});

test('the line of the loop at work is the comparison, the exchange, the pass\'s end or the loop\'s', () => {
  const run = runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers);
  const lines = run.steps.map((step) => lineShown(run, step.number));
  assert.equal(lineShown(run, 0), null, 'before the first step');
  assert.deepEqual(lines.slice(0, 5), ['exchange', 'compare', 'exchange', 'exchange', 'passEnd']);
  assert.equal(lines.at(-1), 'loopEnd', 'the pass that ends the sort');
  assert.deepEqual([lineAsked(run, 1), lineAsked(run, 5)], ['compare', 'loopEnd'],
                   'asked about a comparison, or the end of a pass');
});

test('the pair compared is the step\'s, with where strncmp decided', () => {
  const run = runOf('names', recordedFor(shipped.numbers, shipped.names).names);
  assert.equal(comparedAt(run, 0), null);
  assert.deepEqual(comparedAt(run, 3), { left: 2, exchanged: true, byte: 3 });
  assert.equal(comparedAt(run, 5), null, 'the end of a pass compares nothing');
  assert.equal(nameOf(run.states[3].list[3]), 'mary');
});

test('a pass at a time: forward to the end of the next pass, back to the end of the one before', () => {
  const run = runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers);
  assert.deepEqual([0, 3, 5, 24, 25].map((shown) => nextPassEnd(run, shown)), [5, 5, 10, 25, 25]);
  assert.deepEqual([0, 3, 5, 7, 25].map((shown) => previousPassEnd(run, shown)), [0, 0, 0, 5, 20]);
});

test('the learner\'s names and numbers stand apart from the words around them, in every sentence that holds them', () => {
  const texts = { numbers: '-3 1', names: '\u0639\u0644\u064a ann' };
  const recorded = recordedFor(texts.numbers, texts.names);
  const names = runOf('names', recorded.names);
  const numbers = runOf('numbers', recorded.numbers);
  const isolated = (text) => `\u2068${text}\u2069`;
  for (const said of [english.say(sentenceOf(names, 1)), english.say(questionOf(names, 1))]) {
    assert.ok(said.includes(isolated('\u0639\u0644\u064a')) && said.includes(isolated('ann')), said);
  }
  for (const said of [english.say(sentenceOf(numbers, 1)), english.say(questionOf(numbers, 1))]) {
    assert.ok(said.includes(isolated('-3')) && said.includes(isolated('1')), said);
  }
});
