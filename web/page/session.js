// Where the learner stands: one state, changed only by the named transitions below, each a pure
// function from a state to the next. The page draws a state (scene.js) and turns the learner's
// keys, clicks and fields into transitions (input.js); the tests call the transitions directly.
//
// A state holds the data on the page and the C++'s runs of them, which data set and mode are
// chosen, where watching stands, and, for each data set, how far the learner has judged it; how
// the work grows, once the learner has guessed it; and the address that a link to it starts from.
// Nothing is changed in place: a transition gives a new state, or the same one when it does not
// apply, so that a state once drawn stays what it was, and one step back (undo) is the state
// before.
import { growthOf } from './growth.js';
import { choicesFor, lastStep, nextPassEnd, previousPassEnd, runOf, stepNumbered, truthOf } from './model.js';

export const dataSets = ['numbers', 'names'];
export const expectations = ['comparisons', 'exchanges', 'passes'];

// Judging a run afresh: no answer yet, and the first step asked. `shown` counts the steps on show,
// `asking` says whether the step after them is asked; `opened`, once every step is judged, is the
// number of a step opened again from the results.
function freshJudging(expected = {}) {
  return { shown: 0, asking: true, answers: [], opened: null, expected };
}

// The first state, from what the C++ recorded for the page's first data (which must be good),
// and the case of each data set (cases.js), in the language with the tag given (languages.js);
// `page` is the page's address without its fragment, for links to the state.
export function firstState({ recorded, texts, cases, language = 'en', page = '' }) {
  return {
    ...withRuns(recorded, texts),
    cases,
    language,
    errors: { numbers: null, names: null },
    which: 'numbers',
    mode: 'watch',
    speed: 2,
    sound: { on: false, volume: 0.5 },
    undo: null,
    growth: { seed: 1, seedRefused: false, guess: '', measured: null },
    page,
    linkOffered: null,
  };
}

function withRuns(recorded, texts) {
  return {
    texts,
    rules: recorded.rules,
    runs: { numbers: runOf('numbers', recorded.numbers), names: runOf('names', recorded.names) },
    report: recorded.report,
    watch: { shown: 0, playing: false },
    judging: { numbers: freshJudging(), names: freshJudging() },
  };
}

// The run on show.
export function runShown(state) {
  return state.runs[state.which];
}

export function judgingShown(state) {
  return state.judging[state.which];
}

// Whether every step of the data set has been judged.
export function judgedToEnd(state, which = state.which) {
  const judging = state.judging[which];
  return !judging.asking && judging.shown === lastStep(state.runs[which]);
}

function answersGiven(state) {
  return dataSets.reduce((count, which) => count + state.judging[which].answers.length, 0);
}

// `changed`, with a way back to `before` where it drops answers that `before` holds: a stray key or
// click loses no work that one more cannot bring back. Cases chosen one after another from the
// list, up it or down it, as a held arrow key chooses them, keep the one offer that the first of
// them to drop answers made, so that those answers are one undo away; anything else ends the
// offer (after).
function keepingUndo(before, changed, reason) {
  const standing = reason === 'case' && before.undo?.reason === 'case' ? before.undo : null;
  const from = standing?.before ?? before;
  const dropped = answersGiven(from) - answersGiven(changed);
  return dropped > 0 ? { ...changed, undo: { before: from, dropped, reason } } : changed;
}

// What the C++ recorded for the texts of the two fields, and the case of each data set
// (cases.js); `fromList` says that a case chosen from the list brought them. Bad data leave the
// runs on show and say what is wrong; the same data as those on show, however written, keep their
// run where it is; new data start their own run anew.
export function dataSorted(state, { recorded, texts, cases, fromList = false }) {
  const errors = Object.fromEntries(dataSets.map((which) => {
    const run = recorded[which];
    return [which, 'error' in run ? run : null];
  }));
  if (dataSets.some((which) => errors[which])) return { ...state, errors };
  const renewed = dataSets.filter((which) =>
    JSON.stringify(recorded[which].start) !== JSON.stringify(state.runs[which].states[0].list));
  const reason = fromList ? 'case' : 'data';
  if (renewed.length === 0) {
    const unchanged = dataSets.every((which) =>
      texts[which] === state.texts[which] && cases[which] === state.cases[which] && !state.errors[which]);
    // A case of the list chosen again keeps the list's offer, though its data are on show already.
    if (unchanged && !fromList) return state;
    return keepingUndo(state, { ...state, texts, errors, cases, undo: null }, reason);
  }
  const fresh = withRuns(recorded, texts);
  const kept = (part) => Object.fromEntries(dataSets.map((which) =>
    [which, renewed.includes(which) ? fresh[part][which] : state[part][which]]));
  return keepingUndo(state, {
    ...state, ...fresh, runs: kept('runs'), judging: kept('judging'),
    watch: renewed.includes(state.which) ? fresh.watch : state.watch, errors, cases, undo: null,
  }, reason);
}

export function chooseWhich(state, which) {
  if (which === state.which || !dataSets.includes(which)) return state;
  return { ...state, which, watch: { shown: 0, playing: false } };
}

// Watching takes up the step that the judging had on show; judging takes up where it was left.
export function chooseMode(state, mode) {
  if (mode === state.mode || !['watch', 'judge'].includes(mode)) return state;
  const watch = mode === 'watch' ? { shown: shownInJudging(state), playing: false }
                                 : { ...state.watch, playing: false };
  return { ...state, mode, watch };
}

function shownInJudging(state) {
  const judging = judgingShown(state);
  return judging.opened ?? judging.shown;
}

// Shows the state that `shown` steps leave, while watching.
export function showStep(state, shown) {
  if (state.mode !== 'watch') return state;
  const clamped = Math.max(0, Math.min(shown, lastStep(runShown(state))));
  return { ...state, watch: { ...state.watch, shown: clamped } };
}

export const first = (state) => showStep(state, 0);
export const last = (state) => showStep(state, lastStep(runShown(state)));
export const forward = (state) => showStep(state, state.watch.shown + 1);
export const back = (state) => showStep(state, state.watch.shown - 1);
export const nextPass = (state) => showStep(state, nextPassEnd(runShown(state), state.watch.shown));
export const previousPass = (state) => showStep(state, previousPassEnd(runShown(state), state.watch.shown));

// Plays from where watching stands, or from the start when it stands at the end.
export function play(state) {
  if (state.mode !== 'watch' || state.watch.playing) return state;
  const atEnd = state.watch.shown === lastStep(runShown(state));
  return { ...state, watch: { shown: atEnd ? 0 : state.watch.shown, playing: true } };
}

export function pause(state) {
  if (!state.watch.playing) return state;
  return { ...state, watch: { ...state.watch, playing: false } };
}

// One step on while playing; playing stops at the end.
export function tick(state) {
  if (state.mode !== 'watch' || !state.watch.playing) return state;
  const shown = Math.min(state.watch.shown + 1, lastStep(runShown(state)));
  return { ...state, watch: { shown, playing: shown < lastStep(runShown(state)) } };
}

export function setSpeed(state, speed) {
  return { ...state, speed };
}

export function chooseLanguage(state, language) {
  return language === state.language ? state : { ...state, language };
}

export function toggleSound(state) {
  return { ...state, sound: { ...state.sound, on: !state.sound.on } };
}

// The sound's volume, from 0 to 1.
export function setVolume(state, volume) {
  return { ...state, sound: { ...state.sound, volume: Math.max(0, Math.min(1, volume)) } };
}

function withJudging(state, judging) {
  return { ...state, judging: { ...state.judging, [state.which]: judging } };
}

// The learner's answer about the step asked, one of choicesFor(step). Each step is answered once:
// an answer that comes when no step is asked, or that does not fit the step, changes nothing.
export function answer(state, choice) {
  const judging = judgingShown(state);
  const run = runShown(state);
  if (state.mode !== 'judge' || !judging.asking || judging.shown === lastStep(run)) return state;
  const step = stepNumbered(run, judging.shown + 1);
  if (!choicesFor(step).includes(choice)) return state;
  const answered = { number: step.number, kind: step.kind, choice, right: choice === truthOf(step) };
  return withJudging(state, {
    ...judging, shown: step.number, asking: false, answers: [...judging.answers, answered],
  });
}

// Asks about the step after the one last shown.
export function next(state) {
  const judging = judgingShown(state);
  if (state.mode !== 'judge' || judging.asking || judging.shown === lastStep(runShown(state))) {
    return state;
  }
  return withJudging(state, { ...judging, asking: true });
}

// Judges the data set on show anew, keeping the learner's expectations; undo brings the answers
// back.
export function startAgain(state) {
  const judging = judgingShown(state);
  if (state.mode !== 'judge' || (judging.shown === 0 && judging.asking)) return state;
  return keepingUndo(state, withJudging(state, freshJudging(judging.expected)), 'again');
}

// The state before what dropped the answers, with the offer that it had, if any.
export function undo(state) {
  return state.undo ? state.undo.before : state;
}

// The state that a transition gives, as the learner meets it: the offer to undo what dropped
// answers lasts until the learner does anything else, so that a later stray key cannot bring
// back old data over new.
export function after(state, transition, ...values) {
  const given = transition(state, ...values);
  // A transition that makes or keeps an offer gives an offer of its own; one that leaves the
  // offer as it found it is something else that the learner did.
  if (given === state || transition === undo || given.undo !== state.undo || state.undo === null) return given;
  return { ...given, undo: null };
}

// Opens a step judged wrongly, once every step is judged, to watch it; the results stay.
export function openJudged(state, number) {
  const judging = judgingShown(state);
  const wrong = judging.answers.some((given) => given.number === number && !given.right);
  if (state.mode !== 'judge' || !judgedToEnd(state) || !wrong) return state;
  return withJudging(state, { ...judging, opened: number });
}

export function backToResults(state) {
  const judging = judgingShown(state);
  if (judging.opened === null) return state;
  return withJudging(state, { ...judging, opened: null });
}

// How many of something the learner expects the sort to make, before judging it; '' for none.
export function expect(state, what, value) {
  if (!expectations.includes(what)) return state;
  const judging = judgingShown(state);
  return withJudging(state, { ...judging, expected: { ...judging.expected, [what]: value } });
}

// The learner's guess of the comparisons that the list asked about takes; '' for none.
// Once the figures are shown, the guess stands as it was given.
export function guessGrowth(state, guess) {
  if (state.growth.measured !== null) return state;
  return { ...state, growth: { ...state.growth, guess } };
}

// What the C++ measured of the growth for a seed: shown from now on, with that seed.
export function growthMeasured(state, recorded) {
  return {
    ...state,
    growth: { ...state.growth, seed: recorded.seed, seedRefused: false, measured: growthOf(recorded) },
  };
}

// A seed that the C++ does not take: the figures of the last good one stay.
export function seedRefused(state) {
  return { ...state, growth: { ...state.growth, seedRefused: true } };
}

// The choices that a link holds beyond its data: the data set, the mode and the seed, each where
// the link gives one. A new seed hides figures measured with another until they are asked for.
export function followedLink(state, { which, mode, seed }) {
  const chosen = which === undefined ? state : chooseWhich(state, which);
  const linked = mode === undefined ? chosen : chooseMode(chosen, mode);
  if (seed === undefined || seed === linked.growth.seed) return linked;
  return { ...linked, growth: { ...linked.growth, seed, seedRefused: false, measured: null } };
}

// How the link to the page was handed over: 'copied' to the clipboard, or 'selected' in its field
// for the learner to copy; `link` is the link handed over, which the page says only while it is
// the link to the page as it stands.
export function linkOffered(state, how, link) {
  return { ...state, linkOffered: { how, link } };
}
