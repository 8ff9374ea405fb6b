// A run of the sort as the C++ recorded it, and what each of its steps means, with no page to draw
// on: the state after each step, who each item is from one state to the next, the sentence of a
// step, the question about a step and its truth, the letters that tell equal numbers apart, and
// the line of the loop at work.
//
// How the page counts, here once for all its modules: a step's `number` runs from 1, as the learner
// counts the steps. A run has a state after each step, and one before the first: a state's index
// `at` runs from 0, the data before the sort, to stepCount(run), the data sorted, which is also the
// number of the last step, so that state `at` is what the first `at` steps leave and
// stepAfter(run, at) is the step that leads on from it. A slot's `byte` is indexed from 0, as the
// C++ indexes it, and so is an item's place in the list, which the page says as the code indexes
// it ("positions 2 and 3"); an item of the learner's typed text is counted from 1 ("number 3"), as
// the C++'s reader counts it (web/watch/watch.h).
import { data, said } from './words.js';

// The run of one data set: `recorded` is the C++'s {start, steps}; `which` is 'numbers' or 'names'.
export function runOf(which, recorded) {
  const steps = recorded.steps.map((step, index) => ({
    ...step,
    number: index + 1,
    kind: 'passExchanges' in step ? 'passEnd' : 'comparison',
  }));
  const states = [{
    list: recorded.start, comparisons: 0, exchanges: 0, passes: 0,
    settledFrom: recorded.start.length,
  }];
  for (const step of steps) {
    const { list, comparisons, exchanges, passes, settledFrom } = step;
    states.push({ list, comparisons, exchanges, passes, settledFrom });
  }
  const origins = originsThrough(steps, recorded.start);
  return { which, steps, states, origins, tags: which === 'numbers' ? tagsOf(origins, recorded.start) : null };
}

// Who each item is: for each state, the index in the first list (its origin) of the item at each
// index, carried along by every exchange, so that the page can follow an item from one state to
// the next.
function originsThrough(steps, start) {
  let origins = start.map((value, index) => index);
  const all = [origins];
  for (const step of steps) {
    if (step.kind === 'comparison' && step.exchanged) {
      origins = [...origins];
      [origins[step.left], origins[step.left + 1]] = [origins[step.left + 1], origins[step.left]];
    }
    all.push(origins);
  }
  return all;
}

// Letters that tell equal numbers apart, a, b and on in the order they start in, carried along
// with their items: one array of letters for each state, or null when the numbers all differ.
function tagsOf(origins, start) {
  const counts = new Map();
  for (const value of start) counts.set(value, (counts.get(value) ?? 0) + 1);
  if ([...counts.values()].every((count) => count === 1)) return null;
  const seenSoFar = new Map();
  const first = start.map((value) => {
    if (counts.get(value) === 1) return '';
    const before = seenSoFar.get(value) ?? 0;
    seenSoFar.set(value, before + 1);
    return String.fromCharCode('a'.charCodeAt(0) + before);
  });
  return origins.map((state) => state.map((origin) => first[origin]));
}

// How many steps the run has: the number of its last step, and the index of its last state.
export function stepCount(run) {
  return run.steps.length;
}

export function stepNumbered(run, number) {
  return run.steps[number - 1];
}

// The step that leads on from state `at`: the one asked about while state `at` is on show.
export function stepAfter(run, at) {
  return stepNumbered(run, at + 1);
}

// What a step did, as the learner answers it: 'exchange' or 'leave' at a comparison, 'another'
// or 'stop' at the end of a pass.
export function truthOf(step) {
  if (step.kind === 'passEnd') return step.passExchanges === 0 ? 'stop' : 'another';
  return step.exchanged ? 'exchange' : 'leave';
}

// The answers a learner may give about a step, the first the one that goes on as before.
export function choicesFor(step) {
  return step.kind === 'passEnd' ? ['another', 'stop'] : ['exchange', 'leave'];
}

// The name in a slot of ten bytes: its bytes up to the first zero, as text.
export function nameOf(slot) {
  const end = slot.indexOf(0);
  return new TextDecoder().decode(new Uint8Array(end === -1 ? slot : slot.slice(0, end)));
}

// The item at `index` in state `at`, as a message.
export function itemSaid(run, at, index) {
  const value = run.states[at].list[index];
  if (run.which === 'names') return said('item.name', { name: data(nameOf(value)) });
  const tag = run.tags?.[at][index];
  return tag ? said('item.numberTagged', { number: data(value), tag })
             : said('item.number', { number: data(value) });
}

// A byte of a slot as the picture shows it: the zero that ends a name as \0, a printable ASCII
// byte as its character, and any other in two hexadecimal digits.
export function byteShown(byte) {
  if (byte === 0) return { kind: 'zero', text: '\\0' };
  if (byte >= 32 && byte < 127) return { kind: 'character', text: String.fromCharCode(byte) };
  return { kind: 'other', text: byte.toString(16).padStart(2, '0') };
}

// A byte in words: as the picture shows it, and in decimal.
function byteSaid(byte) {
  const { kind, text } = byteShown(byte);
  if (kind === 'zero') return said('byte.zero');
  return said(`byte.${kind}`, kind === 'character' ? { character: data(text), code: byte } : { hex: data(text), code: byte });
}

function pairOf(step) {
  return { pass: step.pass, left: step.left, right: step.left + 1 };
}

// What step `number` did, and why; step 0 is the data before the sort.
export function sentenceOf(run, number) {
  if (number === 0) return said(`start.${run.which}`);
  const step = stepNumbered(run, number);
  if (step.kind === 'passEnd') {
    const values = { pass: step.pass, exchanges: said('count.exchanges', { count: step.passExchanges }) };
    return step.passExchanges === 0 ? said(`passEnd.sorted.${run.which}`, values)
                                    : said('passEnd.another', values);
  }
  const values = {
    ...pairOf(step),
    first: itemSaid(run, number - 1, step.left),
    second: itemSaid(run, number - 1, step.left + 1),
  };
  const outcome = step.exchanged ? 'exchanged' : 'kept';
  if (run.which === 'numbers') return said(`compare.numbers.${outcome}`, values);
  const before = run.states[number - 1].list;
  if (before[step.left][step.byte] === 0 && before[step.left + 1][step.byte] === 0) {
    return said('compare.names.same', { ...values, byte: step.byte });
  }
  return said(`compare.names.${outcome}`, {
    ...values,
    byte: step.byte,
    firstByte: byteSaid(before[step.left][step.byte]),
    secondByte: byteSaid(before[step.left + 1][step.byte]),
  });
}

// The question about step `number`, in words that hold nothing of its outcome.
export function questionOf(run, number) {
  const step = stepNumbered(run, number);
  if (step.kind === 'passEnd') return said(`question.passEnd.${run.which}`, { pass: step.pass });
  return said('question.comparison', {
    ...pairOf(step),
    first: itemSaid(run, number - 1, step.left),
    second: itemSaid(run, number - 1, step.left + 1),
  });
}

// The line of the loop at work in state `at`, by its role: 'compare', 'exchange', 'passEnd' or
// 'loopEnd'; null before the first step.
export function lineShown(run, at) {
  if (at === 0) return null;
  const step = stepNumbered(run, at);
  if (step.kind === 'passEnd') return at === stepCount(run) ? 'loopEnd' : 'passEnd';
  return step.exchanged ? 'exchange' : 'compare';
}

// The line of the loop that step `number` is asked about at: where it decides, before it does.
export function lineAsked(run, number) {
  return stepNumbered(run, number).kind === 'passEnd' ? 'loopEnd' : 'compare';
}

// The pair that the step leading to state `at` compared, or null.
export function comparedAt(run, at) {
  if (at === 0) return null;
  const step = stepNumbered(run, at);
  return step.kind === 'comparison' ? { left: step.left, exchanged: step.exchanged, byte: step.byte } : null;
}

// The index of the state that the end of the next pass leaves, or the last; and of the one the
// end of the pass before leaves, or the first.
export function nextPassEnd(run, from) {
  let at = from + 1;
  while (at < stepCount(run) && stepNumbered(run, at).kind !== 'passEnd') ++at;
  return Math.min(at, stepCount(run));
}

export function previousPassEnd(run, from) {
  let at = from - 1;
  while (at > 0 && stepNumbered(run, at).kind !== 'passEnd') --at;
  return Math.max(at, 0);
}
