// Where the learner stands, and what each transition does to it: watching, judging, and that no
// stray key or click loses work.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { truthOf } from '../../page/model.js';
import * as session from '../../page/session.js';
import { recordedFor, shipped as program } from './runs.mjs';

const other = { exchange: 'leave', leave: 'exchange', another: 'stop', stop: 'another' };

function startedWith(texts = program) {
  return session.firstState({ recorded: recordedFor(texts.numbers, texts.names), texts, cases: { numbers: 'program', names: 'program' } });
}

function judging(state = startedWith()) {
  return session.chooseMode(state, 'judge');
}

// Answers `count` steps of the data set on show, rightly but where `wrongAt` holds the step's
// number, going on to the next step after each.
function judged(state, count, wrongAt = []) {
  let now = state;
  for (let n = 0; n < count; ++n) {
    if (!session.judgingShown(now).asking) now = session.next(now);
    const step = session.runShown(now).steps[session.judgingShown(now).shown];
    const truth = truthOf(step);
    now = session.answer(now, wrongAt.includes(step.number) ? other[truth] : truth);
  }
  return now;
}

function watchedAt(state) {
  return state.watch.shown;
}

// Each row: the transitions from the start of watching the program's numbers, and the step shown.
const watching = [
  { name: 'forward', moves: [session.forward, session.forward], shown: 2 },
  { name: 'back stops at the start', moves: [session.back], shown: 0 },
  { name: 'forward stops at the end', moves: [session.last, session.forward], shown: 25 },
  { name: 'a pass forward', moves: [session.nextPass, session.nextPass], shown: 10 },
  { name: 'a pass back', moves: [session.last, session.previousPass], shown: 20 },
  { name: 'to the start', moves: [session.nextPass, session.first], shown: 0 },
  { name: 'play and a step of time', moves: [session.play, session.tick, session.tick], shown: 2 },
  { name: 'play from the end starts again', moves: [session.last, session.play], shown: 0 },
];

for (const { name, moves, shown } of watching) {
  test(`watching: ${name}`, () => {
    assert.equal(watchedAt(moves.reduce((state, move) => move(state), startedWith())), shown);
  });
}

test('playing stops at the last step, and a pause stops it where it stands', () => {
  let state = session.play(session.showStep(startedWith(), 24));
  state = session.tick(state);
  assert.deepEqual(state.watch, { shown: 25, playing: false });
  state = session.pause(session.tick(session.play(session.first(state))));
  assert.deepEqual(state.watch, { shown: 1, playing: false });
  assert.equal(session.tick(state), state, 'time does not move a paused sort');
});

test('watching moves nothing while judging, and judging moves nothing while watching', () => {
  const inJudging = judging();
  for (const move of [session.forward, session.last, session.play, session.nextPass]) {
    assert.equal(move(inJudging), inJudging, `${move.name} while judging`);
  }
  const inWatching = startedWith();
  for (const [name, move] of [['answer', (state) => session.answer(state, 'exchange')],
                              ['next', session.next], ['start again', session.startAgain]]) {
    assert.equal(move(inWatching), inWatching, `${name} while watching`);
  }
});

test('each step is answered once: a second answer, or one that does not fit the step, changes nothing', () => {
  const once = judged(judging(), 1);
  assert.equal(session.answer(once, 'exchange'), once, 'a second answer to step 1');
  assert.equal(session.answer(once, 'leave'), once, 'another answer to step 1');
  const asked = session.next(once);
  assert.equal(session.answer(asked, 'stop'), asked, 'a pass\'s answer to a comparison');
  const atPassEnd = session.next(judged(judging(), 4));
  assert.equal(session.answer(atPassEnd, 'exchange'), atPassEnd, 'a comparison\'s answer to a pass\'s end');
  const all = judged(judging(), 25);
  assert.ok(session.judgedToEnd(all));
  assert.equal(session.next(all), all, 'no step after the last');
  assert.deepEqual(session.judgingShown(all).answers.map((given) => given.number),
                   Array.from({ length: 25 }, (_, index) => index + 1), 'one answer a step');
});

test('an answer is right when it is what the C++ run did', () => {
  const state = judged(judging(), 5, [3, 5]);
  assert.deepEqual(session.judgingShown(state).answers.map((given) => [given.kind, given.choice, given.right]), [
    ['comparison', 'exchange', true], ['comparison', 'leave', true], ['comparison', 'leave', false],
    ['comparison', 'exchange', true], ['passEnd', 'stop', false],
  ]);
});

test('start again drops the answers, says how many, and undo brings them back', () => {
  const before = judged(judging(), 7);
  const again = session.startAgain(before);
  assert.deepEqual(session.judgingShown(again).answers, []);
  assert.deepEqual([again.undo.dropped, again.undo.reason], [7, 'again']);
  assert.equal(session.undo(again), before, 'undo gives the very state before');
  assert.equal(session.startAgain(judged(judging(), 1)).undo?.dropped, 1, 'a single answer is offered back too');
  const fresh = judging();
  assert.equal(session.startAgain(fresh), fresh, 'nothing answered, nothing to start again');
  assert.equal(session.undo(session.answer(again, 'exchange')).undo, null, 'an answer ends the offer to undo');
});

test('the offer to undo lasts until the learner does anything else', () => {
  const again = session.after(judged(judging(), 4), session.startAgain);
  assert.equal(again.undo.dropped, 4);
  for (const [name, move] of [['an answer', (state) => session.answer(state, 'exchange')],
                              ['the other data set', (state) => session.chooseWhich(state, 'names')],
                              ['watching', (state) => session.chooseMode(state, 'watch')]]) {
    assert.equal(session.after(again, move).undo, null, `after ${name}`);
  }
  assert.equal(session.after(again, session.undo).undo, null, 'undone');
  assert.equal(session.judgingShown(session.after(again, session.undo)).answers.length, 4, 'undone, the answers are back');
  const nothing = session.after(again, session.next);
  assert.equal(nothing, again, 'what changes nothing leaves the offer');
});

test('new data start their own run anew and keep a way back; the same data change nothing', () => {
  const before = judged(judging(), 3);
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const same = session.dataSorted(before, { recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' } });
  assert.equal(same, before, 'Enter in a field with unchanged data');
  const rewritten = { ...program, numbers: '7,3,  9 4 2' };
  const sameData = session.dataSorted(before, { recorded: recordedFor(rewritten.numbers, rewritten.names), texts: rewritten,
                                                cases: { numbers: 'own', names: 'program' } });
  assert.equal(sameData.judging, before.judging, 'the same numbers written otherwise keep the answers');
  assert.equal(sameData.texts.numbers, '7,3,  9 4 2');
  const changed = session.dataSorted(before, { recorded: recordedFor(texts.numbers, texts.names), texts, cases: { numbers: 'reversed', names: 'program' } });
  assert.deepEqual(changed.runs.numbers.states[0].list, [5, 4, 3, 2, 1]);
  assert.deepEqual([changed.undo.dropped, changed.undo.reason, changed.cases.numbers], [3, 'data', 'reversed']);
  assert.equal(session.undo(changed), before);
});

test('new data of one data set keep the answers given about the other', () => {
  const namesJudged = judged(session.chooseWhich(judging(), 'names'), 3);
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const changed = session.dataSorted(namesJudged, { recorded: recordedFor(texts.numbers, texts.names), texts, cases: { numbers: 'reversed', names: 'program' } });
  assert.equal(changed.judging.names, namesJudged.judging.names, 'the names\' answers stay');
  assert.equal(changed.runs.names, namesJudged.runs.names, 'the names\' run stays');
  assert.deepEqual(changed.runs.numbers.states[0].list, [5, 4, 3, 2, 1]);
  assert.equal(changed.undo, null, 'nothing dropped, nothing to undo');
});

test('cases chosen one after another from the list, as a held arrow key chooses them, make one offer back to the answers', () => {
  const before = judged(session.chooseWhich(judged(judging(), 3), 'names'), 2);
  // As the page takes a case: its data, then the data set it teaches on, in one transition.
  const chose = (state, [id, which, texts]) => session.after(state, (current) => session.chooseWhich(session.dataSorted(current, {
    recorded: recordedFor(texts.numbers, texts.names), texts, cases: { ...current.cases, [which]: id }, fromList: true,
  }), which));
  const sorted = ['sorted', 'numbers', { ...program, numbers: '1 2 3 4 5' }];
  const reversed = ['reversed', 'numbers', { ...program, numbers: '5 4 3 2 1' }];
  const capitals = ['capitals', 'names', { ...program, numbers: '5 4 3 2 1', names: 'BOB bob Bob' }];
  // Back up to a numbers' case from a names' case, whose numbers it kept: the data are the same.
  const reversedAgain = ['reversed', 'numbers', capitals[2]];
  const rows = [
    ['down the list, two numbers\' cases', [sorted, reversed], 3],
    ['down and up again', [sorted, reversed, sorted], 3],
    ['then a names\' case', [sorted, reversed, capitals], 5],
    ['and up again to the numbers', [sorted, reversed, capitals, reversedAgain], 5],
  ];
  for (const [name, choices, dropped] of rows) {
    const chosen = choices.reduce(chose, before);
    assert.deepEqual([chosen.undo?.dropped, chosen.undo?.reason], [dropped, 'case'], `${name}: the offer`);
    assert.equal(session.undo(chosen), before, `${name}: one undo brings back every answer`);
  }
  const typed = { ...reversed[2], names: 'ann bea' };
  const typedAfter = session.after(chose(before, sorted), session.dataSorted, {
    recorded: recordedFor(typed.numbers, typed.names), texts: typed, cases: { numbers: 'own', names: 'own' },
  });
  assert.deepEqual([typedAfter.undo?.dropped, typedAfter.undo?.reason], [2, 'data'],
                   'typed data end the offer of the list, and offer back only what they dropped');
});

test('new data of the data set on show start watching it from the beginning; of the other, leave it where it stands', () => {
  const atTheEnd = session.last(startedWith());
  const sorted = (state, texts) => session.dataSorted(state, { recorded: recordedFor(texts.numbers, texts.names), texts, cases: { numbers: 'own', names: 'own' } });
  assert.equal(watchedAt(sorted(atTheEnd, { ...program, numbers: '2 1' })), 0, 'new numbers, shorter than the step watched');
  assert.equal(watchedAt(sorted(session.showStep(atTheEnd, 3), { ...program, names: 'ann bea' })), 3, 'new names, the numbers watched');
});

test('bad data keep the runs on show and say what is wrong, until they are mended', () => {
  const before = judged(judging(), 2);
  const bad = { ...program, names: 'joe Maximilian1' };
  const refused = session.dataSorted(before, { recorded: recordedFor(bad.numbers, bad.names), texts: bad, cases: { numbers: 'program', names: 'own' } });
  assert.equal(refused.runs, before.runs);
  assert.equal(refused.judging, before.judging, 'no answer lost');
  assert.deepEqual([refused.errors.names.error, refused.errors.names.text], ['tooLong', 'Maximilian1']);
  assert.equal(refused.errors.numbers, null);
  const mended = session.dataSorted(refused, { recorded: recordedFor(program.numbers, program.names), texts: program, cases: { numbers: 'program', names: 'program' } });
  assert.deepEqual(mended.errors, { numbers: null, names: null });
  assert.equal(mended.judging, before.judging, 'the data back as they were lose nothing');
});

test('every step judged wrongly opens in turn, and the results come back', () => {
  const done = judged(judging(), 25, [3, 5, 12]);
  for (const number of [3, 5, 12]) {
    const opened = session.openJudged(done, number);
    assert.equal(session.judgingShown(opened).opened, number, `step ${number} opened`);
    const nextOpened = session.openJudged(opened, 12);
    assert.equal(session.judgingShown(nextOpened).opened, 12, `from step ${number}, step 12 opens`);
    assert.equal(session.judgingShown(session.backToResults(opened)).opened, null);
  }
  assert.deepEqual(session.backToResults(session.openJudged(done, 5)), done, 'back to the results as they were');
  assert.equal(session.openJudged(done, 4), done, 'a step judged rightly');
  const unfinished = judged(judging(), 5, [3]);
  assert.equal(session.openJudged(unfinished, 3), unfinished, 'before every step is judged');
});

test('modes and data sets keep their places: judging resumes, and watching takes up its step', () => {
  const judgedThree = judged(judging(), 3);
  const watched = session.chooseMode(judgedThree, 'watch');
  assert.equal(watchedAt(watched), 3, 'watching starts at the step the judging showed');
  const namesJudged = judged(session.chooseWhich(judgedThree, 'names'), 2);
  const back = session.chooseMode(session.chooseMode(session.chooseWhich(namesJudged, 'numbers'), 'watch'), 'judge');
  assert.equal(session.judgingShown(back).answers.length, 3, 'the numbers\' answers');
  assert.equal(back.judging.names.answers.length, 2, 'the names\' answers');
  assert.equal(watchedAt(session.chooseMode(session.openJudged(judged(judging(), 25, [4]), 4), 'watch')), 4,
               'watching from an opened step starts there');
});

test('the learner\'s expectations stay with the data set, also when judging starts again', () => {
  const state = session.expect(session.expect(judging(), 'comparisons', '10'), 'passes', '4');
  assert.deepEqual(session.judgingShown(state).expected, { comparisons: '10', passes: '4' });
  assert.deepEqual(session.judgingShown(session.startAgain(judged(state, 2))).expected, { comparisons: '10', passes: '4' });
  assert.equal(session.expect(state, 'guesses', '3'), state, 'only what the run counts');
});
