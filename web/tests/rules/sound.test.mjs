// What the learner hears: the tones of each kind of step, and which step sounds after which
// transition, never the one asked before it is answered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runOf } from '../../page/model.js';
import * as session from '../../page/session.js';
import { heardAfter, tonesOf } from '../../page/sound.js';
import { shipped, recordedFor } from './runs.mjs';

const numbers = runOf('numbers', recordedFor(shipped.numbers, shipped.names).numbers);
const names = runOf('names', recordedFor(shipped.numbers, shipped.names).names);

// The pitch of each value of the shipped numbers, by its place from the smallest: 2 3 4 7 9.
const pitches = [220, 246.94, 277.18, 329.63, 369.99];
const near = (tones, expected) => tones.map((one) => Math.round(one.frequency * 100) / 100).join(' ') === expected.join(' ');

test('a comparison sounds its two values, each at the pitch of its place from the smallest', () => {
  const kept = tonesOf(numbers, 2);
  assert.ok(near(kept, [pitches[3], pitches[4]]), `7 then 9: ${kept.map((one) => one.frequency)}`);
  assert.ok(kept[1].start >= kept[0].start + kept[0].length, 'one after the other');
});

test('an exchange sounds the two values, then the two the other way round, quickly', () => {
  const exchanged = tonesOf(numbers, 1);
  assert.ok(near(exchanged, [pitches[3], pitches[1], pitches[1], pitches[3]]), `7 3, then 3 7: ${exchanged.map((one) => one.frequency)}`);
  assert.ok(exchanged[2].length < exchanged[0].length, 'the cue is quicker than the values');
  assert.equal(exchanged[2].wave, 'triangle', 'the cue has a sound of its own');
});

test('the end of a pass sounds one low tone, and the sorted end every value from the smallest up', () => {
  assert.deepEqual(tonesOf(numbers, 5).map((one) => one.frequency), [110]);
  const sorted = tonesOf(numbers, 25);
  assert.ok(near(sorted, pitches), `the sorted end: ${sorted.map((one) => one.frequency)}`);
});

test('names sound by their order as strncmp orders them', () => {
  // joe mary frank martha bill: in order bill frank joe martha mary; step 3 compares mary, martha.
  const [mary, martha] = tonesOf(names, 3);
  assert.ok(mary.frequency > martha.frequency, 'mary after martha sounds higher');
  assert.ok(near([martha, mary], [pitches[3], pitches[4]]));
});

function started() {
  return session.firstState({ recorded: recordedFor(shipped.numbers, shipped.names), texts: shipped, cases: { numbers: 'program', names: 'program' } });
}

const withSound = (state) => session.toggleSound(state);
const judging = (state) => session.chooseMode(state, 'judge');

// Each row: a state, a transition from it, and the step heard after it, or null.
const heard = [
  ['watching, a step forward', withSound(started()), session.forward, 1],
  ['watching, to the end', withSound(started()), session.last, 25],
  ['watching, back to the start', session.forward(withSound(started())), session.first, null],
  ['watching, a step of play', session.play(withSound(started())), session.tick, 1],
  ['the sound off', started(), session.forward, null],
  ['judging, a step asked', session.answer(judging(withSound(started())), 'exchange'), session.next, null],
  ['judging, a step answered', judging(withSound(started())), (state) => session.answer(state, 'leave'), 1],
  ['judging, started again', session.answer(judging(withSound(started())), 'exchange'), session.startAgain, null],
  ['judging to watching', session.answer(judging(withSound(started())), 'exchange'), (state) => session.chooseMode(state, 'watch'), null],
  ['the other data set', withSound(started()), (state) => session.chooseWhich(state, 'names'), null],
];

for (const [name, state, transition, step] of heard) {
  test(`heard after a transition: ${name}`, () => {
    assert.equal(heardAfter(state, transition(state)), step);
  });
}
