'use strict';
// Draws what the program's own sort tells it. Every comparison, exchange and pass comes from the
// C++ (createWatch, the WebAssembly module above), which sorts the data with the routines of
// lists/ and answers with every step as JSON: this script only shows a step, its sentence and
// the line of the loop at work, and moves between the steps.

const byId = (id) => document.getElementById(id);
const fields = { numbers: byId('numbers'), names: byId('names') };
const watchSection = byId('watch');
const playButton = byId('play');
const speed = byId('speed');
const page = { runs: null, which: 'numbers', at: 0, timer: null, codeLines: [] };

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

// A name slot's ten bytes as text: the name up to its first zero.
function nameOf(slot) {
  const end = slot.indexOf(0);
  return new TextDecoder().decode(new Uint8Array(end === -1 ? slot : slot.slice(0, end)));
}

function shown(value) {
  return page.which === 'names' ? `\u201c${nameOf(value)}\u201d` : String(value);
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

function run() {
  return page.runs[page.which];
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

function sentenceAt(at) {
  const current = run();
  if (at === 0) {
    return `The ${page.which} before the sort. Step forward to compare the first two neighbours.`;
  }
  const step = current.steps[at - 1];
  if (isPassEnd(step)) {
    const ended = `Pass ${step.pass} ends with ${plural(step.passExchanges, 'exchange')}`;
    return step.passExchanges === 0 ? `${ended}, so the ${page.which} are sorted.` : `${ended}.`;
  }
  const before = stateAt(at - 1).list;
  const first = before[step.left];
  const second = before[step.left + 1];
  const where = `Pass ${step.pass}, positions ${step.left} and ${step.left + 1}`;
  const order = step.exchanged ? 'out of order' : 'in order';
  let why;
  if (page.which === 'numbers') {
    why = `${first} and ${second} are ${order}`;
  } else if (step.byte === 10) {
    why = `${shown(first)} and ${shown(second)} hold the same ten bytes, ${order}`;
  } else {
    why = `${shown(first)} and ${shown(second)} are decided at byte ${step.byte}, ` +
          `${byteSaid(first[step.byte])} against ${byteSaid(second[step.byte])}: ${order}`;
  }
  return `${where}: ${why}, so they ${step.exchanged ? 'are exchanged' : 'stay'}.`;
}

// The line of the loop at work in a step, found by what it says.
function codeLineAt(at) {
  if (at === 0) return -1;
  const current = run();
  const step = current.steps[at - 1];
  let text;
  if (isPassEnd(step)) {
    text = at === current.steps.length ? 'while (exchanges > 0)' : 'watch.pass_ended';
  } else {
    text = step.exchanged ? 'exchange(left);' : 'out_of_order(left);';
  }
  const line = page.codeLines.findIndex((element) => element.textContent.includes(text));
  if (line === -1) throw new Error(`the loop has no line with ${text}`);
  return line;
}

function drawNumbers(picture, state, step) {
  const row = document.createElement('div');
  row.className = 'numbers';
  state.list.forEach((value, index) => {
    const cell = document.createElement('div');
    cell.className = 'cell';
    cell.textContent = value;
    if (step && !isPassEnd(step) && (index === step.left || index === step.left + 1)) {
      cell.classList.add('compared');
      if (step.exchanged) cell.classList.add('moved');
    }
    if (index >= state.settledFrom) cell.classList.add('settled');
    row.append(cell);
  });
  picture.append(row);
}

function drawNames(picture, state, step) {
  const table = document.createElement('table');
  table.className = 'names-table';
  const head = table.createTHead().insertRow();
  for (const title of ['slot', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9]) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = title;
    head.append(th);
  }
  const body = table.createTBody();
  state.list.forEach((slot, index) => {
    const row = body.insertRow();
    row.className = 'slot';
    const compared = step && !isPassEnd(step) && (index === step.left || index === step.left + 1);
    if (compared) row.classList.add('compared');
    if (compared && step.exchanged) row.classList.add('moved');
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
      if (compared && at === step.byte) cell.classList.add('deciding');
    });
  });
  picture.append(table);
}

// The picture's words for whoever cannot see it.
function pictureSaid(state, step) {
  const items = state.list.map(shown).join(', ');
  let said = `The ${page.which}: ${items}.`;
  if (step && !isPassEnd(step)) {
    said += ` Compared: positions ${step.left} and ${step.left + 1}.`;
  }
  if (state.settledFrom < state.list.length) {
    said += ` In place for good: positions ${state.settledFrom} to ${state.list.length - 1}.`;
  }
  return said;
}

function draw() {
  const current = run();
  const state = stateAt(page.at);
  const step = page.at === 0 ? undefined : current.steps[page.at - 1];
  const picture = byId('picture');
  picture.replaceChildren();
  (page.which === 'numbers' ? drawNumbers : drawNames)(picture, state, step);
  picture.setAttribute('aria-label', pictureSaid(state, step));
  watchSection.classList.toggle('names', page.which === 'names');

  byId('sentence').textContent = sentenceAt(page.at);
  byId('step-count').textContent = `${page.at} of ${current.steps.length}`;
  byId('comparisons').textContent = state.comparisons;
  byId('exchanges').textContent = state.exchanges;
  byId('passes').textContent = state.passes;

  const atWork = codeLineAt(page.at);
  page.codeLines.forEach((line, index) => line.classList.toggle('at-work', index === atWork));

  const items = byId('run').children;
  for (let index = 0; index < items.length; ++index) {
    if (index === page.at) items[index].setAttribute('aria-current', 'step');
    else items[index].removeAttribute('aria-current');
  }
}

// The whole run as text: a sentence a step.
function listRun() {
  const list = byId('run');
  list.replaceChildren();
  for (let at = 0; at <= run().steps.length; ++at) {
    const item = document.createElement('li');
    item.textContent = sentenceAt(at);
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

const actions = {
  first: () => show(0),
  'previous-pass': previousPass,
  back: () => show(page.at - 1),
  play: () => (page.timer ? stop() : play()),
  forward: () => show(page.at + 1),
  'next-pass': nextPass,
  last: () => show(run().steps.length),
};
const keys = {
  Home: 'first', PageUp: 'previous-pass', ArrowLeft: 'back', ' ': 'play',
  ArrowRight: 'forward', PageDown: 'next-pass', End: 'last',
};

// Asks the C++ to sort the data in the fields; shows its errors, and keeps the last good run
// and every character typed, when a field breaks the rules.
function sortFields(watch) {
  const answer = JSON.parse(watch(fields.numbers.value, fields.names.value));
  let firstBad = null;
  for (const [which, field] of Object.entries(fields)) {
    const error = byId(`${which}-error`);
    const bad = 'error' in answer[which];
    field.setAttribute('aria-invalid', String(bad));
    error.hidden = !bad;
    error.textContent = bad ? answer[which].error : '';
    if (bad && !firstBad) {
      firstBad = () => {
        field.focus();
        field.setSelectionRange(utf16Index(field.value, answer[which].from),
                                utf16Index(field.value, answer[which].to));
      };
    }
  }
  if (firstBad) {
    firstBad();
    return;
  }
  stop();
  page.runs = answer;
  byId('report').textContent = answer.report;
  page.at = 0;
  listRun();
  draw();
}

function start(module) {
  const watch = module.cwrap('watch', 'string', ['string', 'string']);
  const code = byId('code');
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
    sortFields(watch);
  });
  byId('program-data').addEventListener('click', () => {
    for (const field of Object.values(fields)) field.value = field.dataset.default;
    sortFields(watch);
  });
  for (const radio of document.querySelectorAll('input[name="which"]')) {
    radio.addEventListener('change', () => {
      stop();
      page.which = radio.value;
      page.at = 0;
      listRun();
      draw();
    });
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
  // The keys work wherever the focus is but in a field, which keeps its own keys, and on a
  // button, where Space and Enter press that button.
  document.addEventListener('keydown', (event) => {
    const action = keys[event.key];
    const target = event.target;
    if (!action || event.altKey || event.ctrlKey || event.metaKey) return;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    if (target instanceof HTMLButtonElement && event.key === ' ') return;
    event.preventDefault();
    actions[action]();
  });

  sortFields(watch);
  performance.mark('first-step-drawn');
}

createWatch().then(start);
