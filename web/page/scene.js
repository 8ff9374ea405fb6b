// What the page shows of a state, as plain data: every text, mark and switch that changes as the
// learner goes, the texts of the fields and the lists to choose from, and nothing else.
// paint.js writes a scene onto the page and reads nothing else to decide what to draw but the
// words that stand still, so that a scene holds all that a state lets the page show: while a step
// is asked, the scene is drawn from the steps before it alone. A scene names the parts of the page
// in its own words (the buttons as `controls` lists them, the fields by what they hold, the line
// of the loop at work by its role); paint.js alone knows their HTML ids.
import { teaches } from './cases.js';
import { guessedList, longest, measures, mostSeed, orders, workAt } from './growth.js';
import { languages, languageTagged } from './languages.js';
import { linkOf } from './link.js';
import {
  byteShown, choicesFor, comparedAt, itemSaid, lineAsked, lineShown, nameOf, questionOf, sentenceOf, stepAfter,
  stepCount, stepNumbered,
} from './model.js';
import { plotOf } from './plot.js';
import { atShown, countOf, dataSets, judgedToEnd, judgingShown, runShown } from './session.js';
import { data, listOf, percent, said } from './words.js';

// The buttons of the page, by the name that a scene gives them: those of watching, of judging, and
// the others. input.js gives each its transition, and paint.js its HTML id; keys.test.mjs holds
// the three to one set of names.
export const controls = {
  watching: ['first', 'previousPass', 'back', 'play', 'forward', 'nextPass', 'last'],
  judging: ['answerExchange', 'answerLeave', 'answerAnother', 'answerStop', 'nextStep', 'backToResults', 'startAgain'],
  others: ['undo', 'sound'],
};

// The button of each answer, which input.js makes press that answer.
export const answerButtons = {
  exchange: 'answerExchange', leave: 'answerLeave', another: 'answerAnother', stop: 'answerStop',
};

// What the picture shows: state `at`, with the pair that the step to it compared, or the pair of
// the step asked about.
function pictureOf(run, at, askedStep, words) {
  const state = run.states[at];
  const compared = askedStep ? null : comparedAt(run, at);
  const pair = askedStep ? askedStep.left : compared?.left;
  const marksOf = (index) => ({
    asked: askedStep !== null && (index === pair || index === pair + 1),
    compared: compared !== null && (index === pair || index === pair + 1),
    moved: compared?.exchanged === true && (index === pair || index === pair + 1),
    settled: index >= state.settledFrom,
  });
  // Each item by its origin too (model.js), which the picture's motion follows from state to state.
  const items = state.list.map((value, index) => ({ ...marksOf(index), index, origin: run.origins[at][index] }));
  let description = words.say(said(`picture.${run.which}`, {
    items: listOf(state.list.map((value, index) => itemSaid(run, at, index))),
  }));
  if (pair !== undefined) {
    description += ` ${words.say(askedStep ? 'picture.asked' : 'picture.compared', { left: pair, right: pair + 1 })}`;
  }
  if (state.settledFrom < state.list.length) {
    description += ` ${words.say('picture.settled', { from: state.settledFrom, to: state.list.length - 1 })}`;
  }
  if (run.which === 'numbers') {
    const high = Math.max(0, ...state.list);
    const low = Math.min(0, ...state.list);
    return {
      description,
      numbers: items.map((item) => ({
        ...item,
        value: String(state.list[item.index]),
        tag: run.tags?.[at][item.index] ?? '',
        bar: barOf(state.list[item.index], high, low),
      })),
    };
  }
  return {
    description,
    slot: words.say('table.slot'),
    names: items.map((item) => ({
      ...item,
      bytes: state.list[item.index].map((byte, place) => ({
        text: byteShown(byte).text,
        zero: byte === 0,
        deciding: item.compared && place === compared.byte,
      })),
    })),
  };
}

// A number's bar as a share of the picture's height, up from the line at zero, or down from it
// for a negative number, all to one scale, so that the largest is seen to rise to the end.
function barOf(value, high, low) {
  if (high === low) return { top: 0, height: 0, below: value < 0 };
  return {
    top: ((high - Math.max(value, 0)) / (high - low)) * 100,
    height: (Math.abs(value) / (high - low)) * 100,
    below: value < 0,
  };
}

function tallyOf(answers, words) {
  return words.say('tally', { right: answers.filter((given) => given.right).length, all: answers.length });
}

function talliesOf(answers, words) {
  return {
    all: tallyOf(answers, words),
    comparisons: tallyOf(answers.filter((given) => given.kind === 'comparison'), words),
    passEnds: tallyOf(answers.filter((given) => given.kind === 'passEnd'), words),
  };
}

// The sentence of a step in the judging: the verdict on the answer given about it. The tally so far
// stands under it, in the scene's tally.
function verdictOf(run, given, words) {
  const sentence = sentenceOf(run, given.number);
  return given.right ? words.say('verdict.right', { sentence })
                     : words.say('verdict.wrong', { sentence, given: said(`given.${given.choice}`) });
}

// The sentence of state `number` of the run: while watching, the data before the sort say how to
// go on from them, which judging, asked about each step, does not.
function stateSaid(run, number, inWatching) {
  const sentence = sentenceOf(run, number);
  return number === 0 && inWatching ? said('start.watching', { start: sentence }) : sentence;
}

// The list of the run, a sentence a step: all of it while watching, and only the steps on show
// while judging, each judged wrongly with the answer given.
function runListOf(run, upTo, answers, inWatching, words) {
  const wrong = new Map(answers.filter((given) => !given.right).map((given) => [given.number, given]));
  const items = [];
  for (let number = 0; number <= upTo; ++number) {
    const sentence = stateSaid(run, number, inWatching);
    const given = wrong.get(number);
    items.push(words.say(given ? said('run.youSaid', { sentence, given: said(`given.${given.choice}`) })
                               : sentence));
  }
  return items;
}

// The results of judging a run to its end: the tallies, the learner's expectations beside the
// run's counts, the steps judged wrongly and the case's lesson.
function resultsOf(caseOf, run, judging, words) {
  const last = run.states[stepCount(run)];
  const tallies = talliesOf(judging.answers, words);
  const wrong = judging.answers.filter((given) => !given.right).map((given) => {
    const step = stepNumbered(run, given.number);
    return {
      number: given.number,
      label: words.say(step.kind === 'passEnd' ? 'results.step.passEnd' : 'results.step.comparison',
                       { number: step.number, pass: step.pass, left: step.left, right: step.left + 1 }),
      opened: judging.opened === given.number,
    };
  });
  return {
    tally: words.say('results.tally', tallies),
    expected: measures.filter((what) => (judging.expected[what] ?? '').trim() !== '').map((what) => {
      const text = judging.expected[what];
      const guess = countOf(text);
      return guess === null ? words.say(`results.unread.${what}`, { item: quotedOf(text), made: last[what] })
                            : words.say(`results.expected.${what}`, { guess, made: last[what] });
    }),
    intro: words.say(wrong.length === 0 ? 'results.allRight' : 'results.someWrong'),
    wrong,
    lesson: teaches(caseOf) ? words.say('results.lesson', { lesson: said(`case.${caseOf}.lesson`) }) : '',
  };
}

// The learner's text, quoted.
function quotedOf(text) {
  return said('item.quoted', { text: data(text) });
}

// What a data set's error (watch.h) says, in words.
function errorSaid(error, which, rules, words) {
  const item = quotedOf(error.text ?? '');
  const place = error.item;
  const messages = {
    empty: said(`error.empty.${which}`),
    tooMany: said(`error.tooMany.${which}`, { count: error.count, most: rules.mostItems }),
    notWhole: said('error.notWhole', { item, place }),
    outOfRange: said('error.outOfRange', { item, place, least: data(rules.least), greatest: data(rules.greatest) }),
    tooLong: said('error.tooLong', {
      item, place, count: error.bytes, slot: rules.nameBytes + 1, most: rules.nameBytes,
    }),
  };
  return words.say(messages[error.error]);
}

// What the page says in place of the sort where the program's own data, as its build read them
// from app/main.cpp, break the page's rules (a program built with other data can): the reader's
// error, from what the C++ `recorded` for them; or null where they keep the rules.
export function programRefusedSaid(recorded, words) {
  const which = dataSets.find((one) => 'error' in recorded[one]);
  if (which === undefined) return null;
  return words.say('page.programRefused', {
    file: data('app/main.cpp'), error: errorSaid(recorded[which], which, recorded.rules, words),
  });
}

// The rule of a data set, in words.
function ruleSaid(which, rules, words) {
  const rule = which === 'numbers'
    ? said('rule.numbers', { most: rules.mostItems, least: data(rules.least), greatest: data(rules.greatest) })
    : said('rule.names', { most: rules.mostItems, bytes: rules.nameBytes });
  return words.say(`data.${which}`, { rule });
}

// What the learner is asked about the growth, and, once they have answered or chosen to see, the
// run's figure beside their guess, what to notice, the plots and their table.
function growthSceneOf(growth, rules, words) {
  const intro = words.say('growth.intro', { longest, most: rules.mostItems });
  const question = words.say('growth.question', { length: guessedList.length });
  const { measured } = growth;
  if (measured === null) return { intro, question, figures: null };
  const made = workAt(measured, guessedList.order, guessedList.length);
  const told = {
    made: said('count.comparisons', { count: made.comparisons }),
    length: guessedList.length,
    passes: said('count.passes', { count: made.passes }),
    perPass: said('count.comparisons', { count: guessedList.length - 1 }),
  };
  // The figures come only for a guess that is a count, or none (session.js, growthAsked).
  const guess = countOf(growth.guess);
  const verdict = guess === null ? words.say('growth.verdict', told)
    : words.say('growth.verdict.guessed', { ...told, guess: said('count.comparisons', { count: guess }) });
  const half = workAt(measured, 'reversed', longest / 2).comparisons;
  const whole = workAt(measured, 'reversed', longest).comparisons;
  const shuffled = workAt(measured, 'shuffled', longest);
  const notes = [
    words.say('growth.note.double', {
      short: longest / 2, long: longest, times: whole / half,
      shortWork: said('count.comparisons', { count: half }), longWork: said('count.comparisons', { count: whole }),
    }),
    words.say('growth.note.bounds'),
    words.say('growth.note.shuffled', {
      length: longest, seed: data(String(measured.seed)),
      comparisons: said('count.comparisons', { count: shuffled.comparisons }),
      passes: said('count.passes', { count: shuffled.passes }),
      exchanges: said('count.exchanges', { count: shuffled.exchanges }),
    }),
  ];
  const plots = ['comparisons', 'exchanges'].map((measure) => {
    const plot = plotOf(measured.rows, measure, measure === 'comparisons');
    return {
      ...plot,
      description: words.say(`growth.plot.${measure}`, { longest }),
      xLabel: words.say('growth.axis.length'),
      yLabel: words.say(`growth.axis.${measure}`),
      xTicks: plot.xTicks.map((tick) => ({ ...tick, label: words.number(tick.value) })),
      yTicks: plot.yTicks.map((tick) => ({ ...tick, label: words.number(tick.value) })),
      bounds: plot.bounds.map((bound) => ({ ...bound, label: words.say(`growth.bound.${bound.kind}`) })),
    };
  });
  const table = measured.rows.map((row) => ({
    length: words.number(row.length),
    cells: orders.flatMap((order) => measures.map((measure) => words.number(row[order][measure]))),
  }));
  return { intro, question, figures: { verdict, notes, plots, table } };
}

// The growth's scene changes only with the guess, the figures measured and the language (the
// rules are the C++'s, the same for every state). A step of the sort leaves them as they were, so
// the scene of the growth is made anew only when one of them changes: the last one made is kept
// here, and paint.js draws the growth anew only when the scene's growth is another object than
// the one it drew.
let growthMade = { guess: null, measured: null, words: null, scene: null };

function growthSceneOnce({ guess, measured }, rules, words) {
  if (growthMade.guess !== guess || growthMade.measured !== measured || growthMade.words !== words) {
    growthMade = { guess, measured, words, scene: growthSceneOf({ guess, measured }, rules, words) };
  }
  return growthMade.scene;
}

// The worksheet of the data set on show, to print: its data, a row to fill in for each pass, and
// the run's own rows as the answers; only its title while the judging of it would learn from them.
function worksheetOf(run, words) {
  const listed = (state) => state.list.map((item) => (run.which === 'names' ? nameOf(item) : String(item))).join(' ');
  const ends = run.steps.filter((step) => step.kind === 'passEnd');
  const last = run.states[stepCount(run)];
  return {
    task: words.say(`worksheet.task.${run.which}`, { items: data(listed(run.states[0])) }),
    passes: ends.map((end) => String(end.pass)),
    answers: ends.map((end) => ({
      pass: String(end.pass),
      list: words.say(data(listed(run.states[end.number]))),
      exchanges: words.number(end.passExchanges),
    })),
    totals: words.say('worksheet.totals', Object.fromEntries(measures.map((what) =>
      [what, said(`count.${what}`, { count: last[what] })]))),
  };
}

// What a data field or an expectation field shows: the text as typed, and what is wrong with it,
// or null.
function fieldOf(text, error) {
  return { text, error };
}

// A field that takes a count, as the learner expects or guesses one: its text, wrong where it
// holds something other than a count (session.js, countOf).
function countFieldOf(text, words) {
  const wrong = text.trim() !== '' && countOf(text) === null;
  return fieldOf(text, wrong ? words.say('expect.error', { item: quotedOf(text) }) : null);
}

// The list of cases to choose from: the cases offered, with "Your own data" once the learner has
// data of their own (session.js keeps them whenever data of their own are on show), so that a
// case chosen after them leaves them one choice away.
function caseListOf(state, caseOf, words) {
  const ownOffered = dataSets.some((which) => state.own[which] !== null);
  return {
    options: [...state.offered.map((one) => one.id), ...(ownOffered ? ['own'] : [])].map((id) => ({
      id, label: words.say(`case.${id}`),
    })),
    chosen: caseOf,
  };
}

// The scene of a state, its words from `words` (words.js).
export function sceneOf(state, words) {
  const run = runShown(state);
  const judging = judgingShown(state);
  const inJudging = state.mode === 'judge';
  const done = inJudging && judgedToEnd(state);
  const asking = inJudging && judging.asking;
  const opened = done ? judging.opened : null;
  const askedStep = asking ? stepAfter(run, judging.at) : null;
  const at = atShown(state);

  // The answer whose verdict the sentence is, if any.
  const judged = inJudging && !asking && at > 0 && opened === null ? judging.answers.at(-1) : null;
  let sentence;
  if (asking) sentence = words.say(questionOf(run, askedStep.number));
  else if (judged) sentence = verdictOf(run, judged, words);
  else sentence = words.say(stateSaid(run, at, !inJudging));

  const judgingButtons = [
    ...(asking ? choicesFor(askedStep).map((choice) => answerButtons[choice]) : []),
    ...(inJudging && !asking && !done ? ['nextStep'] : []),
    ...(opened !== null ? ['backToResults'] : []),
    ...(inJudging ? ['startAgain'] : []),
  ];
  const caseOf = state.cases[state.which];
  let noteKey = `case.${caseOf}.note`;
  if (teaches(caseOf)) noteKey = `case.${caseOf}.${inJudging ? 'watchFor' : 'lesson'}`;

  const reportReady = !inJudging || dataSets.every((which) => judgedToEnd(state, which));
  const standing = run.states[at];
  const seedSaid = data(String(mostSeed));
  return {
    language: { tag: state.language, direction: languageTagged(state.language).direction },
    languages: { options: languages.map(({ tag, name, direction }) => ({ tag, name, direction })), chosen: state.languageAsked },
    fields: {
      ...Object.fromEntries(dataSets.map((which) => {
        const error = state.errors[which];
        return [which, fieldOf(state.typed[which], error && errorSaid(error, which, state.rules, words))];
      })),
      ...Object.fromEntries(measures.map((what) => [`expect.${what}`, countFieldOf(judging.expected[what] ?? '', words)])),
      guess: countFieldOf(state.growth.guess, words),
      seed: fieldOf(state.growth.seedText, state.growth.seedRefused ? words.say('growth.seed.error', { most: seedSaid }) : null),
    },
    rules: Object.fromEntries(dataSets.map((which) => [which, ruleSaid(which, state.rules, words)])),
    // A seed as the learner types it, with no separators that the field would refuse.
    seedLabel: words.say('growth.seed.label', { most: seedSaid }),
    guessFixed: state.growth.measured !== null,
    caseList: caseListOf(state, caseOf, words),
    caseNote: words.say(noteKey),
    sorting: state.sorting === null ? '' : words.say(`data.status.${state.sorting}`),
    which: state.which,
    mode: state.mode,
    // The expectations are asked before the first answer alone: after it, one would be changed to
    // fit what the steps have shown.
    expectHidden: !inJudging || judging.at > 0,
    watchingHidden: inJudging,
    playLabel: words.say(state.watching.playing ? 'step.pause' : 'step.play'),
    speed: { value: state.speed, valueText: words.say('speed.said', { count: state.speed }) },
    sound: { on: state.sound.on, volume: state.sound.volume, valueText: words.say(percent(state.sound.volume)) },
    judgingHidden: !inJudging,
    judgingButtons,
    // Where the focus goes when the control that had it goes.
    focusFallback: inJudging ? judgingButtons[0] : 'forward',
    undoOffer: state.undo ? words.say(state.undo.reason === 'again' ? 'undo.offer' : 'undo.offer.data',
                                      { count: state.undo.dropped }) : '',
    sentence,
    // Whether the sentence is the verdict on an answer right or wrong, which the page marks.
    verdict: judged ? (judged.right ? 'right' : 'wrong') : '',
    tally: inJudging ? words.say('tally.line', talliesOf(judging.answers, words)) : '',
    counters: {
      step: inJudging && !done ? String(at) : words.say('counter.stepOf', { shown: at, all: stepCount(run) }),
      ...Object.fromEntries(measures.map((what) => [what, String(standing[what])])),
    },
    picture: pictureOf(run, at, askedStep, words),
    loopLine: asking ? lineAsked(run, askedStep.number) : lineShown(run, at),
    results: done ? resultsOf(caseOf, run, judging, words) : null,
    run: {
      items: runListOf(run, inJudging && !done ? judging.at : stepCount(run),
                       inJudging ? judging.answers : [], !inJudging, words),
      current: at,
    },
    report: reportReady ? state.report : null,
    growth: growthSceneOnce(state.growth, state.rules, words),
    worksheet: {
      title: words.say(`worksheet.title.${run.which}`),
      sheet: !inJudging || done ? worksheetOf(run, words) : null,
    },
    link: linkSceneOf(state, words),
  };
}

// The link to the page as it stands, and how it was handed over, said only while it is the one
// handed over: a teacher who copies it and then changes the data must copy again.
function linkSceneOf(state, words) {
  const href = linkOf(state);
  const how = state.linkOffered?.link === href ? state.linkOffered.how : null;
  return { href, offered: how ? words.say(`link.${how}`) : '', selected: how === 'selected' };
}
