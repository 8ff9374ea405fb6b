// What the learner hears: the tones of each kind of step (which step sounds after which transition
// is the session's, in session.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runOf } from '../../page/model.js';
import { tonesOf } from '../../page/sound.js';
import { shipped, recordedFor } from './runs.mjs';

const numbers = runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers);
const names = runOf('names', recordedFor(shipped.numbers, shipped.names).names);

// The pitch of each value of the shipped numbers, by its place from the smallest: 2 3 4 7 9.
const pitches = [220, 246.94, 277.18, 329.63, 369.99];
// Whether tone `next` starts as tone `one` ends, to within the rounding of their sums.
const straightAfter = (one, next) => Math.abs(next.start - (one.start + one.length)) < 1e-9;
const near = (tones, expected) => tones.map((one) => Math.round(one.frequency * 100) / 100).join(' ') === expected.join(' ');

test('a comparison sounds its two values, each at the pitch of its place from the smallest', () => {
  const kept = tonesOf(numbers, 2);
  assert.ok(near(kept, [pitches[3], pitches[4]]), `7 then 9: ${kept.map((one) => one.frequency)}`);
  assert.ok(kept[1].start >= kept[0].start + kept[0].length, 'one after the other');
});

test('an exchange sounds the two values, then the two the other way round, quickly', () => {
  const exchanged = tonesOf(numbers, 1);
  assert.ok(near(exchanged, [pitches[3], pitches[1], pitches[1], pitches[3]]), `7 3, then 3 7: ${exchanged.map((one) => one.frequency)}`);
  exchanged.slice(1).forEach((one, index) => {
    const before = exchanged[index];
    assert.ok(one.start >= before.start + before.length, `tone ${index + 2} starts before tone ${index + 1} ends`);
  });
  assert.ok(exchanged[2].start > exchanged[1].start + exchanged[1].length, 'a pause between the values and the cue');
  assert.ok(exchanged[2].length < exchanged[0].length, 'the cue is quicker than the values');
  assert.ok(straightAfter(exchanged[2], exchanged[3]), 'the cue\'s second tone comes straight after its first, as one figure');
  assert.equal(exchanged[2].wave, 'triangle', 'the cue has a sound of its own');
});

test('the end of a pass sounds one low tone, and the sorted end every value from the smallest up', () => {
  assert.deepEqual(tonesOf(numbers, 5).map((one) => one.frequency), [110]);
  const sorted = tonesOf(numbers, 25);
  assert.ok(near(sorted, pitches), `the sorted end: ${sorted.map((one) => one.frequency)}`);
  const [compared] = tonesOf(numbers, 1);
  sorted.slice(1).forEach((one, index) => {
    assert.ok(straightAfter(sorted[index], one), `the sorted end's value ${index + 2} comes straight after value ${index + 1}, as one run up`);
  });
  assert.ok(sorted[0].length < compared.length, 'the sorted end runs up quicker than a comparison sounds');
});

test('names sound by their order as strncmp orders them', () => {
  // joe mary frank martha bill: in order bill frank joe martha mary; step 3 compares mary, martha.
  const [mary, martha] = tonesOf(names, 3);
  assert.ok(mary.frequency > martha.frequency, 'mary after martha sounds higher');
  assert.ok(near([martha, mary], [pitches[3], pitches[4]]));
});

// Each row: data, and the pitches of the first step's first two tones, by the places of its pair.
const ordered = [
  ['equal numbers share a pitch', 'numbers', '3 1 3 2 1', [pitches[2], pitches[0]]],
  ['equal names share a pitch', 'names', 'bo bo', [pitches[0], pitches[0]]],
  ['a name that ends first is lower', 'names', 'valentina valentin', [pitches[1], pitches[0]]],
  ['a byte past ASCII is higher', 'names', 'J\u00f6rg Jorg', [pitches[1], pitches[0]]],
  ['a capital is lower', 'names', 'bob Bob', [pitches[1], pitches[0]]],
];

for (const [name, which, text, expected] of ordered) {
  test(`a value's pitch is its place as the sort orders them: ${name}`, () => {
    const texts = { ...shipped, [which]: text };
    const tones = tonesOf(runOf(which, recordedFor(texts.numbers, texts.names)[which]), 1).slice(0, 2);
    assert.ok(near(tones, expected), `${text}: ${tones.map((one) => one.frequency)}`);
  });
}
