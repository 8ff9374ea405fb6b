// Where the learner stands, and what each transition does to it: watching, judging, and that no
// stray key or click loses work.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { stepAfter, truthOf } from '../../page/model.js';
import * as transitions from '../../page/session.js';
import { sceneOf } from '../../page/scene.js';
import { tonesOf } from '../../page/sound.js';
import { english, growthFor, recordedFor, shipped as program } from './runs.mjs';
import { record, states as session } from './transitions.mjs';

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
    const step = stepAfter(session.runShown(now), session.judgingShown(now).at);
    const truth = truthOf(step);
    now = session.answer(now, wrongAt.includes(step.number) ? other[truth] : truth);
  }
  return now;
}

function watchedAt(state) {
  return state.watching.at;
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
  let state = session.play(session.showState(startedWith(), 24));
  state = session.tick(state);
  assert.deepEqual(state.watching, { at: 25, playing: false });
  state = session.pause(session.tick(session.play(session.first(state))));
  assert.deepEqual(state.watching, { at: 1, playing: false });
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
  const again = session.startAgain(judged(judging(), 4));
  assert.equal(again.undo.dropped, 4);
  for (const [name, move] of [['an answer', (state) => session.answer(state, 'exchange')],
                              ['the other data set', (state) => session.chooseWhich(state, 'names')],
                              ['watching', (state) => session.chooseMode(state, 'watch')],
                              ['an expectation typed', (state) => session.expect(state, 'passes', '3')],
                              ['the sound', session.toggleSound],
                              ['another language', (state) => session.chooseLanguage(state, 'ar')]]) {
    assert.equal(move(again).undo, null, `after ${name}`);
  }
  assert.equal(session.undo(again).undo, null, 'undone');
  assert.equal(session.judgingShown(session.undo(again)).answers.length, 4, 'undone, the answers are back');
  const nothing = session.next(again);
  assert.equal(nothing, again, 'what changes nothing leaves the offer');
  const typing = session.typeSeed(session.typeData(again, 'names', 'ann bo'), '7');
  assert.equal(typing.undo, again.undo, 'text typed into a field, not yet sorted, leaves it');
  const undone = session.undo(typing);
  assert.deepEqual([undone.typed.names, undone.growth.seedText, session.judgingShown(undone).answers.length], ['ann bo', '7', 4],
                   'undone, the answers are back and the text typed stays');
  assert.equal(session.undo(session.typeSeed(again, '7')).growth.seedText, '7', 'a seed typed alone stays too');
  const data = session.dataSubmitted(session.typeData(judged(judging(), 2), 'numbers', '2 1'), record);
  assert.equal(session.undo(session.typeData(data, 'numbers', '9')).typed.numbers, program.numbers,
               'new data undone: the data brought back take their field');
});

test('new data start their own run anew and keep a way back; the same data change nothing', () => {
  const before = judged(judging(), 3);
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const same = session.dataSorted(before, { texts: program, record, cases: { numbers: 'program', names: 'program' } });
  assert.equal(same, before, 'Enter in a field with unchanged data');
  const rewritten = { ...program, numbers: '7,3,  9 4 2' };
  const sameData = session.dataSorted(before, { texts: rewritten, record,
                                                cases: { numbers: 'own', names: 'program' } });
  assert.equal(sameData.judging, before.judging, 'the same numbers written otherwise keep the answers');
  assert.equal(sameData.texts.numbers, '7,3,  9 4 2');
  const changed = session.dataSorted(before, { texts, record, cases: { numbers: 'reversed', names: 'program' } });
  assert.deepEqual(changed.runs.numbers.states[0].list, [5, 4, 3, 2, 1]);
  assert.deepEqual([changed.undo.dropped, changed.undo.reason, changed.cases.numbers], [3, 'data', 'reversed']);
  assert.equal(session.undo(changed), before);
});

test('new data of one data set keep the answers given about the other', () => {
  const namesJudged = judged(session.chooseWhich(judging(), 'names'), 3);
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const changed = session.dataSorted(namesJudged, { texts, record, cases: { numbers: 'reversed', names: 'program' } });
  assert.equal(changed.judging.names, namesJudged.judging.names, 'the names\' answers stay');
  assert.equal(changed.runs.names, namesJudged.runs.names, 'the names\' run stays');
  assert.deepEqual(changed.runs.numbers.states[0].list, [5, 4, 3, 2, 1]);
  assert.equal(changed.undo, null, 'nothing dropped, nothing to undo');
});

test('cases chosen one after another from the list, as a held arrow key chooses them, make one offer back to the answers', () => {
  const before = judged(session.chooseWhich(judged(judging(), 3), 'names'), 2);
  // As the page takes a case: the case's id, as the list gives it.
  const chose = (state, id) => session.caseChosen(state, id, record);
  // Back up to a numbers' case from a names' case, which kept the numbers: the data are the same.
  const rows = [
    ['down the list, two numbers\' cases', ['sorted', 'reversed'], 3],
    ['down and up again', ['sorted', 'reversed', 'sorted'], 3],
    ['then a names\' case', ['sorted', 'reversed', 'capitals'], 5],
    ['and up again to the numbers', ['sorted', 'reversed', 'capitals', 'reversed'], 5],
  ];
  for (const [name, choices, dropped] of rows) {
    const chosen = choices.reduce(chose, before);
    assert.deepEqual([chosen.undo?.dropped, chosen.undo?.reason], [dropped, 'case'], `${name}: the offer`);
    assert.equal(session.undo(chosen), before, `${name}: one undo brings back every answer`);
  }
  const typed = { numbers: '5 4 3 2 1', names: 'ann bea' };
  const typedAfter = session.dataSorted(chose(before, 'sorted'), { texts: typed, record, cases: { numbers: 'own', names: 'own' } });
  assert.deepEqual([typedAfter.undo?.dropped, typedAfter.undo?.reason], [2, 'data'],
                   'typed data end the offer of the list, and offer back only what they dropped');
});

test('new data of the data set on show start watching it from the beginning; of the other, leave it where it stands', () => {
  const atTheEnd = session.last(startedWith());
  const sorted = (state, texts) => session.dataSorted(state, { texts, record, cases: { numbers: 'own', names: 'own' } });
  assert.equal(watchedAt(sorted(atTheEnd, { ...program, numbers: '2 1' })), 0, 'new numbers, shorter than the step watched');
  assert.equal(watchedAt(sorted(session.showState(atTheEnd, 3), { ...program, names: 'ann bea' })), 3, 'new names, the numbers watched');
});

test('bad data keep the runs on show and say what is wrong, until they are mended', () => {
  const before = judged(judging(), 2);
  const bad = { ...program, names: 'joe Maximilian1' };
  const refused = session.dataSorted(before, { texts: bad, record, cases: { numbers: 'program', names: 'own' } });
  assert.equal(refused.runs, before.runs);
  assert.equal(refused.judging, before.judging, 'no answer lost');
  assert.deepEqual([refused.errors.names.error, refused.errors.names.text], ['tooLong', 'Maximilian1']);
  assert.equal(refused.errors.numbers, null);
  const mended = session.dataSorted(refused, { texts: program, record, cases: { numbers: 'program', names: 'program' } });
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

// What each transition asks of the page beyond its state, as data: the effects that loop.js
// performs. Nothing is inferred from two states, so each row holds the whole list.
const withSound = (state) => session.toggleSound(state);
// The sound of step `number` of the numbers, at the volume.
const sounding = (number, volume = 0.5) =>
  ({ effect: 'sound', number, tones: tonesOf(startedWith().runs.numbers, number), volume });
const playing = session.play(startedWith());
const judgedAll = judged(judging(withSound(startedWith())), 25, [4]);
// The program's numbers, 7 3 9 4 2, each item by its origin, its index among them: step 1 exchanges
// 7 and 3, and the sorted end is 2 3 4 7 9.
const moved = (move, items, direction, duration = transitions.motionByHand) =>
  ({ effect: 'motion', move, items, direction, duration });
const effectRows = [
  ['a step forward, with the sound on', withSound(startedWith()), transitions.forward,
   [sounding(1), moved('exchange', [0, 1], 'forward')]],
  ['to the end', withSound(startedWith()), transitions.last,
   [sounding(25), moved('sorted', [4, 1, 3, 0, 2], 'forward')]],
  ['a step forward, the sound turned down', withSound(session.setVolume(startedWith(), 0.3)), transitions.forward,
   [sounding(1, 0.3), moved('exchange', [0, 1], 'forward')]],
  ['back to the start: state 0 has no step to sound, and step 1\'s exchange plays backwards', session.forward(withSound(startedWith())),
   transitions.first, [moved('exchange', [0, 1], 'backward')]],
  ['a step forward, the sound off', startedWith(), transitions.forward, [moved('exchange', [0, 1], 'forward')]],
  ['a step of play, at 2 steps a second', withSound(playing), transitions.tick,
   [sounding(1), moved('exchange', [0, 1], 'forward', 375)]],
  ['the last step of play', session.showState(playing, 24), transitions.tick,
   [moved('sorted', [4, 1, 3, 0, 2], 'forward', 375), { effect: 'timer', interval: null }]],
  ['play', startedWith(), transitions.play, [{ effect: 'timer', interval: 500 }]],
  ['pause', playing, transitions.pause, [{ effect: 'timer', interval: null }]],
  ['faster while playing', playing, (state) => transitions.setSpeed(state, 4), [{ effect: 'timer', interval: 250 }]],
  ['the sound on', startedWith(), transitions.toggleSound, [{ effect: 'soundOn' }]],
  ['the sound off again', withSound(startedWith()), transitions.toggleSound, []],
  ['an answer, however wrong, sounds and moves the step as the run made it', judging(withSound(startedWith())),
   (state) => transitions.answer(state, 'leave'), [sounding(1), moved('exchange', [0, 1], 'forward')]],
  ['the next step asked', session.answer(judging(withSound(startedWith())), 'exchange'), transitions.next, []],
  ['start again', session.answer(judging(withSound(startedWith())), 'exchange'), transitions.startAgain, []],
  ['a judged step opened: a jump, which moves nothing, and brings the stage into sight from the results', judgedAll,
   (state) => transitions.openJudged(state, 4), [sounding(4), { effect: 'reveal', on: 'stage' }]],
  ['back to the results', session.openJudged(judgedAll, 4), transitions.backToResults, []],
  ['another language asked', startedWith(), (state) => transitions.chooseLanguage(state, 'ar'), [{ effect: 'catalogue', language: 'ar' }]],
  ['its words loaded', startedWith(), (state) => transitions.languageLoaded(state, 'ar'), []],
  ['a link asked for', startedWith(), transitions.copyLink, [{ effect: 'copy', link: '#numbers=7+3+9+4+2&names=joe+mary+frank+martha+bill&which=numbers&mode=watch&case=program&seed=1' }]],
  ['a link selected for the learner to copy', startedWith(), (state) => transitions.linkOffered(state, 'selected', 'file:///a#b'),
   [{ effect: 'focus', on: 'link', select: { from: 0, to: 11 } }]],
  ['a data field typed into', startedWith(), (state) => transitions.typeData(state, 'numbers', '6 1'), []],
  ['a seed typed', startedWith(), (state) => transitions.typeSeed(state, '7'), []],
  ['an expectation typed', judging(), (state) => transitions.expect(state, 'passes', '4'), []],
  ['a growth guessed', startedWith(), (state) => transitions.guessGrowth(state, '50'), []],
  ['the volume', withSound(startedWith()), (state) => transitions.setVolume(state, 0.2), []],
  ['the figures asked for', startedWith(), (state) => transitions.growthAsked(state, growthFor),
   [{ effect: 'address', fragment: '#numbers=7+3+9+4+2&names=joe+mary+frank+martha+bill&which=numbers&mode=watch&case=program&seed=1' }]],
  ['a case chosen', startedWith(), (state) => transitions.caseChosen(state, 'capitals', record),
   [{ effect: 'timer', interval: null },
    { effect: 'address', fragment: '#numbers=7+3+9+4+2&names=bob+Bob+BOB+bOb+boB&which=names&mode=watch&case=capitals&seed=1' }]],
  ['a seed refused', startedWith(), (state) => transitions.seedSubmitted(transitions.typeSeed(state, '-1').state, () => assert.fail('measured')),
   [{ effect: 'focus', on: 'seed' }]],
];

for (const [name, state, transition, effects] of effectRows) {
  test(`effects: ${name}`, () => {
    assert.deepEqual(transition(state).effects, effects);
  });
}

// What moves, from the state shown to the state come to, watching the program's numbers (sound off):
// 7 3 9 4 2, then 3 7 9 4 2, 3 7 9 4 2, 3 7 4 9 2, 3 7 4 2 9, the end of pass 1, which settles the 9.
const motionRows = [
  ['a comparison that keeps its pair moves nothing', 1, transitions.forward, []],
  ['the exchange of 9 and 4', 2, transitions.forward, [moved('exchange', [2, 3], 'forward')]],
  ['the exchange of 9 and 4, stepped back', 3, transitions.back, [moved('exchange', [2, 3], 'backward')]],
  ['a comparison that kept its pair, stepped back', 2, transitions.back, []],
  ['the end of pass 1: the 9 settles', 4, transitions.forward, [moved('passEnd', [2], 'forward')]],
  ['on to the end of the pass, by Page Down', 0, transitions.nextPass, [moved('passEnd', [2], 'forward')]],
  ['back from a pass\'s end: the cue does not play backwards', 5, transitions.back, []],
  ['a jump back by a pass', 10, transitions.previousPass, []],
  ['a jump back to the start', 3, transitions.first, []],
];

for (const [name, at, transition, effects] of motionRows) {
  test(`motion: ${name}`, () => {
    assert.deepEqual(transition(session.showState(startedWith(), at)).effects, effects);
  });
}

test('motion: while the sort plays, each step\'s motion ends before the next step, the share of a step the README says; by hand it takes the same time at any speed', async () => {
  const shares = { 0.5: 'half', 0.75: 'three quarters', 0.8: 'four fifths' };
  const readme = (await readFile(new URL('../../../README.md', import.meta.url), 'utf8')).replace(/\s+/g, ' ');
  const said = `while the sort plays this takes ${shares[transitions.motionWhilePlaying]} of a step`;
  assert.ok(readme.includes(said), `the README says "${said}"`);
  for (let speed = 1; speed <= 10; ++speed) {
    const paced = session.setSpeed(startedWith(), speed);
    const [tickMotion] = transitions.tick(session.play(paced)).effects.filter((effect) => effect.effect === 'motion');
    const interval = 1000 / speed;
    assert.ok(tickMotion.duration > 0 && tickMotion.duration < interval && tickMotion.duration === transitions.motionWhilePlaying * interval,
              `at ${speed} steps a second, a step every ${interval} ms moves for ${tickMotion.duration} ms`);
    const [byHand] = transitions.forward(paced).effects;
    assert.equal(byHand.duration, transitions.motionByHand, `stepped by hand at ${speed} steps a second`);
  }
});

test('effects: data set and mode chosen stop play and write the address; bad data take the focus to what is wrong, and leave the address', () => {
  const fragment = (which, mode) => `#numbers=7+3+9+4+2&names=joe+mary+frank+martha+bill&which=${which}&mode=${mode}&case=program&seed=1`;
  assert.deepEqual(transitions.chooseWhich(playing, 'names').effects,
                   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: fragment('names', 'watch') }]);
  assert.deepEqual(transitions.chooseMode(playing, 'judge').effects,
                   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: fragment('numbers', 'judge') }]);
  const bad = { ...program, names: 'j\u00f6 Maximilian1' };
  const refused = transitions.dataSorted(playing, { texts: bad, record, cases: { numbers: 'program', names: 'own' } });
  assert.deepEqual(refused.effects,
                   [{ effect: 'focus', on: 'names', select: { from: 3, to: 14 } }], 'the refused name selected, counted as the browser counts');
  assert.deepEqual(transitions.chooseWhich(refused.state, 'names').effects, [{ effect: 'timer', interval: null }],
                   'while a field is refused, the address keeps the choices before');
  assert.deepEqual(transitions.chooseMode(refused.state, 'judge').effects, [{ effect: 'timer', interval: null }]);
});

test('"Sort these" says whether it put new data on show, until the learner types again', () => {
  const typed = (state, which, text) => session.typeData(state, which, text);
  const submitted = (state) => session.dataSubmitted(state, record);
  const opened = startedWith();
  assert.equal(opened.sorting, null, 'nothing said on opening');
  const same = submitted(typed(opened, 'numbers', ` ${program.numbers} `));
  assert.equal(same.sorting, 'same', 'the data on show, written otherwise, are the same data');
  assert.equal(same.runs.numbers, opened.runs.numbers, 'the run on show stays');
  const sorted = submitted(typed(opened, 'numbers', '5 4 3'));
  assert.equal(sorted.sorting, 'sorted', 'new numbers');
  assert.equal(submitted(typed(opened, 'names', 'ann bea')).sorting, 'sorted', 'new names');
  assert.equal(typed(sorted, 'numbers', '5 4 3 2').sorting, null, 'typing again: the data typed are not yet sorted');
  assert.equal(submitted(typed(opened, 'numbers', '5 x')).sorting, null, 'refused data: their error says it');
});

// Each row: what dropped answers, and the address and timer of the state before it, which undo
// brings back: after data or a case, the address differs from the one that undo leaves; after the
// sort played on to its end, the timer.
const programFragment = (mode) => `#numbers=7+3+9+4+2&names=joe+mary+frank+martha+bill&which=numbers&mode=${mode}&case=program&seed=1`;
const tickedToEnd = (state) => Array.from({ length: 25 }).reduce((now) => session.tick(now), state);
const undoRows = [
  ['start again, 1 answer dropped', session.startAgain(judged(judging(withSound(startedWith())), 1)),
   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: programFragment('judge') }]],
  ['start again, 2 answers dropped', session.startAgain(judged(judging(withSound(startedWith())), 2)),
   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: programFragment('judge') }]],
  ['new numbers', session.dataSubmitted(session.typeData(judged(judging(withSound(startedWith())), 2), 'numbers', '2 1'), record),
   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: programFragment('judge') }]],
  ['a case', session.caseChosen(judged(judging(withSound(startedWith())), 2), 'reversed', record),
   [{ effect: 'timer', interval: null }, { effect: 'address', fragment: programFragment('judge') }]],
  ['new names while the numbers played, which then played on to their end',
   tickedToEnd(session.dataSorted(session.play(session.chooseWhich(session.chooseMode(judged(session.chooseWhich(judging(withSound(startedWith())), 'names'), 1), 'watch'), 'numbers')),
                                  { texts: { ...program, names: 'ann bea' }, record, cases: { numbers: 'program', names: 'own' } })),
   [{ effect: 'timer', interval: 500 }, { effect: 'address', fragment: programFragment('watch') }]],
];

for (const [name, dropped, effects] of undoRows) {
  test(`undo brings back the state before, with its timer and address, and plays nothing: ${name}`, () => {
    const undone = transitions.undo(dropped);
    const { before } = dropped.undo;
    assert.deepEqual(undone.state, { ...before, typed: before.texts }, 'the state before, its fields holding its data');
    assert.deepEqual(undone.effects, effects, 'the timer and the address of the state before, and no sound: the answers it brings back sounded when they were given');
  });
}

test('the timer\'s ticks are not the learner\'s: the offer to undo outlasts them while the sort plays', () => {
  const texts = { ...program, names: 'ann bea' };
  const namesJudged = judged(session.chooseWhich(judging(), 'names'), 1);
  const numbersPlaying = session.play(session.chooseMode(session.chooseWhich(namesJudged, 'numbers'), 'watch'));
  const changed = session.dataSorted(numbersPlaying, { texts, record, cases: { numbers: 'program', names: 'own' } });
  assert.equal(changed.undo?.dropped, 1, 'new names, while the numbers play, offer the answer back');
  assert.equal(changed.watching.playing, true, 'the numbers play on');
  const ticked = session.tick(session.tick(changed));
  assert.equal(ticked.watching.at, 2);
  assert.equal(ticked.undo, changed.undo, 'two ticks later, the offer stands');
  assert.equal(session.undo(ticked).judging.names.answers.length, 1, 'and brings the answer back');
  assert.equal(session.forward(ticked).undo, null, 'a step that the learner takes ends it');
});

test('a data set chosen shows its run from the start, and playing stops: a shorter run is never read past its end', () => {
  const atEnd = session.play(session.showState(startedWith(), 20));
  const names = session.chooseWhich(atEnd, 'names');
  assert.deepEqual(names.watching, { at: 0, playing: false });
  assert.deepEqual(session.chooseMode(atEnd, 'judge').watching.playing, false, 'judging stops play');
  assert.deepEqual(session.chooseMode(session.chooseMode(atEnd, 'judge'), 'watch').watching, { at: 0, playing: false },
                   'back to watching, at the step the judging showed');
});

test('the settings: the language once its words are loaded, the volume from 0 to 1, the speed', () => {
  const state = startedWith();
  const asked = session.chooseLanguage(state, 'ar');
  assert.deepEqual([asked.language, asked.languageAsked], ['en', 'ar'], 'asked, the language waits for its words');
  assert.equal(session.languageLoaded(asked, 'ar').language, 'ar');
  assert.deepEqual([0.3, -1, 2].map((volume) => session.setVolume(state, volume).sound.volume), [0.3, 0, 1]);
  assert.equal(session.setSpeed(state, 5).speed, 5);
  assert.deepEqual(state.growth, { seed: 1, seedText: '1', seedRefused: false, guess: '', measured: null }, 'the first seed, taken');
});

test('the language asked for is the learner\'s last choice: words that load after another is asked for are not spoken, and the list stays on the last', () => {
  const arabic = session.languageLoaded(session.chooseLanguage(startedWith(), 'ar'), 'ar');
  const spanish = transitions.chooseLanguage(arabic, 'es');
  assert.deepEqual(spanish.effects, [{ effect: 'catalogue', language: 'es' }]);
  const back = transitions.chooseLanguage(spanish.state, 'ar');
  assert.deepEqual(back.effects, [], 'the words on show need no loading');
  const late = session.languageLoaded(back.state, 'es');
  assert.deepEqual([late.language, late.languageAsked], ['ar', 'ar'], 'Spanish, loaded late, does not win over Arabic, asked last');
  assert.equal(sceneOf(spanish.state, english).languages.chosen, 'es', 'the list shows the language asked for while its words load');
  assert.equal(session.languageLoaded(spanish.state, 'es').language, 'es', 'the words asked for, loaded, are spoken');
});

test('a case chosen takes its data and shows its data set; the learner\'s own data stay one choice away', () => {
  const typed = session.dataSubmitted(session.typeData(startedWith(), 'numbers', '6 1 8'), record);
  assert.deepEqual([typed.texts.numbers, typed.cases.numbers], ['6 1 8', 'own']);
  const capitals = session.caseChosen(typed, 'capitals', record);
  assert.deepEqual([capitals.which, capitals.texts.names, capitals.cases.names], ['names', 'bob Bob BOB bOb boB', 'capitals']);
  const reversed = session.caseChosen(capitals, 'reversed', record);
  assert.deepEqual([reversed.which, reversed.texts.numbers, reversed.typed.numbers], ['numbers', '5 4 3 2 1', '5 4 3 2 1']);
  const own = session.caseChosen(reversed, 'own', record);
  assert.deepEqual([own.texts.numbers, own.cases.numbers, own.texts.names, own.cases.names],
                   ['6 1 8', 'own', 'bob Bob BOB bOb boB', 'capitals'], 'the own numbers back, the names as they were');
  assert.equal(session.caseChosen(typed, 'nonsense', record), typed, 'a case the page does not offer');
});

// Each row: the learner's own data, sorted, and the case chosen after them, of either data set.
const ownAfterCase = [
  ['own numbers, after a numbers\' case', 'numbers', '6 1 8', 'reversed'],
  ['own numbers, after a names\' case', 'numbers', '6 1 8', 'capitals'],
  ['own names, after a names\' case', 'names', 'ann bea', 'capitals'],
  ['own names, after a numbers\' case', 'names', 'ann bea', 'reversed'],
];

for (const [name, which, text, after] of ownAfterCase) {
  test(`"Your own data" chosen from the list puts them on show: ${name}`, () => {
    const owned = session.dataSubmitted(session.typeData(startedWith(), which, text), record);
    const own = session.caseChosen(session.caseChosen(owned, after, record), 'own', record);
    assert.deepEqual([own.which, own.texts[which], own.cases[which]], [which, text, 'own'], 'their data set on show, with their text');
    assert.equal(sceneOf(own, english).caseList.chosen, 'own', 'the list shows "Your own data" chosen');
    assert.deepEqual(session.runShown(own).states[0].list, owned.runs[which].states[0].list, 'the picture shows their run');
  });
}

test('text typed and never sorted, which a case chosen replaces, is kept as the learner\'s own, one choice away', () => {
  const typed = session.typeData(startedWith(), 'numbers', '6 1 8');
  const reversed = session.caseChosen(typed, 'reversed', record);
  assert.deepEqual([reversed.typed.numbers, reversed.own.numbers], ['5 4 3 2 1', '6 1 8']);
  assert.ok(sceneOf(reversed, english).caseList.options.some((option) => option.id === 'own'), '"Your own data" offered');
  const own = session.caseChosen(reversed, 'own', record);
  assert.deepEqual([own.texts.numbers, own.cases.numbers, own.typed.numbers], ['6 1 8', 'own', '6 1 8'], 'and brings them back');
  const sortedBefore = session.dataSubmitted(session.typeData(startedWith(), 'numbers', '3 2 1'), record);
  const typedAgain = session.caseChosen(session.caseChosen(session.typeData(sortedBefore, 'numbers', '6 1 8'), 'reversed', record), 'own', record);
  assert.equal(typedAgain.texts.numbers, '6 1 8', 'the text typed last, over data of their own sorted before');
  const untouched = session.caseChosen(startedWith(), 'reversed', record);
  assert.deepEqual(untouched.own, { numbers: null, names: null }, 'the program\'s data, not typed, are no one\'s own');
  assert.ok(!sceneOf(untouched, english).caseList.options.some((option) => option.id === 'own'), 'nor offered as such');
});

test('what is typed stays in the state, refused or not, also when a case is chosen meanwhile', () => {
  const refused = session.dataSubmitted(session.typeData(startedWith(), 'names', 'joe Maximilian1'), record);
  assert.equal(refused.typed.names, 'joe Maximilian1', 'the refused text kept');
  assert.equal(refused.texts.names, program.names, 'the data on show');
  const chosen = transitions.caseChosen(refused, 'reversed', record);
  const { state: now } = chosen;
  assert.deepEqual([now.typed.numbers, now.texts.numbers, now.cases.numbers, now.which, now.runs.numbers.states[0].list],
                   ['5 4 3 2 1', '5 4 3 2 1', 'reversed', 'numbers', [5, 4, 3, 2, 1]],
                   'a case chosen while the names are refused takes its numbers, its run and the list');
  assert.deepEqual([now.typed.names, now.errors.names?.error, now.texts.names, now.own.names],
                   ['joe Maximilian1', 'tooLong', program.names, null], 'the names still refused and said so, the run on show kept');
  assert.equal(sceneOf(now, english).caseList.chosen, 'reversed', 'the list stays on the case chosen');
  assert.match(sceneOf(session.chooseWhich(now, 'names'), english).fields.names.error, /is 11 bytes long/);
  assert.deepEqual(chosen.effects, [{ effect: 'timer', interval: null }], 'no address while a field is refused');
  const marked = session.typeData(startedWith(), 'names', '\u2068joe\u2069 al');
  assert.equal(marked.typed.names, 'joe al', 'the marks that set data apart, dropped from a text pasted in');
  assert.deepEqual(session.expect(judging(), 'comparisons', '4e').judging.numbers.expected, { comparisons: '4e' }, 'a guess kept as typed');
});
