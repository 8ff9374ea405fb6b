// What a learner hears of the sort, once they turn the sound on: at each comparison the two values,
// each at a pitch that rises with the value's place from the smallest to the largest; after an
// exchange the two again, quickly, the other way round; at the end of a pass a low tone; at the
// sorted end the values from the smallest to the largest. Here is only what to play, as tones:
// player.js plays them.
import { lastStep, stepNumbered } from './model.js';

// The pitches of the places, a major pentatonic scale up from A3: any two of its notes sound
// well together, and twelve places span under three octaves.
const steps = [0, 2, 4, 7, 9];
function pitchOf(place) {
  const semitones = 12 * Math.floor(place / steps.length) + steps[place % steps.length];
  return 220 * 2 ** (semitones / 12);
}

// The place of an element among the run's distinct elements, from 0 for the smallest: the run's
// last state holds them in the C++'s order, which is strncmp's for names.
function placeOf(run, element) {
  const distinct = [...new Set(run.states.at(-1).list.map(String))];
  return distinct.indexOf(String(element));
}

const note = 0.14;
const quick = 0.07;

function tone(frequency, start, length, wave = 'sine') {
  return { frequency, start, length, wave };
}

// The tones of step `number`, each with its start and length in seconds from the step.
export function tonesOf(run, number) {
  const step = stepNumbered(run, number);
  if (step.kind === 'passEnd') {
    if (number < lastStep(run)) return [tone(110, 0, 2 * note, 'triangle')];
    const sorted = run.states[number].list.map((element) => pitchOf(placeOf(run, element)));
    return sorted.map((frequency, index) => tone(frequency, index * quick, quick, 'triangle'));
  }
  const before = run.states[number - 1].list;
  const [first, second] = [before[step.left], before[step.left + 1]].map((element) => pitchOf(placeOf(run, element)));
  const compared = [tone(first, 0, note), tone(second, note, note)];
  if (!step.exchanged) return compared;
  return [...compared, tone(second, 2 * note + quick, quick, 'triangle'), tone(first, 2 * note + 2 * quick, quick, 'triangle')];
}

// The step that a learner hears after a transition from `before` to `after`, or null: while
// watching, the step come to; while judging, the step just answered, and never the one asked;
// a step opened from the results. Nothing when the sound is off, or the data or the data set
// changed.
export function heardAfter(before, after) {
  if (!after.sound.on || before.runs !== after.runs || before.which !== after.which) return null;
  if (after.mode === 'watch') {
    const moved = before.mode === 'watch' && after.watch.shown !== before.watch.shown;
    return moved && after.watch.shown > 0 ? after.watch.shown : null;
  }
  const was = before.judging[before.which];
  const now = after.judging[after.which];
  if (before.mode === 'judge' && now.answers.length === was.answers.length + 1) return now.answers.at(-1).number;
  if (now.opened !== null && now.opened !== was.opened) return now.opened;
  return null;
}
