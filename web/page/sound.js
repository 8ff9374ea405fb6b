// What a learner hears of the sort, once they turn the sound on: at each comparison the two values,
// each at a pitch that rises with the value's place from the smallest to the largest; after an
// exchange the two again, quickly, the other way round; at the end of a pass a low tone; at the
// sorted end the values from the smallest to the largest. Here is only what to play, as tones:
// player.js plays them, and the session says when (session.js).
import { stepCount, stepNumbered } from './model.js';

// The pitches of the places, a major pentatonic scale up from A3: any two of its notes sound
// well together, and twelve places span under three octaves.
const scale = [0, 2, 4, 7, 9];
function pitchOf(place) {
  const semitones = 12 * Math.floor(place / scale.length) + scale[place % scale.length];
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
    if (number < stepCount(run)) return [tone(110, 0, 2 * note, 'triangle')];
    const sorted = run.states[number].list.map((element) => pitchOf(placeOf(run, element)));
    return sorted.map((frequency, index) => tone(frequency, index * quick, quick, 'triangle'));
  }
  const before = run.states[number - 1].list;
  const [first, second] = [before[step.left], before[step.left + 1]].map((element) => pitchOf(placeOf(run, element)));
  const compared = [tone(first, 0, note), tone(second, note, note)];
  if (!step.exchanged) return compared;
  return [...compared, tone(second, 2 * note + quick, quick, 'triangle'), tone(first, 2 * note + 2 * quick, quick, 'triangle')];
}
