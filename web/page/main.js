// Draws what the program's own sort tells it. Every comparison, exchange and pass comes from the
// C++ (createWatch, the WebAssembly module above), which sorts the data with the routines of
// lists/ and answers with every step as JSON: this script only shows a step, its sentence and
// the line of the loop at work, moves between the steps, and, when the learner judges the steps,
// holds each answer up to the step that the C++ made.

import { loadWatch } from './load.js';

const byId = (id) => document.getElementById(id);
const fields = { numbers: byId('numbers'), names: byId('names') };
const caseList = byId('case');
const watchSection = byId('watch');
const playButton = byId('play');
const speed = byId('speed');
const answerButtons = {
  exchange: byId('answer-exchange'), leave: byId('answer-leave'),
  another: byId('answer-another'), stop: byId('answer-stop'),
};
const answerSaid = {
  exchange: 'exchange them', leave: 'leave them', another: 'make another pass', stop: 'stop',
};
const page = {
  runs: null, which: 'numbers', at: 0, timer: null, codeLines: [], lineOf: {}, tags: null,
  mode: 'watch',
  // While judging: whether the step after `at` is asked about, and every answer given.
  judge: { asking: true, answers: [] },
};

// The index in `text` (UTF-16, as the browser counts) of its UTF-8 byte `byte`, as C++ counts.
function utf16Index(text, byte) {
  let bytes = 0;
  let index = 0;
  for (const character of text) {
    if (bytes >= byte) break;
    bytes += new TextEncoder().encode(character).length;
    index += character.length;
  }
  return index;
}

// A name slot's bytes as text: the name up to its first zero.
function nameOf(slot) {
  const end = slot.indexOf(0);
  return new TextDecoder().decode(new Uint8Array(end === -1 ? slot : slot.slice(0, end)));
}

function run() {
  return page.runs[page.which];
}

// Letters that tell equal numbers apart, a, b and on in the order they start in, carried along
// by every exchange that the run reports: one array of letters for each step, or null when the
// numbers are all different.
function tagsThrough(current) {
  const counts = new Map();
  for (const value of current.start) counts.set(value, (counts.get(value) ?? 0) + 1);
  if ([...counts.values()].every((count) => count === 1)) return null;
  const seen = new Map();
  let tags = current.start.map((value) => {
    if (counts.get(value) === 1) return '';
    const before = seen.get(value) ?? 0;
    seen.set(value, before + 1);
    return String.fromCharCode('a'.charCodeAt(0) + before);
  });
  const all = [tags];
  for (const step of current.steps) {
    if (!isPassEnd(step) && step.exchanged) {
      tags = [...tags];
      [tags[step.left], tags[step.left + 1]] = [tags[step.left + 1], tags[step.left]];
    }
    all.push(tags);
  }
  return all;
}

// The item at `index` after step `at`, in words.
function itemSaid(at, index) {
  const value = stateAt(at).list[index];
  if (page.which === 'names') return `\u201c${nameOf(value)}\u201d`;
  const tag = page.tags?.[at][index];
  return tag ? `${value} (${tag})` : String(value);
}

function byteShown(byte) {
  if (byte === 0) return '\\0';
  if (byte >= 32 && byte < 127) return String.fromCharCode(byte);
  return byte.toString(16).padStart(2, '0');
}

function byteSaid(byte) {
  if (byte === 0) return 'the zero that ends the name';
  if (byte >= 32 && byte < 127) return `\u201c${String.fromCharCode(byte)}\u201d (${byte})`;
  return `the byte ${byte}`;
}

// The state after step `at`; step 0 is the data before the sort.
function stateAt(at) {
  const current = run();
  if (at === 0) {
    return { list: current.start, comparisons: 0, exchanges: 0, passes: 0,
             settledFrom: current.start.length };
  }
  return current.steps[at - 1];
}

function isPassEnd(step) {
  return step !== undefined && 'passExchanges' in step;
}

function plural(count, word) {
  return `${count === 0 ? 'no' : count} ${word}${count === 1 ? '' : 's'}`;
}

function pairSaid(step) {
  return `Pass ${step.pass}, positions ${step.left} and ${step.left + 1}`;
}

// What step `at` did, and why.
function sentenceAt(at) {
  const current = run();
  if (at === 0) {
    return `The ${page.which} before the sort. Step forward to compare the first two neighbours.`;
  }
  const step = current.steps[at - 1];
  if (isPassEnd(step)) {
    const ended = `Pass ${step.pass} ends with ${plural(step.passExchanges, 'exchange')}`;
    return step.passExchanges === 0 ? `${ended}, so the ${page.which} are sorted.`
                                    : `${ended}, so the sort makes another pass.`;
  }
  const before = stateAt(at - 1).list;
  const first = itemSaid(at - 1, step.left);
  const second = itemSaid(at - 1, step.left + 1);
  const order = step.exchanged ? 'out of order' : 'in order';
  let why;
  if (page.which === 'numbers') {
    why = `${first} and ${second} are ${order}`;
  } else if (step.byte === before[step.left].length) {
    why = `${first} and ${second} hold the same ${before[step.left].length} bytes, ${order}`;
  } else {
    why = `${first} and ${second} are decided at byte ${step.byte}, ` +
          `${byteSaid(before[step.left][step.byte])} against ` +
          `${byteSaid(before[step.left + 1][step.byte])}: ${order}`;
  }
  return `${pairSaid(step)}: ${why}, so they ${step.exchanged ? 'are exchanged' : 'stay'}.`;
}

// The question about step `at` + 1, in words that hold nothing of its outcome.
function questionAt(at) {
  const step = run().steps[at];
  if (isPassEnd(step)) {
    return `Pass ${step.pass} has compared every pair of neighbours. Will the sort make another ` +
           `pass, or stop because the ${page.which} are sorted?`;
  }
  return `${pairSaid(step)}: ${itemSaid(at, step.left)} and ${itemSaid(at, step.left + 1)}. ` +
         'Will the sort exchange them, or leave them as they are?';
}

// The truth about step `at` + 1, as the C++ run made it.
function truthAt(at) {
  const step = run().steps[at];
  if (isPassEnd(step)) return step.passExchanges === 0 ? 'stop' : 'another';
  return step.exchanged ? 'exchange' : 'leave';
}

function tallyOf(answers) {
  const right = answers.filter((answer) => answer.right).length;
  return `${right} of ${answers.length}`;
}

function talliesSaid() {
  const { answers } = page.judge;
  const comparisons = answers.filter((answer) => answer.kind === 'comparison');
  const passEnds = answers.filter((answer) => answer.kind === 'pass end');
  return { all: tallyOf(answers), comparisons: tallyOf(comparisons), passEnds: tallyOf(passEnds) };
}

function verdictSaid() {
  const answer = page.judge.answers.at(-1);
  const verdict = answer.right ? 'Right.' : `Not so: you said ${answerSaid[answer.given]}.`;
  return `${verdict} ${sentenceAt(page.at)} Right so far: ${talliesSaid().all}.`;
}

function judgeDone() {
  return page.mode === 'judge' && !page.judge.asking && page.at === run().steps.length;
}

// The line of the loop at work in a step, or asked about; the page was built with their numbers.
function codeLineAt(at, asking) {
  const steps = run().steps;
  if (asking) return isPassEnd(steps[at]) ? page.lineOf.loopEnd : page.lineOf.compare;
  if (at === 0) return -1;
  const step = steps[at - 1];
  if (isPassEnd(step)) return at === steps.length ? page.lineOf.loopEnd : page.lineOf.passEnd;
  return step.exchanged ? page.lineOf.exchange : page.lineOf.compare;
}

// Bars whose length follows each number, up from a line at zero or down from it, all to one
// scale, so that the largest is seen to rise to the end.
function barOf(value, list) {
  const high = Math.max(0, ...list);
  const low = Math.min(0, ...list);
  const bar = document.createElement('span');
  bar.className = value < 0 ? 'bar below' : 'bar';
  if (high === low) return bar;
  bar.style.top = `${((high - Math.max(value, 0)) / (high - low)) * 100}%`;
  bar.style.height = `${(Math.abs(value) / (high - low)) * 100}%`;
  return bar;
}

function drawNumbers(picture, state, marked) {
  const row = document.createElement('div');
  row.className = 'numbers';
  state.list.forEach((value, index) => {
    const cell = document.createElement('div');
    cell.className = 'cell';
    const area = document.createElement('span');
    area.className = 'bar-area';
    area.append(barOf(value, state.list));
    const shown = document.createElement('span');
    shown.className = 'value';
    shown.textContent = value;
    cell.append(area, shown);
    const tag = page.tags?.[page.at][index];
    if (tag) {
      const letter = document.createElement('span');
      letter.className = 'tag';
      letter.textContent = tag;
      cell.append(letter);
    }
    if (marked && (index === marked.left || index === marked.left + 1)) {
      cell.classList.add(marked.asked ? 'asked' : 'compared');
      if (marked.exchanged) cell.classList.add('moved');
    }
    if (index >= state.settledFrom) cell.classList.add('settled');
    row.append(cell);
  });
  picture.append(row);
}

function drawNames(picture, state, marked) {
  const table = document.createElement('table');
  table.className = 'names-table';
  const head = table.createTHead().insertRow();
  for (const title of ['slot', ...state.list[0].keys()]) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = title;
    head.append(th);
  }
  const body = table.createTBody();
  state.list.forEach((slot, index) => {
    const row = body.insertRow();
    row.className = 'slot';
    const isMarked = marked && (index === marked.left || index === marked.left + 1);
    if (isMarked) row.classList.add(marked.asked ? 'asked' : 'compared');
    if (isMarked && marked.exchanged) row.classList.add('moved');
    if (index >= state.settledFrom) row.classList.add('settled');
    const label = document.createElement('th');
    label.scope = 'row';
    label.className = 'index';
    label.textContent = index;
    row.append(label);
    slot.forEach((byte, at) => {
      const cell = row.insertCell();
      cell.textContent = byteShown(byte);
      if (byte === 0) cell.classList.add('zero');
      if (isMarked && at === marked.byte) cell.classList.add('deciding');
    });
  });
  picture.append(table);
}

// The picture's words for whoever cannot see it.
function pictureSaid(state, marked) {
  const items = state.list.map((value, index) => itemSaid(page.at, index)).join(', ');
  let said = `The ${page.which}: ${items}.`;
  if (marked) {
    said += ` ${marked.asked ? 'Asked about' : 'Compared'}: positions ${marked.left} and ` +
            `${marked.left + 1}.`;
  }
  if (state.settledFrom < state.list.length) {
    said += ` In place for good: positions ${state.settledFrom} to ${state.list.length - 1}.`;
  }
  return said;
}

// Shows the buttons of this moment and hides the rest; the focus, where it was on a button that
// goes, moves to the first that stays, so that a keyboard user keeps their place.
function showButtons(group, wanted) {
  const hadFocus = group.contains(document.activeElement);
  for (const button of group.querySelectorAll('button')) button.hidden = !wanted.includes(button);
  if (hadFocus && document.activeElement.hidden) wanted[0]?.focus();
}

function drawJudging() {
  const judging = page.mode === 'judge';
  const { asking } = page.judge;
  const done = judgeDone();
  byId('steps').hidden = judging;
  byId('answers').hidden = !judging;
  byId('tally').hidden = !judging;
  byId('expect').hidden = !judging || page.at > 0;
  // The report shows the data sorted: while judging, it waits for the last answer.
  byId('report').textContent = judging && !done ? '' : page.runs.report;
  byId('report').hidden = judging && !done;
  byId('report-later').hidden = !judging || done;
  if (!judging) return;

  const next = run().steps[page.at];
  let wanted = [];
  if (asking) {
    wanted = isPassEnd(next) ? [answerButtons.another, answerButtons.stop]
                             : [answerButtons.exchange, answerButtons.leave];
  } else if (!done) {
    wanted = [byId('next-step')];
  }
  showButtons(byId('answers'), [...wanted, byId('judge-again')]);
  const tallies = talliesSaid();
  byId('tally').textContent = `Right so far: ${tallies.all} (comparisons ${tallies.comparisons}, ` +
                              `pass ends ${tallies.passEnds})`;
}

function drawSummary() {
  const summary = byId('summary');
  const wasHidden = summary.hidden;
  summary.hidden = !judgeDone();
  if (summary.hidden) return;
  const { answers } = page.judge;
  const tallies = talliesSaid();
  byId('summary-tally').textContent = `You judged ${tallies.all} steps rightly: ` +
    `${tallies.comparisons} comparisons and ${tallies.passEnds} pass ends.`;

  const expected = byId('summary-expected');
  expected.replaceChildren();
  const last = stateAt(page.at);
  for (const what of ['comparisons', 'exchanges', 'passes']) {
    const guess = byId(`expect-${what}`).value;
    if (guess === '') continue;
    const item = document.createElement('li');
    item.textContent = `${what[0].toUpperCase()}${what.slice(1)}: you expected ${guess}, ` +
                       `the run made ${last[what]}.`;
    expected.append(item);
  }

  const wrong = answers.filter((answer) => !answer.right);
  const list = byId('summary-wrong');
  list.replaceChildren();
  const intro = document.createElement('p');
  intro.textContent = wrong.length === 0 ? 'You judged every step rightly.'
                                         : 'Judged wrongly; open a step to watch it:';
  list.append(intro);
  if (wrong.length > 0) {
    const items = document.createElement('ul');
    for (const answer of wrong) {
      const step = run().steps[answer.at - 1];
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = isPassEnd(step) ? `Step ${answer.at}: the end of pass ${step.pass}`
                                           : `Step ${answer.at}: ${pairSaid(step).toLowerCase()}`;
      button.addEventListener('click', () => {
        setMode('watch');
        show(answer.at);
      });
      const item = document.createElement('li');
      item.append(button);
      items.append(item);
    }
    list.append(items);
  }
  if (wasHidden && byId('answers').contains(document.activeElement)) byId('summary-heading').focus();
}

function draw() {
  const current = run();
  const judging = page.mode === 'judge';
  const asking = judging && page.judge.asking;
  const state = stateAt(page.at);
  // While a step is asked about, its pair is marked, and nothing of what the sort does with it.
  const step = asking ? current.steps[page.at] : current.steps[page.at - 1];
  let marked = null;
  if (step && !isPassEnd(step) && (asking || page.at > 0)) {
    marked = asking ? { left: step.left, asked: true }
                    : { left: step.left, exchanged: step.exchanged, byte: step.byte };
  }
  const picture = byId('picture');
  picture.replaceChildren();
  (page.which === 'numbers' ? drawNumbers : drawNames)(picture, state, marked);
  picture.setAttribute('aria-label', pictureSaid(state, marked));
  watchSection.classList.toggle('names', page.which === 'names');
  watchSection.classList.toggle('judging', judging);

  let sentence = sentenceAt(page.at);
  if (asking) sentence = questionAt(page.at);
  else if (judging && page.at > 0) sentence = verdictSaid();
  byId('sentence').textContent = sentence;
  byId('step-count').textContent = judging && !judgeDone() ? String(page.at)
                                                           : `${page.at} of ${current.steps.length}`;
  byId('comparisons').textContent = state.comparisons;
  byId('exchanges').textContent = state.exchanges;
  byId('passes').textContent = state.passes;

  const atWork = codeLineAt(page.at, asking);
  page.codeLines.forEach((line, index) => line.classList.toggle('at-work', index === atWork));

  if (judging) listRun();
  const items = byId('run').children;
  for (let index = 0; index < items.length; ++index) {
    if (index === page.at) items[index].setAttribute('aria-current', 'step');
    else items[index].removeAttribute('aria-current');
  }
  drawJudging();
  drawSummary();
}

// The run as text, a sentence a step: all of it when watching, and only the steps shown so far
// when judging, each wrongly judged one with the answer given.
function listRun() {
  const list = byId('run');
  const last = page.mode === 'judge' ? page.at : run().steps.length;
  const given = new Map(page.judge.answers.map((answer) => [answer.at, answer]));
  list.replaceChildren();
  for (let at = 0; at <= last; ++at) {
    const item = document.createElement('li');
    item.textContent = sentenceAt(at);
    const answer = page.mode === 'judge' ? given.get(at) : undefined;
    if (answer && !answer.right) item.textContent += ` You said: ${answerSaid[answer.given]}.`;
    list.append(item);
  }
}

function show(at) {
  page.at = Math.max(0, Math.min(at, run().steps.length));
  draw();
}

function stop() {
  clearInterval(page.timer);
  page.timer = null;
  playButton.firstChild.textContent = 'Play ';
}

function play() {
  if (page.at === run().steps.length) show(0);
  playButton.firstChild.textContent = 'Pause ';
  page.timer = setInterval(() => {
    show(page.at + 1);
    if (page.at === run().steps.length) stop();
  }, 1000 / Number(speed.value));
}

function nextPass() {
  const steps = run().steps;
  let at = page.at + 1;
  while (at < steps.length && !isPassEnd(steps[at - 1])) ++at;
  show(at);
}

function previousPass() {
  const steps = run().steps;
  let at = page.at - 1;
  while (at > 0 && !isPassEnd(steps[at - 1])) --at;
  show(at);
}

// Starts the run anew, from the data before the sort: for a new mode, new data or another data set.
function restart() {
  stop();
  page.at = 0;
  page.judge = { asking: true, answers: [] };
  listRun();
  draw();
}

function setMode(mode) {
  page.mode = mode;
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.checked = radio.value === mode;
  }
  // Leaving the judging keeps the step on show, from where the learner may watch freely.
  if (mode === 'watch') {
    listRun();
    draw();
  } else {
    restart();
  }
}

function setWhich(which) {
  page.which = which;
  for (const radio of document.querySelectorAll('input[name="which"]')) {
    radio.checked = radio.value === which;
  }
  page.tags = which === 'numbers' ? tagsThrough(run()) : null;
  restart();
}

function answer(given) {
  if (page.mode !== 'judge' || !page.judge.asking || page.at === run().steps.length) return;
  const step = run().steps[page.at];
  const kind = isPassEnd(step) ? 'pass end' : 'comparison';
  if ((kind === 'pass end') !== (given === 'another' || given === 'stop')) return;
  page.judge.answers.push({ at: page.at + 1, given, kind, right: given === truthAt(page.at) });
  page.judge.asking = false;
  show(page.at + 1);
}

function nextStep() {
  if (page.mode !== 'judge' || page.judge.asking || page.at === run().steps.length) return;
  page.judge.asking = true;
  draw();
}

const actions = {
  first: () => show(0),
  'previous-pass': previousPass,
  back: () => show(page.at - 1),
  play: () => (page.timer ? stop() : play()),
  forward: () => show(page.at + 1),
  'next-pass': nextPass,
  last: () => show(run().steps.length),
  'answer-exchange': () => answer('exchange'),
  'answer-leave': () => answer('leave'),
  'answer-another': () => answer('another'),
  'answer-stop': () => answer('stop'),
  'next-step': nextStep,
  'judge-again': restart,
};
const keys = {
  watch: {
    Home: 'first', PageUp: 'previous-pass', ArrowLeft: 'back', ' ': 'play',
    ArrowRight: 'forward', PageDown: 'next-pass', End: 'last',
  },
  judge: {
    e: 'answer-exchange', l: 'answer-leave', a: 'answer-another', s: 'answer-stop',
    n: 'next-step', Home: 'judge-again',
  },
};

// Whether the element with the focus keeps the key for itself: a text field or the list of cases
// every key, a radio button its arrows and Space, the speed slider its arrows and the keys that
// move it to an end or by a page, and a button Space and Enter, which press it.
function keptByFocus(target, key) {
  if (target instanceof HTMLSelectElement || target instanceof HTMLTextAreaElement) return true;
  if (target instanceof HTMLInputElement) {
    if (target.type === 'radio') return key.startsWith('Arrow') || key === ' ';
    if (target.type === 'range') {
      return key.startsWith('Arrow') || ['Home', 'End', 'PageUp', 'PageDown'].includes(key);
    }
    return true;
  }
  return target instanceof HTMLButtonElement && (key === ' ' || key === 'Enter');
}

// Asks the C++ to sort the data in the fields; shows its errors, and keeps the last good run
// and every character typed, when a field breaks the rules. Says whether the data were good.
function sortFields(watch) {
  const answerJson = JSON.parse(watch(fields.numbers.value, fields.names.value));
  for (const [which, rule] of Object.entries(answerJson.rules)) byId(`${which}-rule`).textContent = rule;
  let firstBad = null;
  for (const [which, field] of Object.entries(fields)) {
    const error = byId(`${which}-error`);
    const bad = 'error' in answerJson[which];
    field.setAttribute('aria-invalid', String(bad));
    error.hidden = !bad;
    error.textContent = bad ? answerJson[which].error : '';
    if (bad && !firstBad) {
      firstBad = () => {
        field.focus();
        field.setSelectionRange(utf16Index(field.value, answerJson[which].from),
                                utf16Index(field.value, answerJson[which].to));
      };
    }
  }
  if (firstBad) {
    firstBad();
    return false;
  }
  page.runs = answerJson;
  setWhich(page.which);
  return true;
}

function showCaseNote() {
  byId('case-note').textContent = caseList.selectedOptions[0].dataset.note;
}

// Fills the fields with the chosen case's data, sorts them, and shows the data set it teaches on.
function chooseCase(watch) {
  const chosen = caseList.selectedOptions[0].dataset;
  for (const [which, field] of Object.entries(fields)) {
    if (chosen[which]) field.value = chosen[which];
  }
  showCaseNote();
  if (!sortFields(watch)) return;
  if (!chosen.numbers !== !chosen.names) setWhich(chosen.numbers ? 'numbers' : 'names');
}

function start(watch) {
  const code = byId('code');
  page.lineOf = Object.fromEntries(code.dataset.lines.split(' ').map((pair) => {
    const [role, line] = pair.split(':');
    return [role, Number(line)];
  }));
  const lines = code.textContent.replace(/\n$/, '').split('\n');
  code.replaceChildren(...lines.map((text) => {
    const line = document.createElement('span');
    line.className = 'line';
    line.textContent = text;
    return line;
  }));
  page.codeLines = [...code.children];

  byId('data').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!sortFields(watch)) return;
    const chosen = caseList.selectedOptions[0].dataset;
    const same = Object.entries(fields).every(([which, field]) =>
      !chosen[which] || chosen[which] === field.value);
    if (!same) {
      caseList.value = 'own';
      caseList.selectedOptions[0].hidden = false;
      showCaseNote();
    }
  });
  caseList.addEventListener('change', () => chooseCase(watch));
  for (const radio of document.querySelectorAll('input[name="which"]')) {
    radio.addEventListener('change', () => setWhich(radio.value));
  }
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', () => setMode(radio.value));
  }
  for (const [id, action] of Object.entries(actions)) {
    byId(id).addEventListener('click', action);
  }
  speed.addEventListener('input', () => {
    const said = `${speed.value} step${speed.value === '1' ? '' : 's'} a second`;
    speed.setAttribute('aria-valuetext', said);
    byId('speed-shown').textContent = said;
    if (page.timer) {
      stop();
      play();
    }
  });
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const modeKeys = keys[page.mode];
    const action = modeKeys[event.key] ?? modeKeys[event.key.toLowerCase()];
    if (!action || keptByFocus(event.target, event.key)) return;
    event.preventDefault();
    actions[action]();
  });

  showCaseNote();
  sortFields(watch);
  performance.mark('first-step-drawn');
}

// A page whose C++ cannot be loaded says so, rather than standing silent.
loadWatch().then(start).catch((error) => {
  const said = byId('load-error');
  said.textContent = `The sort could not be started, so this page cannot show it (${error}). ` +
                     'Try a current browser.';
  said.hidden = false;
});
