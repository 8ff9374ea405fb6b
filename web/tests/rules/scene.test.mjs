// What the page shows of a state: above all, that nothing of an answer is shown before it is
// given, and then each mark, button and sentence of the drawing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { nameOf, stepAfter, stepNumbered, truthOf } from '../../page/model.js';
import { sceneOf } from '../../page/scene.js';
import * as transitions from '../../page/session.js';
import {
  alteredFrom, bubbleSort, recordedFor, dataSetsOfCases, english, inEnglish, shipped as program, seen,
} from './runs.mjs';
import { record, states as session } from './transitions.mjs';

const other = { exchange: 'leave', leave: 'exchange', another: 'stop', stop: 'another' };

function startedWith(recorded, texts, cases = { numbers: 'program', names: 'program' }) {
  return session.firstState({ recorded, texts, cases });
}

// Judges the data set on show up to the question about step `number`, every answer right but
// those of `wrongAt`.
function askedAt(state, number, wrongAt = []) {
  let now = state;
  while (session.judgingShown(now).at + 1 < number || !session.judgingShown(now).asking) {
    if (!session.judgingShown(now).asking) {
      now = session.next(now);
    } else {
      const step = stepAfter(session.runShown(now), session.judgingShown(now).at);
      now = session.answer(now, wrongAt.includes(step.number) ? other[truthOf(step)] : truthOf(step));
    }
  }
  return now;
}

function judgedToEnd(state, wrongAt = []) {
  const last = session.runShown(state).steps.length;
  const asked = askedAt(state, last, wrongAt);
  const step = stepNumbered(session.runShown(asked), last);
  return session.answer(asked, wrongAt.includes(last) ? other[truthOf(step)] : truthOf(step));
}

const scene = (state) => sceneOf(state, english);

for (const dataSet of dataSetsOfCases) {
  test(`judging ${dataSet.name}, the page drawn while a step is asked is the same whatever that step and the later ones do`, () => {
    const { texts, which, cases } = dataSet;
    const recorded = recordedFor(texts.numbers, texts.names);
    const judging = (given) => session.chooseWhich(session.chooseMode(startedWith(given, texts, cases), 'judge'), which);
    for (let number = 1; number <= recorded[which].steps.length; ++number) {
      const wrongAt = [1, number - 1];
      const real = scene(askedAt(judging(recorded), number, wrongAt));
      const altered = scene(askedAt(judging(alteredFrom(recorded, which, number)), number, wrongAt));
      assert.deepEqual(altered, real, `asked about step ${number}, the drawing depends on its outcome`);
    }
  });
}

// Every effect that the page is asked to perform, from the start of judging with the sound on, up
// to the question about step `number`: what it plays, moves and writes on the way there. A sound
// is taken without its tones: their pitches are the places of the step's values among the data's
// values sorted, which the run's last state holds, and which the data decide before any step; an
// altered run's last state holds other values, so its pitches differ without telling anything of
// the step asked.
function effectsUpTo(state, number, wrongAt) {
  const effects = [];
  const take = ({ state: next, effects: given }) => {
    effects.push(...given.map(({ tones, ...effect }) => effect));
    return next;
  };
  let now = take(transitions.toggleSound(state));
  while (session.judgingShown(now).at + 1 < number || !session.judgingShown(now).asking) {
    if (!session.judgingShown(now).asking) {
      now = take(transitions.next(now));
    } else {
      const step = stepAfter(session.runShown(now), session.judgingShown(now).at);
      now = take(transitions.answer(now, wrongAt.includes(step.number) ? other[truthOf(step)] : truthOf(step)));
    }
  }
  return effects;
}

for (const dataSet of dataSetsOfCases) {
  test(`judging ${dataSet.name}, nothing sounds or moves before a step is answered: the effects up to its question are the same whatever it does`, () => {
    const { texts, which, cases } = dataSet;
    const recorded = recordedFor(texts.numbers, texts.names);
    const judging = (given) => session.chooseWhich(session.chooseMode(startedWith(given, texts, cases), 'judge'), which);
    for (let number = 1; number <= recorded[which].steps.length; ++number) {
      const wrongAt = [1, number - 1];
      const real = effectsUpTo(judging(recorded), number, wrongAt);
      assert.deepEqual(effectsUpTo(judging(alteredFrom(recorded, which, number)), number, wrongAt), real,
                       `asked about step ${number}, what the page plays or moves depends on its outcome`);
    }
  });
}

test('while judging, a case\'s note says what to watch for; its lesson comes with the results', () => {
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const state = session.chooseMode(startedWith(recordedFor(texts.numbers, texts.names), texts, { numbers: 'reversed', names: 'program' }), 'judge');
  const lesson = inEnglish('case.reversed.lesson');
  const asked = scene(askedAt(state, 3));
  assert.equal(asked.caseNote, inEnglish('case.reversed.watchFor'), 'while a step is asked, the note says what to watch for');
  assert.ok(!JSON.stringify(asked).includes(lesson), 'the lesson is on the page before the answers');
  const done = scene(judgedToEnd(state));
  assert.ok(done.results.lesson.includes(lesson), 'the lesson with the results');
  assert.equal(scene(session.chooseMode(state, 'watch')).caseNote, lesson, 'the lesson, watching');
});

test('a case\'s note and lesson belong to the data set it sets: the other has its own', () => {
  const texts = { ...program, numbers: '5 4 3 2 1' };
  const cases = { numbers: 'reversed', names: 'program' };
  const state = session.chooseMode(startedWith(recordedFor(texts.numbers, texts.names), texts, cases), 'judge');
  const namesJudged = scene(judgedToEnd(session.chooseWhich(state, 'names')));
  assert.equal(namesJudged.caseNote, inEnglish('case.program.note'));
  assert.equal(namesJudged.results.lesson, '', 'the program\'s own data teach no lesson of their own');
  assert.ok(!JSON.stringify(namesJudged).includes(inEnglish('case.reversed.lesson')),
            'the names\' results tell the lesson of the numbers, not yet judged');
  assert.equal(scene(judgedToEnd(state)).results.lesson, `What this data shows: ${inEnglish('case.reversed.lesson')}`);
});

test('while judging, the report waits until both data sets are judged to the end', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const state = session.chooseMode(startedWith(recorded, program), 'judge');
  assert.equal(scene(startedWith(recorded, program)).report, recorded.report, 'watching, the report is there');
  assert.equal(scene(state).report, null);
  const numbersJudged = judgedToEnd(state);
  assert.equal(scene(numbersJudged).report, null, 'the names, not yet judged, are sorted in the report');
  const bothJudged = judgedToEnd(session.chooseWhich(numbersJudged, 'names'));
  assert.equal(scene(bothJudged).report, recorded.report);
});

test('the buttons of each moment: the answers that fit the step, then the next step, then the results', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const watching = startedWith(recorded, program);
  const judging = session.chooseMode(watching, 'judge');
  const buttons = (state) => {
    const drawn = scene(state);
    return drawn.judgingHidden ? 'watching' : drawn.judgingButtons.join(' ');
  };
  const rows = [
    ['watching', watching, 'watching'],
    ['a comparison asked', judging, 'answerExchange answerLeave startAgain'],
    ['a comparison answered', session.answer(judging, 'exchange'), 'nextStep startAgain'],
    ['a pass\'s end asked', askedAt(judging, 5), 'answerAnother answerStop startAgain'],
    ['every step judged', judgedToEnd(judging, [3]), 'startAgain'],
    ['a judged step opened', session.openJudged(judgedToEnd(judging, [3]), 3), 'backToResults startAgain'],
    ['started again', session.startAgain(askedAt(judging, 4)), 'answerExchange answerLeave startAgain'],
  ];
  for (const [name, state, shown] of rows) {
    assert.equal(buttons(state), shown, name);
    // Where the focus goes when the control that had it goes: the first button of the moment.
    assert.equal(scene(state).focusFallback, shown === 'watching' ? 'forward' : shown.split(' ')[0], `${name}: the focus's fallback`);
  }
  assert.equal(scene(watching).watchingHidden, false);
  assert.equal(scene(judging).watchingHidden, true);
});

test('the picture marks the pair compared, the pair asked about, the moved pair and the settled end', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const watching = startedWith(recorded, program);
  const marks = (state) => scene(state).picture.numbers.map((cell) =>
    ['asked', 'compared', 'moved', 'settled'].filter((mark) => cell[mark]).join('+') || '-').join(' ');
  const rows = [
    ['before the sort', watching, '- - - - -'],
    ['an exchange of 9 and 4', session.showState(watching, 3), '- - compared+moved compared+moved -'],
    ['7 and 9, in order', session.showState(watching, 2), '- compared compared - -'],
    ['the end of pass 1', session.showState(watching, 5), '- - - - settled'],
    ['sorted', session.last(watching), 'settled settled settled settled settled'],
    ['asked about 9 and 4', askedAt(session.chooseMode(watching, 'judge'), 3), '- - asked asked -'],
  ];
  for (const [name, state, drawn] of rows) assert.equal(marks(state), drawn, name);
  assert.equal(seen(scene(session.showState(watching, 3)).picture.description),
               'The numbers: 3, 7, 4, 9, and 2. Compared: positions 2 and 3.');
});

test('the names\' picture shows every byte of each slot and marks where strncmp decides', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const names = session.chooseWhich(startedWith(recorded, program), 'names');
  const slots = scene(session.showState(names, 3)).picture.names;
  assert.deepEqual(slots[0].bytes.map((byte) => byte.text).join(' '), 'j o e \\0 \\0 \\0 \\0 \\0 \\0 \\0');
  assert.deepEqual(slots[0].bytes.map((byte) => byte.zero), [false, false, false, true, true, true, true, true, true, true]);
  const deciding = slots.flatMap((slot) => slot.bytes.map((byte, at) => (byte.deciding ? `${slot.index}:${at}:${byte.text}` : '')))
    .filter(Boolean);
  assert.deepEqual(deciding, ['2:3:t', '3:3:y'], 'the deciding byte of each name compared, as slot:byte:text');
  const asked = scene(askedAt(session.chooseMode(names, 'judge'), 3)).picture.names;
  assert.ok(asked.every((slot) => slot.bytes.every((byte) => !byte.deciding)), 'nothing decided while asked');
  const pastAscii = session.chooseWhich(startedWith(recordedFor('1', 'J\u00f6rg ann'), { numbers: '1', names: 'J\u00f6rg ann' }), 'names');
  assert.deepEqual(scene(pastAscii).picture.names[0].bytes.slice(0, 3).map((byte) => byte.text), ['J', 'c3', 'b6'],
                   'a byte past ASCII in hexadecimal');
});

test('equal numbers carry their letters in the picture; numbers that all differ carry none', () => {
  const texts = { ...program, numbers: '3 1 3 2 1' };
  const equal = scene(startedWith(recordedFor(texts.numbers, texts.names), texts, { numbers: 'equal', names: 'program' }));
  assert.deepEqual(equal.picture.numbers.map((cell) => cell.tag), ['a', 'a', 'b', '', 'b']);
  const different = scene(startedWith(recordedFor(program.numbers, program.names), program));
  assert.deepEqual(different.picture.numbers.map((cell) => cell.tag), ['', '', '', '', '']);
});

test('each bar follows its value, to one scale, a negative one down from the line at zero', () => {
  const texts = { ...program, numbers: '8 -4 2 0' };
  const bars = scene(startedWith(recordedFor(texts.numbers, texts.names), texts)).picture.numbers.map((cell) => cell.bar);
  const share = 100 / 12;
  const near = (a, b) => Math.abs(a - b) < 1e-9;
  const expected = [
    { top: 0, height: 8 * share, below: false }, { top: 8 * share, height: 4 * share, below: true },
    { top: 6 * share, height: 2 * share, below: false }, { top: 8 * share, height: 0, below: false },
  ];
  bars.forEach((bar, index) => {
    assert.ok(near(bar.top, expected[index].top) && near(bar.height, expected[index].height) &&
              bar.below === expected[index].below, `bar ${index}: ${JSON.stringify(bar)}`);
  });
});

test('the run\'s list holds the steps shown, and "you said" on each step judged wrongly, and on no other', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const judging = session.chooseMode(startedWith(recorded, program), 'judge');
  const asked = scene(askedAt(judging, 4, [2]));
  assert.equal(asked.run.items.length, 4, 'the start and three steps');
  const said = (items) => items.map((item, index) => (/You said/.test(item) ? index : -1)).filter((index) => index >= 0);
  assert.deepEqual(said(asked.run.items), [2], 'the steps that say "You said" while step 4 is asked');
  const done = scene(judgedToEnd(judging, [2, 5]));
  assert.equal(done.run.items.length, 26);
  assert.deepEqual(said(done.run.items), [2, 5], 'the steps that say "You said" once judged');
  assert.match(seen(done.run.items[5]),
               /^Pass 1 ends with 3 exchanges, so the sort makes another pass\. You said: stop\.$/);
  assert.deepEqual(said(scene(startedWith(recorded, program)).run.items), [], 'watching');
  assert.equal(seen(asked.run.items[0]), 'The numbers before the sort.', 'judging, the start asks no step forward');
  assert.equal(seen(scene(startedWith(recorded, program)).run.items[0]),
               'The numbers before the sort. Step forward to compare the first two neighbours.', 'watching, it does');
});

test('the verdict says right or not, and why; the tally under it, the answers so far; the results add them up', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const judging = session.expect(session.chooseMode(startedWith(recorded, program), 'judge'), 'comparisons', '10');
  const wrong = session.answer(askedAt(judging, 3), 'leave');
  assert.equal(seen(scene(wrong).sentence), 'Not so: you said leave them. Pass 1, positions 2 and 3: ' +
               '9 and 4 are out of order, so they are exchanged.');
  assert.equal(scene(wrong).tally, 'Right so far: 2 of 3 (comparisons 2 of 3, pass ends 0 of 0)');
  assert.equal(scene(wrong).counters.step, '3', 'no "of" while judging: it would tell how many steps are left');
  assert.deepEqual([scene(askedAt(judging, 3)).verdict, scene(wrong).verdict, scene(session.answer(askedAt(judging, 3), 'exchange')).verdict],
                   ['', 'wrong', 'right'], 'the verdict marked, as right or wrong, only once given');
  const done = scene(judgedToEnd(judging, [3, 5]));
  assert.equal(done.results.tally, 'You judged 23 of 25 steps rightly: 19 of 20 comparisons and 4 of 5 pass ends.');
  assert.deepEqual(done.results.expected, ['Comparisons: you expected 10, the run made 20.']);
  assert.deepEqual(done.results.wrong.map((step) => step.label),
                   ['Step 3: pass 1, positions 2 and 3', 'Step 5: the end of pass 1']);
  assert.equal(done.counters.step, '25 of 25');
  const opened = scene(session.openJudged(judgedToEnd(judging, [3, 5]), 5));
  assert.equal(seen(opened.sentence), 'Pass 1 ends with 3 exchanges, so the sort makes another pass.');
  assert.equal(opened.verdict, '', 'a step opened from the results is shown, not judged again');
  assert.deepEqual(opened.results.wrong.map((step) => step.opened), [false, true]);
});

test('the line of the loop at work is lit while watching, and while asking only where the step decides', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const watching = startedWith(recorded, program);
  const judging = session.chooseMode(watching, 'judge');
  assert.deepEqual([0, 1, 2, 5, 25].map((shown) => scene(session.showState(watching, shown)).loopLine),
                   [null, 'exchange', 'compare', 'passEnd', 'loopEnd']);
  assert.deepEqual([1, 5].map((number) => scene(askedAt(judging, number)).loopLine), ['compare', 'loopEnd']);
});

test('the offer to undo says how many answers it brings back', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const judging = session.chooseMode(startedWith(recorded, program), 'judge');
  assert.equal(scene(session.startAgain(askedAt(judging, 2))).undoOffer, 'Started again: 1 answer dropped.');
  assert.equal(scene(session.startAgain(askedAt(judging, 8))).undoOffer, 'Started again: 7 answers dropped.');
  assert.equal(scene(judging).undoOffer, '');
});

// Each kind of wrong data, and what the field's error says of it.
const wrongData = [
  ['a number past 32 bits', { numbers: '7 3 2147483648' }, 'numbers',
   '\u201c2147483648\u201d (number 3) is outside the signed 32-bit range, -2147483648 to 2147483647.'],
  ['stray characters', { numbers: '7, 3x, 9' }, 'numbers',
   '\u201c3x\u201d (number 2) is not a whole number: use the digits 0 to 9, with a minus sign in front of a negative number.'],
  ['an empty list', { numbers: ' ' }, 'numbers', 'The list is empty: type at least one number.'],
  ['too many names', { names: 'a b c d e f g h i j k l m' }, 'names', 'The list has 13 names; the page sorts at most 12.'],
  ['a name of ten bytes', { names: 'joe J\u00f6rgensen' }, 'names',
   '\u201cJ\u00f6rgensen\u201d (name 2) is 10 bytes long; a slot of 10 holds at most 9 and the zero that ends the name.'],
];

for (const [name, typed, which, error] of wrongData) {
  test(`wrong data, ${name}, are said in the field's error`, () => {
    const texts = { ...program, ...typed };
    const state = session.dataSorted(startedWith(recordedFor(program.numbers, program.names), program),
                                     { texts, record, cases: { numbers: 'own', names: 'own' } });
    const drawn = scene(state);
    assert.equal(seen(drawn.fields[which].error), error);
    assert.equal(drawn.fields[which].text, texts[which], 'the text typed, kept');
    assert.equal(drawn.fields[which === 'numbers' ? 'names' : 'numbers'].error, null, 'the other field');
  });
}

test('each field says its rule', () => {
  const drawn = scene(startedWith(recordedFor(program.numbers, program.names), program));
  assert.deepEqual(Object.values(drawn.rules).map(seen), [
    'Numbers: up to 12 whole numbers from -2147483648 to 2147483647, apart by spaces or commas',
    'Names: up to 12 names of at most 9 bytes each, apart by spaces or commas',
  ]);
});

test('the worksheet holds the data on show, a row for each pass, and the run\'s answers; while judging, only once judged', () => {
  const recorded = recordedFor(program.numbers, program.names);
  const watching = startedWith(recorded, program);
  for (const which of ['numbers', 'names']) {
    const { worksheet } = scene(session.chooseWhich(watching, which));
    const ends = bubbleSort(which, program[which]).filter((step) => step.kind === 'passEnd');
    const listed = (list) => (which === 'names' ? list.map(nameOf) : list).join(' ');
    assert.equal(worksheet.title, inEnglish(`worksheet.title.${which}`));
    assert.ok(seen(worksheet.sheet.task).includes(`: ${program[which]}. After each pass`), `${which}: the data in the task`);
    assert.deepEqual(worksheet.sheet.passes, ends.map((end) => String(end.pass)), `${which}: a row a pass`);
    assert.deepEqual(worksheet.sheet.answers.map((row) => [row.pass, seen(row.list), row.exchanges]),
                     ends.map((end) => [String(end.pass), listed(end.list), String(end.passExchanges)]), `${which}: the answers`);
  }
  assert.equal(scene(watching).worksheet.sheet.totals, 'In all: 20 comparisons, 7 exchanges, 5 passes.');
  const judging = session.chooseMode(watching, 'judge');
  assert.equal(scene(judging).worksheet.sheet, null, 'judging, before the last answer');
  assert.equal(scene(askedAt(judging, 25)).worksheet.sheet, null, 'asked about the last step');
  assert.deepEqual(scene(judgedToEnd(judging)).worksheet, scene(watching).worksheet, 'judged to the end');
});

test('the expectations are asked from the start of judging until the first answer, and never while watching', () => {
  const watching = startedWith(recordedFor(program.numbers, program.names), program);
  const judging = session.chooseMode(watching, 'judge');
  const rows = [
    ['watching', watching, true], ['judging, before the first answer', judging, false],
    ['after the first answer', session.answer(judging, 'exchange'), true],
    ['the second step asked', session.next(session.answer(judging, 'exchange')), true],
    ['started again', session.startAgain(askedAt(judging, 4)), false],
  ];
  for (const [name, state, hidden] of rows) assert.equal(scene(state).expectHidden, hidden, `${name}: the expectations hidden`);
});

test('an expectation that is not a count is kept as typed, said to be wrong, and said so in the results', () => {
  const judging = session.chooseMode(startedWith(recordedFor(program.numbers, program.names), program), 'judge');
  const typed = session.expect(session.expect(session.expect(judging, 'comparisons', '4e'), 'passes', '0'), 'exchanges', ' ');
  const fields = scene(typed).fields;
  assert.equal(fields['expect.comparisons'].text, '4e', 'the text kept');
  assert.equal(seen(fields['expect.comparisons'].error), '\u201c4e\u201d is not a whole number: use the digits 0 to 9, or leave the field empty.');
  assert.deepEqual([fields['expect.passes'].error, fields['expect.exchanges'].error], [null, null], 'a count, and a field left empty');
  assert.deepEqual(scene(judgedToEnd(typed)).results.expected.map(seen), [
    'Comparisons: you wrote \u201c4e\u201d, which is not a whole number; the run made 20.',
    'Passes: you expected 0, the run made 5.',
  ]);
});

test('while watching, the run\'s list holds every step, the state on show marked as current', () => {
  const watching = startedWith(recordedFor(program.numbers, program.names), program);
  for (const at of [0, 3, 25]) {
    const { run } = scene(session.showState(watching, at));
    assert.equal(run.items.length, 26, `at ${at}: every step`);
    assert.equal(run.current, at, `at ${at}: the item of state ${at} is current`);
    assert.equal(seen(run.items[run.current]), seen(scene(session.showState(watching, at)).sentence), `at ${at}: the current item is the sentence on show`);
  }
  const judged = scene(askedAt(session.chooseMode(session.showState(watching, 9), 'judge'), 3));
  assert.deepEqual([judged.run.items.length, judged.run.current], [3, 2], 'judging: the steps answered, the last of them current');
});

test('the line of the loop at work, at every step of each data set, is the one that the sort\'s step ran', () => {
  for (const which of ['numbers', 'names']) {
    const watching = session.chooseWhich(startedWith(recordedFor(program.numbers, program.names), program), which);
    const steps = bubbleSort(which, program[which]);
    steps.forEach((step, index) => {
      let line = step.exchanged ? 'exchange' : 'compare';
      if (step.kind === 'passEnd') line = index === steps.length - 1 ? 'loopEnd' : 'passEnd';
      assert.equal(scene(session.showState(watching, index + 1)).loopLine, line, `${which}, step ${index + 1}`);
    });
  }
});

test('the results say "all right" only when every answer was right', () => {
  const judging = session.chooseMode(startedWith(recordedFor(program.numbers, program.names), program), 'judge');
  assert.equal(scene(judgedToEnd(judging)).results.intro, 'You judged every step rightly.');
  assert.equal(scene(judgedToEnd(judging, [7])).results.intro, 'Judged wrongly; open a step to watch it:');
});

test('a list of zeros has bars of no height; the first seed is not refused', () => {
  const texts = { ...program, numbers: '0 0' };
  const state = startedWith(recordedFor(texts.numbers, texts.names), texts);
  assert.deepEqual(scene(state).picture.numbers.map((cell) => cell.bar), [{ top: 0, height: 0, below: false }, { top: 0, height: 0, below: false }]);
  assert.equal(scene(state).fields.seed.error, null);
});

test('the list of cases offers the learner\'s own data once they have some, and only then', () => {
  const first = startedWith(recordedFor(program.numbers, program.names), program);
  const ids = (state) => scene(state).caseList.options.map((option) => option.id);
  assert.ok(!ids(first).includes('own'), 'before any data of their own');
  const own = session.dataSubmitted(session.typeData(first, 'numbers', '6 1 8'), record);
  assert.equal(ids(own).at(-1), 'own');
  const chosen = session.caseChosen(own, 'reversed', record);
  assert.equal(ids(chosen).at(-1), 'own', 'a case chosen after them');
  assert.equal(scene(chosen).caseList.chosen, 'reversed');
  assert.equal(scene(chosen).caseList.options.at(-1).label, 'Your own data');
});
