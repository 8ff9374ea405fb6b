// Writes a scene (scene.js) onto the page. It reads nothing but the scene and the page's own
// elements: whatever the page shows of a state, the scene holds.
import { data } from './words.js';

// Writes a message into an element whose children marked data-fill="NAME" stand for the
// placeholders {NAME}: the words around them come from the catalogue, the children stay.
function sayInto(element, key, words, values = {}) {
  const fills = new Map([...element.querySelectorAll('[data-fill]')].map((child) => [child.dataset.fill, child]));
  const marked = Object.fromEntries([...fills.keys()].map((name) => [name, `\u0000${name}\u0000`]));
  const text = words.say(key, { ...values, ...marked });
  element.replaceChildren(...text.split('\u0000').map((part, index) => (index % 2 ? fills.get(part) : part)));
}

// The words that stand still on the page, in a language (languages.js): each element's data-say,
// the labels of data-say-label, and the title; and the language and the direction of the page.
export function sayStill(document, words, direction) {
  const program = data(`bubble-demo ${document.documentElement.dataset.version}`);
  document.documentElement.lang = words.locale;
  document.documentElement.dir = direction;
  document.title = words.say('page.title', { program });
  for (const element of document.querySelectorAll('[data-say]')) {
    sayInto(element, element.dataset.say, words, { program });
  }
  for (const element of document.querySelectorAll('[data-say-label]')) {
    element.setAttribute('aria-label', words.say(element.dataset.sayLabel));
  }
}

function elementOf(document, tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

const svgSpace = 'http://www.w3.org/2000/svg';

function svgOf(document, tag, attributes, text) {
  const made = document.createElementNS(svgSpace, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

const pointsOf = (points) => points.map(({ x, y }) => `${x},${y}`).join(' ');

// Each order's mark has a shape of its own, so that the orders are told apart without colour.
function markOf(document, order, { x, y }) {
  const className = `mark ${order}`;
  if (order === 'sorted') return svgOf(document, 'circle', { class: className, cx: x, cy: y, r: 3.5 });
  if (order === 'reversed') {
    return svgOf(document, 'rect', { class: className, x: x - 3.5, y: y - 3.5, width: 7, height: 7 });
  }
  return svgOf(document, 'polygon', { class: className, points: `${x},${y - 4.5} ${x + 4.5},${y + 3.5} ${x - 4.5},${y + 3.5}` });
}

// Draws a plot (plot.js) into its SVG: the grid and the counts, the lengths, the axes and their
// labels, the bounds with theirs, and each order's line and marks.
function plotDrawn(svg, plot) {
  const document = svg.ownerDocument;
  const { frame } = plot;
  const bottom = frame.height - frame.bottom;
  const right = frame.width - frame.right;
  svg.setAttribute('viewBox', `0 0 ${frame.width} ${frame.height}`);
  svg.setAttribute('aria-label', plot.said);
  const parts = [];
  for (const tick of plot.yTicks) {
    parts.push(svgOf(document, 'line', { class: 'grid', x1: frame.left, x2: right, y1: tick.at, y2: tick.at }),
               svgOf(document, 'text', { class: 'tick y', x: frame.left - 5, y: tick.at + 4, 'text-anchor': 'end' }, tick.label));
  }
  for (const tick of plot.xTicks) {
    parts.push(svgOf(document, 'line', { class: 'axis', x1: tick.at, x2: tick.at, y1: bottom, y2: bottom + 4 }),
               svgOf(document, 'text', { class: 'tick x', x: tick.at, y: bottom + 17, 'text-anchor': 'middle' }, tick.label));
  }
  parts.push(
    svgOf(document, 'line', { class: 'axis', x1: frame.left, x2: right, y1: bottom, y2: bottom }),
    svgOf(document, 'line', { class: 'axis', x1: frame.left, x2: frame.left, y1: frame.top, y2: bottom }),
    svgOf(document, 'text', { class: 'label', x: (frame.left + right) / 2, y: frame.height - 4, 'text-anchor': 'middle' }, plot.xLabel),
    svgOf(document, 'text', { class: 'label', x: 2, y: 14, 'text-anchor': 'start' }, plot.yLabel),
  );
  for (const bound of plot.bounds) {
    const end = bound.points.at(-1);
    parts.push(svgOf(document, 'polyline', { class: `bound ${bound.kind}`, points: pointsOf(bound.points) }),
               svgOf(document, 'text', { class: 'bound-label', x: end.x, y: end.y - 7, 'text-anchor': 'end' }, bound.label));
  }
  for (const series of plot.series) {
    parts.push(svgOf(document, 'polyline', { class: `series ${series.order}`, 'data-order': series.order, points: pointsOf(series.points) }),
               ...series.marks.map((point) => markOf(document, series.order, point)));
  }
  svg.replaceChildren(...parts);
}

function marksOf(item) {
  return ['asked', 'compared', 'moved', 'settled'].filter((mark) => item[mark]);
}

function numbersDrawn(document, numbers) {
  const row = elementOf(document, 'div', 'numbers');
  for (const item of numbers) {
    const cell = elementOf(document, 'div', ['cell', ...marksOf(item)].join(' '));
    const area = elementOf(document, 'span', 'bar-area');
    const bar = elementOf(document, 'span', item.bar.below ? 'bar below' : 'bar');
    bar.style.top = `${item.bar.top}%`;
    bar.style.height = `${item.bar.height}%`;
    area.append(bar);
    cell.append(area, elementOf(document, 'span', 'value', item.value));
    if (item.tag) cell.append(elementOf(document, 'span', 'tag', item.tag));
    row.append(cell);
  }
  return row;
}

function namesDrawn(document, names, slotWord) {
  const table = elementOf(document, 'table', 'names-table');
  const head = elementOf(document, 'tr');
  const titles = [slotWord, ...names[0].bytes.map((byte, at) => String(at))];
  for (const title of titles) {
    const cell = elementOf(document, 'th', '', title);
    cell.scope = 'col';
    head.append(cell);
  }
  const body = elementOf(document, 'tbody');
  for (const item of names) {
    const row = elementOf(document, 'tr', ['slot', ...marksOf(item)].join(' '));
    const label = elementOf(document, 'th', 'index', String(item.index));
    label.scope = 'row';
    row.append(label);
    for (const byte of item.bytes) {
      const classes = [byte.zero ? 'zero' : '', byte.deciding ? 'deciding' : ''].filter(Boolean);
      row.append(elementOf(document, 'td', classes.join(' '), byte.text));
    }
    body.append(row);
  }
  table.append(elementOf(document, 'thead'), body);
  table.tHead.append(head);
  return table;
}

// A painter for the page: paint(scene) shows the scene.
export function painterOf(document) {
  const byId = (id) => document.getElementById(id);
  const fields = { numbers: byId('numbers'), names: byId('names') };
  const code = byId('code');
  const lineOf = Object.fromEntries(code.dataset.lines.split(' ').map((pair) => {
    const [role, line] = pair.split(':');
    return [role, Number(line)];
  }));
  const lines = code.textContent.replace(/\n$/, '').split('\n').map((text) => elementOf(document, 'span', 'line', text));
  code.replaceChildren(...lines);
  const judgingButtons = [...byId('answers').querySelectorAll('button')];
  let painted = null;

  function paintData(scene) {
    byId('language').value = scene.language;
    for (const [which, field] of Object.entries(fields)) {
      byId(`${which}-label`).textContent = scene.rules[which];
      if (scene.texts !== painted?.texts) field.value = scene.texts[which];
      const error = scene.errors[which];
      field.setAttribute('aria-invalid', String(error !== null));
      byId(`${which}-error`).hidden = error === null;
      byId(`${which}-error`).textContent = error ?? '';
    }
    const cases = byId('case');
    cases.querySelector('option[value="own"]').hidden = scene.caseOf !== 'own';
    cases.value = scene.caseOf;
    byId('case-note').textContent = scene.caseNote;
  }

  function paintChoices(scene) {
    for (const radio of document.querySelectorAll('input[name="which"]')) radio.checked = radio.value === scene.which;
    for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === scene.mode;
    byId('expect').hidden = scene.expect.hidden;
    for (const field of byId('expect').querySelectorAll('input')) {
      const value = scene.expect.values[field.id.replace('expect-', '')] ?? '';
      if (field.value !== value) field.value = value;
    }
    byId('steps').hidden = scene.watchControls.hidden;
    byId('play-label').textContent = scene.watchControls.play;
    const speed = byId('speed');
    speed.value = String(scene.speed.value);
    speed.setAttribute('aria-valuetext', scene.speed.said);
    byId('speed-shown').textContent = scene.speed.said;
    byId('sound').setAttribute('aria-pressed', String(scene.sound.on));
    const volume = byId('volume');
    volume.value = String(Math.round(scene.sound.volume * 100));
    volume.setAttribute('aria-valuetext', scene.sound.said);
    byId('answers').hidden = scene.judgeButtons.hidden;
    for (const button of judgingButtons) button.hidden = !scene.judgeButtons.visible.includes(button.id);
    byId('undo-offer').hidden = scene.undoOffer === '';
    byId('undo-offer-text').textContent = scene.undoOffer;
  }

  function paintStep(scene) {
    byId('sentence').textContent = scene.sentence;
    byId('sentence').dataset.verdict = scene.verdict ?? '';
    byId('tally').hidden = scene.tally === '';
    byId('tally').textContent = scene.tally;
    for (const counter of ['comparisons', 'exchanges', 'passes']) byId(counter).textContent = scene.counters[counter];
    byId('step-count').textContent = scene.counters.step;
    const picture = byId('picture');
    picture.replaceChildren(scene.picture.numbers ? numbersDrawn(document, scene.picture.numbers)
                                                  : namesDrawn(document, scene.picture.names, scene.picture.slot));
    picture.setAttribute('aria-label', scene.picture.said);
    const section = byId('watch');
    section.classList.toggle('names', scene.which === 'names');
    section.classList.toggle('judging', scene.mode === 'judge');
    const atWork = scene.loopLine === null ? -1 : lineOf[scene.loopLine];
    lines.forEach((line, index) => line.classList.toggle('at-work', index === atWork));
  }

  function paintSummary(scene) {
    byId('summary').hidden = scene.summary === null;
    const summary = scene.summary ?? { tally: '', expected: [], intro: '', wrong: [], lesson: '' };
    byId('summary-tally').textContent = summary.tally;
    byId('summary-expected').replaceChildren(...summary.expected.map((text) => elementOf(document, 'li', '', text)));
    byId('summary-intro').textContent = summary.intro;
    byId('summary-wrong').replaceChildren(...summary.wrong.map((step) => {
      const button = elementOf(document, 'button', '', step.said);
      button.type = 'button';
      button.dataset.step = String(step.number);
      if (step.opened) button.setAttribute('aria-current', 'step');
      const item = elementOf(document, 'li');
      item.append(button);
      return item;
    }));
    byId('summary-lesson').textContent = summary.lesson;
  }

  function paintRun(scene) {
    byId('run').replaceChildren(...scene.run.items.map((text, index) => {
      const item = elementOf(document, 'li', '', text);
      if (index === scene.run.current) item.setAttribute('aria-current', 'step');
      return item;
    }));
    const report = byId('report');
    report.hidden = scene.report === null;
    report.textContent = scene.report ?? '';
    byId('report-wait').hidden = scene.report !== null;
  }

  // A keyboard user keeps their place: when the last answer brings the results, the focus goes to
  // their heading; back from a step opened there, to that step's button; a judged step's button,
  // drawn anew, keeps it; and where the control with the focus goes, the focus goes to the
  // scene's fallback.
  function keepFocus(scene, focused) {
    if (!focused || focused === document.body) return;
    const stepButton = (number) => document.querySelector(`#summary-wrong [data-step="${number}"]`);
    const wasAnswering = byId('answers').contains(focused);
    const closed = painted?.summary?.wrong.find((step) => step.opened);
    if (wasAnswering && painted?.summary === null && scene.summary !== null) {
      byId('summary-heading').focus();
    } else if (focused.dataset.step && !focused.isConnected) {
      stepButton(focused.dataset.step)?.focus();
    } else if (focused.id === 'back-to-results' && closed) {
      stepButton(closed.number)?.focus();
    } else if (!focused.isConnected || focused.closest('[hidden]')) {
      byId(scene.focusFallback)?.focus();
    }
  }

  function paintLink(scene) {
    byId('link-offered').textContent = scene.link.offered;
    byId('link-field').hidden = !scene.link.selected;
    const field = byId('link-text');
    if (field.value !== scene.link.href) field.value = scene.link.href;
  }

  // The growth is drawn anew only when it changes: a step of the sort leaves it as it was.
  function paintGrowth({ growth }) {
    if (growth === painted?.growth) return;
    byId('growth-intro').textContent = growth.intro;
    byId('growth-question').textContent = growth.question;
    const guess = byId('growth-guess-field');
    if (guess.value !== growth.guess) guess.value = growth.guess;
    guess.readOnly = growth.figures !== null;
    byId('seed-label').textContent = growth.seed.label;
    if (growth.seed.value !== painted?.growth.seed.value) byId('seed').value = growth.seed.value;
    byId('seed').setAttribute('aria-invalid', String(growth.seed.error !== null));
    byId('seed-error').hidden = growth.seed.error === null;
    byId('seed-error').textContent = growth.seed.error ?? '';
    const { figures } = growth;
    byId('growth-figures').hidden = figures === null;
    if (figures === null || figures === painted?.growth.figures) return;
    byId('growth-verdict').textContent = figures.verdict;
    byId('growth-notes').replaceChildren(...figures.notes.map((note) => elementOf(document, 'li', '', note)));
    for (const plot of figures.plots) plotDrawn(byId(`plot-${plot.measure}`), plot);
    byId('growth-table').tBodies[0].replaceChildren(...figures.table.map((row) => {
      const line = elementOf(document, 'tr');
      const length = elementOf(document, 'th', '', row.length);
      length.scope = 'row';
      line.append(length, ...row.cells.map((cell) => elementOf(document, 'td', '', cell)));
      return line;
    }));
  }

  function paintWorksheet({ worksheet }) {
    byId('worksheet-heading').textContent = worksheet.title;
    byId('worksheet-wait').hidden = worksheet.sheet !== null;
    byId('worksheet-sheet').hidden = worksheet.sheet === null;
    const sheet = worksheet.sheet ?? { task: '', passes: [], answers: [], totals: '' };
    const rowOf = (cells) => {
      const line = elementOf(document, 'tr');
      line.append(...cells.map((cell) => elementOf(document, 'td', '', cell)));
      return line;
    };
    byId('worksheet-task').textContent = sheet.task;
    byId('worksheet-rows').replaceChildren(...sheet.passes.map((pass) => rowOf([pass, '', ''])));
    byId('worksheet-answer-rows').replaceChildren(...sheet.answers.map((row) => rowOf([row.pass, row.list, row.exchanges])));
    byId('worksheet-totals').textContent = sheet.totals;
  }

  return function paint(scene) {
    const focused = document.activeElement;
    paintData(scene);
    paintLink(scene);
    paintGrowth(scene);
    paintWorksheet(scene);
    paintChoices(scene);
    paintStep(scene);
    paintSummary(scene);
    paintRun(scene);
    keepFocus(scene, focused);
    painted = scene;
  };
}
