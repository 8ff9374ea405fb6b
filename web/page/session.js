// Where the learner stands: one state, changed only by the named transitions below. As in the Elm
// architecture's update, each is a pure function from a state (and what the learner gave) to an
// outcome, { state, effects }: the next state, and, as data, what must happen outside it, which
// loop.js performs. The page draws a state (scene.js) and turns the learner's keys, clicks and
// fields into transitions (input.js); the tests call the same transitions.
//
// A state holds the data on the page and the C++'s runs of them, the text of every field as the
// learner typed it, which data set and mode are chosen, where watching stands, and, for each data
// set, how far the learner has judged it; how the work grows, once the learner has guessed it; the
// language spoken and the one asked for, whose words may still be loading; and the address that a
// link to it starts from. Nothing is changed in place: a transition gives a
// new state, or the same one with no effects when it does not apply, so that a state once drawn
// stays what it was, and one step back (undo) is the state before.
//
// The effects, each an object with its `effect`:
//   { effect: 'sound', number, tones, volume }
//                                   play the tones of step `number` of the run on show (sound.js)
//                                   at the volume, from 0 to 1
//   { effect: 'soundOn' }           let the audio start, in the learner's own act as browsers ask
//   { effect: 'timer', interval }   call tick every `interval` milliseconds, or never (null)
//   { effect: 'address', fragment } write the choices into the address's fragment
//   { effect: 'catalogue', language } load the language's words, then call languageLoaded
//   { effect: 'copy', link }        hand the link to the clipboard, then call linkOffered
//   { effect: 'focus', on, select } move the focus to a part of the page (scene.js names them),
//                                   selecting the text from select.from to select.to where given
//   { effect: 'motion', move, items, direction, duration }
//                                   move the items of the picture named by their origins (model.js)
//                                   for `duration` ms, once the picture shows the state come to:
//                                   move 'exchange', the two items that a step exchanged, seen first
//                                   in their old places and then each sliding to the other's, and
//                                   with direction 'backward' the same played backwards; 'passEnd',
//                                   a short cue of the items that the end of a pass settled;
//                                   'sorted', one of every item, from the smallest up (direction
//                                   'forward' for both)
//   { effect: 'reveal', on }        bring a part of the page into sight, if it is out of it
//
// Steps, states, bytes and places are counted as model.js says at its head.
import { casesOfTexts, casesWith, casesWithChosen, whichOf, textsOf } from './cases.js';
import { growthOf, measures, seedOf } from './growth.js';
import { choicesOf, fragmentOf, linkOf, textsOfChoices } from './link.js';
import {
  choicesFor, nextPassEnd, previousPassEnd, runOf, stepAfter, stepCount, stepNumbered, truthOf,
} from './model.js';
import { tonesOf } from './sound.js';
import { seen } from './words.js';

export const dataSets = ['numbers', 'names'];
export const modes = ['watch', 'judge'];

function outcome(state, ...effects) {
  return { state, effects: effects.filter(Boolean) };
}

const unchanged = (state) => outcome(state);

// Judging a run afresh: no answer yet, and the step after state 0 asked. `at` is the index of
// the state on show, `asking` says whether the step after it is asked; `opened`, once every step
// is judged, is the number of a step opened again from the results; `expected` holds the texts
// of the learner's expectations, by count.
function freshJudging(expected = {}) {
  return { at: 0, asking: true, answers: [], opened: null, expected };
}

// The first state, from what the C++ recorded for the page's first data (which must be good),
// and the case of each data set among those `offered` (cases.js), in the language with the tag
// given (languages.js); `page` is the page's address without its fragment, for links to the state.
export function firstState({ recorded, texts, cases, offered = casesWith(texts), language = 'en', page = '' }) {
  return {
    ...withRuns(recorded, texts),
    offered,
    cases,
    typed: texts,
    own: { numbers: null, names: null },
    language,
    languageAsked: language,
    errors: { numbers: null, names: null },
    which: 'numbers',
    mode: 'watch',
    speed: 2,
    sound: { on: false, volume: 0.5 },
    undo: null,
    // What the last "Sort these" did, said beside it until the learner types again: 'same' where
    // the data on show were those already, 'sorted' where they are new; null where it says nothing.
    sorting: null,
    growth: { seed: 1, seedText: '1', seedRefused: false, guess: '', measured: null },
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
    watching: { at: 0, playing: false },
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
  return !judging.asking && judging.at === stepCount(state.runs[which]);
}

// The index of the state on show: where watching stands, or, judging, the step opened from the
// results or else the last one answered.
export function atShown(state) {
  if (state.mode === 'watch') return state.watching.at;
  const judging = judgingShown(state);
  return judging.opened ?? judging.at;
}

// The effects that follow from a state itself: the timer that its playing asks for, the address
// of its choices (none while a field's data are refused: the address keeps the choices before
// them, as the page does), the sound of the step at `number`, where the sound is on.
function intervalOf(state) {
  return 1000 / state.speed;
}

function timerOf(state) {
  return { effect: 'timer', interval: state.watching.playing ? intervalOf(state) : null };
}

function addressOf(state) {
  return dataSets.some((which) => state.errors[which]) ? null : { effect: 'address', fragment: fragmentOf(state) };
}

function soundOf(state, number) {
  if (!state.sound.on || number === 0) return null;
  return { effect: 'sound', number, tones: tonesOf(runShown(state), number), volume: state.sound.volume };
}

// How long a step's motion takes: while the sort plays, three quarters of a step's interval, so
// that it ends before the next step; stepping by hand, or judging, a fixed short time, short
// enough for a learner who steps twice a second to see the slide whole.
export const motionWhilePlaying = 0.75;
export const motionByHand = 400;

function motionTime(state) {
  return state.watching.playing ? motionWhilePlaying * intervalOf(state) : motionByHand;
}

// What moves when the picture of `run` goes from state `from` to state `to`, in `state`: one step
// on, the step's own motion, an exchange or a pass's end; back by one step, an exchange played
// backwards; on to the end of a pass by more steps, its cue; any other jump, nothing. The sorted
// end is the last pass's end: every item has its cue, from the smallest up.
function motionOf(state, run, from, to) {
  const motion = (move, items, direction = 'forward') =>
    ({ effect: 'motion', move, items, direction, duration: motionTime(state) });
  const exchange = (number) => {
    const step = stepNumbered(run, number);
    if (step.kind !== 'comparison' || !step.exchanged) return null;
    return run.origins[number - 1].slice(step.left, step.left + 2);
  };
  if (to === from - 1) {
    const items = exchange(from);
    return items && motion('exchange', items, 'backward');
  }
  if (to <= from) return null;
  if (stepNumbered(run, to).kind === 'passEnd') {
    if (to === stepCount(run)) return motion('sorted', run.origins[to]);
    const { settledFrom } = run.states[to];
    const items = run.origins[to].slice(settledFrom, run.states[to - 1].settledFrom);
    return items.length > 0 ? motion('passEnd', items) : null;
  }
  const items = to === from + 1 ? exchange(to) : null;
  return items && motion('exchange', items);
}

// What the learner does ends the offer to undo what dropped answers, so that a later stray key
// cannot bring back old data over new; only what makes or keeps an offer, and the timer's ticks,
// leave it.
function byLearner(state) {
  return state.undo === null ? state : { ...state, undo: null };
}

function answersGiven(state) {
  return dataSets.reduce((count, which) => count + state.judging[which].answers.length, 0);
}

// `changed`, with a way back to `before` where it drops answers that `before` holds: a stray key or
// click loses no work that one more cannot bring back. Cases chosen one after another from the
// list, up it or down it, as a held arrow key chooses them, keep the one offer that the first of
// them to drop answers made, so that those answers are one undo away.
function keepingUndo(before, changed, reason) {
  const standing = reason === 'case' && before.undo?.reason === 'case' ? before.undo : null;
  const from = standing?.before ?? before;
  const dropped = answersGiven(from) - answersGiven(changed);
  return dropped > 0 ? { ...changed, undo: { before: from, dropped, reason } } : { ...changed, undo: null };
}

// Where the C++ refused a data set: the focus to its field, with the refused part selected, in
// UTF-16 code units as the browser counts, from the UTF-8 bytes that the C++ counts.
function focusOnError(texts, errors) {
  const bad = dataSets.find((which) => errors[which]);
  if (!bad) return null;
  const { from, to } = errors[bad];
  return { effect: 'focus', on: bad, select: { from: utf16Index(texts[bad], from), to: utf16Index(texts[bad], to) } };
}

function utf16Index(text, byte) {
  const encoder = new TextEncoder();
  let bytes = 0;
  let index = 0;
  for (const character of text) {
    if (bytes >= byte) break;
    bytes += encoder.encode(character).length;
    index += character.length;
  }
  return index;
}

// The learner's own data, kept by data set once sorted, so that a case chosen after them leaves
// them one choice away.
function ownOf(state, texts, cases) {
  return Object.fromEntries(dataSets.map((which) => [which, cases[which] === 'own' ? texts[which] : state.own[which]]));
}

// What the C++ recorded (`record`, texts → recorded) for the texts of the two fields, what it
// refused of each data set, or null, and whether it refused any.
function readingOf(texts, record) {
  const recorded = record(texts);
  const errors = Object.fromEntries(dataSets.map((which) => {
    const run = recorded[which];
    return [which, 'error' in run ? run : null];
  }));
  return { recorded, errors, refused: dataSets.some((which) => errors[which]) };
}

// Bad data leave the runs on show, say what is wrong and keep what is typed.
function dataRefused(state, texts, errors) {
  return outcome(byLearner({ ...state, typed: texts, errors }), focusOnError(texts, errors));
}

// Whether the texts and cases are those on show, none of them refused.
function onShow(state, texts, cases) {
  return dataSets.every((which) =>
    texts[which] === state.texts[which] && cases[which] === state.cases[which] && !state.errors[which]);
}

// The data sets whose list, as the C++ `recorded` it, is another than the one on show.
function renewedBy(state, recorded) {
  return dataSets.filter((which) =>
    JSON.stringify(recorded[which].start) !== JSON.stringify(state.runs[which].states[0].list));
}

// The state with good data on show, the `texts` that the C++ `recorded`, with the case of each
// data set (cases.js): the same data as those on show, however written, keep their run where it
// is; new data start their own run anew, and watching them, where they are on show, from the start.
function withData(state, { texts, cases, recorded }) {
  const taken = {
    ...state, texts, typed: texts, own: ownOf(state, texts, cases), cases,
    errors: Object.fromEntries(dataSets.map((which) => [which, null])),
  };
  const renewed = renewedBy(state, recorded);
  if (renewed.length === 0) return taken;
  const fresh = withRuns(recorded, texts);
  const kept = (part) => Object.fromEntries(dataSets.map((which) =>
    [which, renewed.includes(which) ? fresh[part][which] : state[part][which]]));
  return {
    ...taken, ...fresh, runs: kept('runs'), judging: kept('judging'),
    watching: renewed.includes(state.which) ? fresh.watching : state.watching,
  };
}

// The outcome of a state with the timer and the address that it asks for.
function withTimerAndAddress(state) {
  return outcome(state, timerOf(state), addressOf(state));
}

// The texts of the two fields sorted (`record`, texts → recorded, the C++'s reader), with the case
// of each data set (cases.js), and a way back to the answers that they drop; the data on show, as
// they were, change nothing.
export function dataSorted(state, { texts, cases, record }) {
  const { recorded, errors, refused } = readingOf(texts, record);
  if (refused) return dataRefused(state, texts, errors);
  if (onShow(state, texts, cases)) return unchanged(state);
  return withTimerAndAddress(keepingUndo(state, withData(state, { texts, cases, recorded }), 'data'));
}

// The learner's text in a data field, as typed: without the marks that set the page's data apart
// in its sentences (words.js), which text copied from the page brings along and the C++ would
// refuse. Typing is not yet asking: the offer to undo stands until the text is sorted.
export function typeData(state, which, text) {
  if (!dataSets.includes(which)) return unchanged(state);
  return outcome({ ...state, typed: { ...state.typed, [which]: seen(text) }, sorting: null });
}

// The fields' texts sorted, as the learner asks with Enter or the button, which says whether that
// put new data on show: without a word, a sort of the data on show already would seem to be lost.
export function dataSubmitted(state, record) {
  const texts = state.typed;
  // The C++ reads the texts once: what it recorded also says whether they are new.
  const recorded = record(texts);
  const { state: sorted, effects } = dataSorted(state, {
    texts, cases: casesOfTexts(texts, state.cases, state.offered), record: () => recorded,
  });
  const refused = dataSets.some((which) => sorted.errors[which]);
  const sorting = refused ? null : renewedBy(state, recorded).length === 0 ? 'same' : 'sorted';
  return { state: { ...sorted, sorting }, effects };
}

// The text typed into a data set's field and not yet sorted, or null: what a case chosen now
// would replace, and so keeps as the learner's own.
function unsorted(state, which) {
  const text = state.typed[which];
  return text !== state.texts[which] && text.trim() !== '' ? text : null;
}

// The texts that choosing case `id` puts in the fields, with the case of each data set and the
// data set it teaches on, or null: a case's own data, and the other field's as typed; for 'own',
// the learner's own data of each data set that has them, the text typed last first, shown in the
// data set on show where it has them, or else in the one that has, so that the list and the
// picture show them, whichever case was on show before.
function caseTexts(state, id) {
  if (id === 'own') {
    const own = (which) => unsorted(state, which) ?? state.own[which];
    const owned = dataSets.filter((which) => own(which) !== null);
    return {
      texts: Object.fromEntries(dataSets.map((which) => [which, own(which) ?? state.typed[which]])),
      cases: Object.fromEntries(dataSets.map((which) => [which, own(which) === null ? state.cases[which] : 'own'])),
      which: owned.includes(state.which) ? state.which : owned[0],
    };
  }
  const chosen = state.offered.find((one) => one.id === id);
  if (!chosen) return null;
  return { texts: textsOf(chosen, state.typed), cases: casesWithChosen(chosen, state.cases), which: whichOf(chosen) };
}

// A case chosen from the list: its data sorted, and the data set it teaches on put on show. Text
// typed and never sorted that the case's data replace is kept as the learner's own, one choice
// away, as sorted data of their own are. A field refused that the case leaves as it is stays
// refused and said so, with the run of the data on show: the case takes its own data set, its
// run and the list, whatever the other field holds, so that the list, the picture and the fields
// agree on the case chosen.
export function caseChosen(state, id, record) {
  const chosen = caseTexts(state, id);
  if (chosen === null) return unchanged(state);
  const { cases, which } = chosen;
  const pick = (part, names) => Object.fromEntries(names.map((one) => [one, part[one]]));
  // The fields refused that the case leaves as they are: the C++ reads the data on show in their
  // place, and they keep their text and its error.
  const stillRefused = dataSets.filter((one) => state.errors[one] && chosen.texts[one] === state.typed[one]);
  // The text typed and never sorted that the case replaces, kept as the learner's own.
  const replaced = dataSets.filter((one) => unsorted(state, one) !== null && chosen.texts[one] !== state.typed[one]);
  const texts = { ...chosen.texts, ...pick(state.texts, stillRefused) };
  const { recorded, errors, refused } = readingOf(texts, record);
  if (refused) return dataRefused(state, texts, errors);
  // Cases chosen one after another keep the offer of the first (keepingUndo), though the data of
  // one are on show already.
  const taken = keepingUndo(state, withData(state, { texts, cases, recorded }), 'case');
  return withTimerAndAddress(withWhich({
    ...taken,
    own: { ...taken.own, ...pick(state.typed, replaced) },
    typed: { ...taken.typed, ...pick(state.typed, stillRefused) },
    errors: { ...taken.errors, ...pick(state.errors, stillRefused) },
  }, which));
}

// A link followed (link.js): its data go into the fields and through the C++'s reader as typed data
// do; only good data take the link's data set, mode and seed with them. A fragment that chooses
// nothing, such as a section's own, is left to the browser.
export function linkFollowed(state, fragment, record) {
  const choices = choicesOf(fragment);
  if (Object.keys(choices).length === 0) return unchanged(state);
  const { texts, casesOfData: cases, which } = textsOfChoices(choices, state.typed, state.cases, state.offered);
  const { recorded, errors, refused } = readingOf(texts, record);
  if (refused) return dataRefused(state, texts, errors);
  // The link's other choices come in the same transition as its data, so that an offer to undo
  // what the data dropped outlasts them.
  const taken = onShow(state, texts, cases) ? byLearner(state)
                                            : keepingUndo(state, withData(state, { texts, cases, recorded }), 'data');
  return withTimerAndAddress(linkChoicesTaken(taken, { ...choices, which }));
}

// The choices that a link holds beyond its data: the data set, the mode and the seed, each where
// the link gives one. A new seed hides figures measured with another until they are asked for.
function linkChoicesTaken(state, { which, mode, seed }) {
  const linked = withMode(withWhich(state, which), mode);
  if (seed === undefined || seed === linked.growth.seed) return linked;
  return { ...linked, growth: { ...linked.growth, seed, seedText: String(seed), seedRefused: false, measured: null } };
}

// The state with data set `which` on show, watching it from its beginning; and with `mode`, in
// which watching takes up the step that the judging had on show, and judging where it was left.
// Either as it was where it names none, or the one it has.
function withWhich(state, which) {
  if (which === state.which || !dataSets.includes(which)) return state;
  return { ...state, which, watching: { at: 0, playing: false } };
}

function withMode(state, mode) {
  if (mode === state.mode || !modes.includes(mode)) return state;
  const watching = mode === 'watch' ? { at: atShown(state), playing: false } : { ...state.watching, playing: false };
  return { ...state, mode, watching };
}

export function chooseWhich(state, which) {
  if (which === state.which || !dataSets.includes(which)) return unchanged(state);
  const chosen = withWhich(byLearner(state), which);
  return outcome(chosen, timerOf(chosen), addressOf(chosen));
}

export function chooseMode(state, mode) {
  if (mode === state.mode || !modes.includes(mode)) return unchanged(state);
  const chosen = withMode(byLearner(state), mode);
  return outcome(chosen, timerOf(chosen), addressOf(chosen));
}

// Shows state `at`, while watching; the step come to sounds, and moves as motionOf says.
export function showState(state, at) {
  if (state.mode !== 'watch') return unchanged(state);
  const clamped = Math.max(0, Math.min(at, stepCount(runShown(state))));
  if (clamped === state.watching.at) return unchanged(state);
  return outcome(byLearner({ ...state, watching: { ...state.watching, at: clamped } }), soundOf(state, clamped),
                 motionOf(state, runShown(state), state.watching.at, clamped));
}

export const first = (state) => showState(state, 0);
export const last = (state) => showState(state, stepCount(runShown(state)));
export const forward = (state) => showState(state, state.watching.at + 1);
export const back = (state) => showState(state, state.watching.at - 1);
export const nextPass = (state) => showState(state, nextPassEnd(runShown(state), state.watching.at));
export const previousPass = (state) => showState(state, previousPassEnd(runShown(state), state.watching.at));

// Plays from where watching stands, or from the start when it stands at the end.
export function play(state) {
  if (state.mode !== 'watch' || state.watching.playing) return unchanged(state);
  const atEnd = state.watching.at === stepCount(runShown(state));
  const playing = byLearner({ ...state, watching: { at: atEnd ? 0 : state.watching.at, playing: true } });
  return outcome(playing, timerOf(playing));
}

export function pause(state) {
  if (!state.watching.playing) return unchanged(state);
  const paused = byLearner({ ...state, watching: { ...state.watching, playing: false } });
  return outcome(paused, timerOf(paused));
}

export const playOrPause = (state) => (state.watching.playing ? pause(state) : play(state));

// One step on while playing, which the timer takes, not the learner: it ends no offer to undo.
// Playing stops at the end.
export function tick(state) {
  if (state.mode !== 'watch' || !state.watching.playing) return unchanged(state);
  const end = stepCount(runShown(state));
  const at = Math.min(state.watching.at + 1, end);
  const ticked = { ...state, watching: { at, playing: at < end } };
  return outcome(ticked, soundOf(ticked, at), motionOf(state, runShown(state), state.watching.at, at),
                 at === end ? timerOf(ticked) : null);
}

export function setSpeed(state, speed) {
  if (speed === state.speed) return unchanged(state);
  const faster = byLearner({ ...state, speed });
  return outcome(faster, timerOf(faster));
}

// The learner asks for a language: the list shows it from now on, and the page speaks it once its
// words are loaded (languageLoaded); the language on show, asked again, needs none.
export function chooseLanguage(state, language) {
  if (language === state.languageAsked) return unchanged(state);
  const asked = byLearner({ ...state, languageAsked: language });
  return outcome(asked, language === state.language ? null : { effect: 'catalogue', language });
}

// The words of a language are loaded: the page speaks it from now on, if it is still the one
// asked for. Words that come after the learner has asked for another are left unspoken, so that
// a slow catalogue never wins over the learner's last choice.
export function languageLoaded(state, language) {
  if (language !== state.languageAsked || language === state.language) return unchanged(state);
  return outcome({ ...state, language });
}

export function toggleSound(state) {
  const on = !state.sound.on;
  return outcome(byLearner({ ...state, sound: { ...state.sound, on } }), on ? { effect: 'soundOn' } : null);
}

// The sound's volume, from 0 to 1.
export function setVolume(state, volume) {
  return outcome(byLearner({ ...state, sound: { ...state.sound, volume: Math.max(0, Math.min(1, volume)) } }));
}

function withJudging(state, judging) {
  return { ...state, judging: { ...state.judging, [state.which]: judging } };
}

// The learner's answer about the step asked, one of choicesFor(step); the step answered sounds and
// moves, as its consequence: nothing of it moves before.
// Each step is answered once: an answer that comes when no step is asked, or that does not fit
// the step, changes nothing.
export function answer(state, choice) {
  const judging = judgingShown(state);
  const run = runShown(state);
  if (state.mode !== 'judge' || !judging.asking || judging.at === stepCount(run)) return unchanged(state);
  const step = stepAfter(run, judging.at);
  if (!choicesFor(step).includes(choice)) return unchanged(state);
  const answered = { number: step.number, kind: step.kind, choice, right: choice === truthOf(step) };
  const judged = withJudging(byLearner(state), {
    ...judging, at: step.number, asking: false, answers: [...judging.answers, answered],
  });
  return outcome(judged, soundOf(judged, step.number), motionOf(judged, run, judging.at, step.number));
}

// Asks about the step after the one last shown.
export function next(state) {
  const judging = judgingShown(state);
  if (state.mode !== 'judge' || judging.asking || judging.at === stepCount(runShown(state))) {
    return unchanged(state);
  }
  return outcome(withJudging(byLearner(state), { ...judging, asking: true }));
}

// Judges the data set on show anew, keeping the learner's expectations; undo brings the answers
// back.
export function startAgain(state) {
  const judging = judgingShown(state);
  if (state.mode !== 'judge' || (judging.at === 0 && judging.asking)) return unchanged(state);
  return outcome(keepingUndo(state, withJudging(state, freshJudging(judging.expected)), 'again'));
}

// The state before what dropped the answers, with the offer that it had, if any, and its timer
// and address; nothing sounds, since nothing was asked to. What the learner has typed since into
// a field stays, but where the data brought back take their fields (with the text refused then,
// where a field's was).
export function undo(state) {
  if (!state.undo) return unchanged(state);
  const { before, reason } = state.undo;
  const typed = reason === 'again' ? state.typed : Object.fromEntries(dataSets.map((which) =>
    [which, before.errors[which] ? before.typed[which] : before.texts[which]]));
  const { seedText } = state.growth;
  const typedAsBefore = dataSets.every((which) => typed[which] === before.typed[which]) && seedText === before.growth.seedText;
  const restored = typedAsBefore ? before : { ...before, typed, growth: { ...before.growth, seedText } };
  return outcome(restored, timerOf(restored), addressOf(restored));
}

// Opens a step judged wrongly, once every step is judged, to watch it; the results stay, and the
// step opened sounds.
export function openJudged(state, number) {
  const judging = judgingShown(state);
  const wrong = judging.answers.some((given) => given.number === number && !given.right);
  if (state.mode !== 'judge' || !judgedToEnd(state) || !wrong) return unchanged(state);
  const opened = withJudging(byLearner(state), { ...judging, opened: number });
  // The step opened changes the stage, which the results below it may have scrolled away.
  return outcome(opened, soundOf(opened, number), { effect: 'reveal', on: 'stage' });
}

export function backToResults(state) {
  const judging = judgingShown(state);
  if (judging.opened === null) return unchanged(state);
  return outcome(withJudging(byLearner(state), { ...judging, opened: null }));
}

// How many of something the learner expects the sort to make (one of growth.js's measures),
// before judging it, as typed: '' for
// none; a text that is not a count is kept as typed, and said to be wrong (scene.js).
export function expect(state, what, text) {
  if (!measures.includes(what)) return unchanged(state);
  const judging = judgingShown(state);
  return outcome(withJudging(byLearner(state), { ...judging, expected: { ...judging.expected, [what]: text } }));
}

// An expectation's text as a count, or null where it is none: digits alone, as a count is typed.
export function countOf(text) {
  const trimmed = text.trim();
  return /^\d+$/.test(trimmed) ? Number(trimmed) : null;
}

// The learner's guess of the comparisons that the list asked about takes, as typed: '' for none;
// a text that is not a count is kept as typed, and said to be wrong (scene.js). Once the figures
// are shown, the guess stands as it was given.
export function guessGrowth(state, guess) {
  if (state.growth.measured !== null) return unchanged(state);
  return outcome(byLearner({ ...state, growth: { ...state.growth, guess } }));
}

// The figures asked for, as the C++ measures them (`measure`, seed → recorded) for the seed
// standing; a guess that is not a count is refused, and its field takes the focus, so that the
// figures never stand beside a guess that they leave unsaid.
export function growthAsked(state, measure) {
  if (state.growth.guess.trim() !== '' && countOf(state.growth.guess) === null) {
    return outcome(byLearner(state), { effect: 'focus', on: 'guess' });
  }
  return growthMeasured(state, measure(state.growth.seed));
}

// What the C++ measured of the growth for a seed: shown from now on, with that seed.
export function growthMeasured(state, recorded) {
  const growth = {
    ...state.growth, seed: recorded.seed, seedText: String(recorded.seed), seedRefused: false, measured: growthOf(recorded),
  };
  const measured = byLearner({ ...state, growth });
  return outcome(measured, addressOf(measured));
}

// The learner's text in the seed's field, as typed; as in a data field, the offer to undo stands.
export function typeSeed(state, text) {
  return outcome({ ...state, growth: { ...state.growth, seedText: text } });
}

// The seed typed, measured; a seed that the C++ does not take is refused, and its field takes the
// focus: the figures of the last good one stay.
export function seedSubmitted(state, measure) {
  const seed = seedOf(state.growth.seedText);
  if (seed !== null) return growthMeasured(state, measure(seed));
  return outcome(byLearner({ ...state, growth: { ...state.growth, seedRefused: true } }), { effect: 'focus', on: 'seed' });
}

// The learner asks for a link to the page as it stands: the clipboard takes it, where the browser
// lets the page write to it (linkOffered follows).
export function copyLink(state) {
  return outcome(state, { effect: 'copy', link: linkOf(state) });
}

// How the link to the page was handed over: 'copied' to the clipboard, or 'selected' in its field
// for the learner to copy, which takes the focus; `link` is the link handed over, which the page
// says only while it is the link to the page as it stands.
export function linkOffered(state, how, link) {
  const offered = byLearner({ ...state, linkOffered: { how, link } });
  return outcome(offered, how === 'selected' ? { effect: 'focus', on: 'link', select: { from: 0, to: link.length } } : null);
}
