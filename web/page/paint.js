// Writes a scene (scene.js) onto the page: whatever the page shows of a state, the scene holds, and
// nothing here reads the page to decide what to draw but the key of each still word's message,
// which the page's HTML gives it (sayStill). Beside the scene, a painter keeps the scene it drew
// before, to draw anew only what changed; and to keep a keyboard user's place, it reads where the
// focus is, and whether that element is still on the page and shown (keepFocus). `ids` is the one
// table from the names that a scene and input.js give the parts of the page to their HTML ids.
import { measures } from './growth.js';
import { play, placesIn } from './motion.js';
import { controls } from './scene.js';
import { dataSets, modes } from './session.js';
import { data } from './words.js';

// The HTML id of each part of the page that a scene or input.js names. The lines of the loop's code
// are named by their role (model.js, lineShown), and their ids given by the page's build
// (web/assemble.cmake).
export const ids = {
  first: 'first', previousPass: 'previous-pass', back: 'back', play: 'play', forward: 'forward',
  nextPass: 'next-pass', last: 'last',
  answerExchange: 'answer-exchange', answerLeave: 'answer-leave', answerAnother: 'answer-another',
  answerStop: 'answer-stop', nextStep: 'next-step', backToResults: 'back-to-results', startAgain: 'judge-again',
  undo: 'undo-button', sound: 'sound',
  numbers: 'numbers', names: 'names',
  'expect.comparisons': 'expect-comparisons', 'expect.exchanges': 'expect-exchanges', 'expect.passes': 'expect-passes',
  guess: 'growth-guess-field', seed: 'seed', link: 'link-text',
  'numbers.error': 'numbers-error', 'names.error': 'names-error', 'seed.error': 'seed-error',
  'guess.error': 'growth-guess-error',
  'expect.comparisons.error': 'expect-comparisons-error', 'expect.exchanges.error': 'expect-exchanges-error',
  'expect.passes.error': 'expect-passes-error',
  caseList: 'case', languageList: 'language',
  'which.numbers': 'which-numbers', 'which.names': 'which-names', 'mode.watch': 'mode-watch', 'mode.judge': 'mode-judge',
  speed: 'speed', volume: 'volume', copyLink: 'copy-link',
  dataForm: 'data', guessForm: 'growth-guess', seedForm: 'growth-seed',
  judgingControls: 'judging-controls', watchingControls: 'watching-controls',
  resultsHeading: 'results-heading', resultsWrong: 'results-wrong',
  'line.compare': 'line-compare', 'line.exchange': 'line-exchange',
  'line.passEnd': 'line-pass-end', 'line.loopEnd': 'line-loop-end',
};

// The parts of the page that an effect brings into sight, each from its first element to its last:
// the stage, from the picture to the step's sentence.
const revealed = { stage: ['picture', 'sentence'] };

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
  svg.setAttribute('aria-label', plot.description);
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

// A share in hundredths of a percent, which every engine writes back into the style attribute as
// given: the picture in the page's HTML (web/first_picture.mjs) is then the one drawn here.
const percentOf = (share) => `${Math.round(share * 100) / 100}%`;

// Whether the values of `count` items, the widest of them `widest` characters long, stand upright
// in their cells in every window (page.css): in the narrowest, 320 px wide, whose picture is
// 288 px, less 18 px for a scrollbar, each cell its share less the gaps (1.5vw) and a marked
// cell's borders (3 px a side), and a character 0.6 of the type (0.4rem + 3vw, 0.2rem + 3vw from
// nine items); and in the widest, where a cell is at most 10rem and the type 1.6rem. In between,
// a cell grows faster than its type. Where they do not, the values stand sideways in every
// window, so that each reads on one line.
function upright(count, widest) {
  const character = 0.6 * (count >= 9 ? 12.8 : 16);
  return widest * character <= (270 - (count - 1) * 4.8) / count - 6 && widest * 0.6 * 25.6 <= 160 - 6;
}

function numbersDrawn(document, numbers) {
  const widest = Math.max(...numbers.map((item) => item.value.length));
  const row = elementOf(document, 'div', upright(numbers.length, widest) ? 'numbers' : 'numbers sideways');
  for (const item of numbers) {
    const cell = elementOf(document, 'div', ['cell', ...marksOf(item)].join(' '));
    cell.dataset.item = String(item.origin);
    const area = elementOf(document, 'span', 'bar-area');
    const bar = elementOf(document, 'span', item.bar.below ? 'bar below' : 'bar');
    bar.style.top = percentOf(item.bar.top);
    bar.style.height = percentOf(item.bar.height);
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
    row.dataset.item = String(item.origin);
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

// The picture of a scene (scene.js's picture): the numbers' cells, or the names' table. The
// page's build draws the first step's with it too, into the HTML (web/first_picture.mjs).
export function pictureDrawn(document, picture) {
  return picture.numbers ? numbersDrawn(document, picture.numbers)
                         : namesDrawn(document, picture.names, picture.slot);
}

// What a picture draws, without the words that say it, which its label holds.
const drawingOf = ({ description, ...drawing }) => JSON.stringify(drawing);

// The parts of the page that paint() draws into: the document, and each element by its id.
function pageOf(document) {
  const byId = (id) => document.getElementById(id);
  return { document, byId, named: (name) => byId(ids[name]) };
}

// A field takes the text of the scene where it is another than the one drawn before, so that the
// caret of a learner who types stays where it is; and says what is wrong with it, or nothing.
function fieldDrawn(page, name, { text, error }, before) {
  const field = page.named(name);
  if (text !== before?.text) field.value = text;
  field.setAttribute('aria-invalid', String(error !== null));
  const errorShown = page.named(`${name}.error`);
  errorShown.hidden = error === null;
  errorShown.textContent = error ?? '';
}

// A list's options, drawn anew where they are others than those drawn before, and the one chosen.
function optionsDrawn(list, { options, chosen }, before, optionOf) {
  if (JSON.stringify(options) !== JSON.stringify(before?.options)) {
    list.replaceChildren(...options.map((one) => optionOf(list.ownerDocument, one)));
  }
  list.value = chosen;
}

function caseOptionOf(document, { id, label }) {
  const option = document.createElement('option');
  option.value = id;
  option.textContent = label;
  return option;
}

// Each language named in itself, for a learner who does not read the one on show.
function languageOptionOf(document, { tag, name, direction }) {
  const option = document.createElement('option');
  option.value = tag;
  option.lang = tag;
  option.dir = direction;
  option.textContent = name;
  return option;
}

function paintStill(page, scene, painted, words) {
  if (scene.language.tag !== painted?.language.tag) sayStill(page.document, words, scene.language.direction);
}

function paintData(page, scene, painted) {
  const { byId } = page;
  optionsDrawn(page.named('languageList'), scene.languages, painted?.languages, languageOptionOf);
  for (const which of dataSets) {
    byId(`${which}-label`).textContent = scene.rules[which];
    fieldDrawn(page, which, scene.fields[which], painted?.fields[which]);
  }
  optionsDrawn(page.named('caseList'), scene.caseList, painted?.caseList, caseOptionOf);
  byId('case-note').textContent = scene.caseNote;
  byId('data-status').textContent = scene.sorting;
}

function paintChoices(page, scene, painted) {
  const { byId } = page;
  for (const which of dataSets) page.named(`which.${which}`).checked = which === scene.which;
  for (const mode of modes) page.named(`mode.${mode}`).checked = mode === scene.mode;
  byId('expect').hidden = scene.expectHidden;
  for (const name of measures.map((what) => `expect.${what}`)) {
    fieldDrawn(page, name, scene.fields[name], painted?.fields[name]);
  }
  page.named('watchingControls').hidden = scene.watchingHidden;
  byId('play-label').textContent = scene.playLabel;
  const speed = page.named('speed');
  speed.value = String(scene.speed.value);
  speed.setAttribute('aria-valuetext', scene.speed.valueText);
  byId('speed-shown').textContent = scene.speed.valueText;
  page.named('sound').setAttribute('aria-pressed', String(scene.sound.on));
  const volume = page.named('volume');
  volume.value = String(Math.round(scene.sound.volume * 100));
  volume.setAttribute('aria-valuetext', scene.sound.valueText);
  page.named('judgingControls').hidden = scene.judgingHidden;
  for (const name of controls.judging) page.named(name).hidden = !scene.judgingButtons.includes(name);
  byId('undo-offer').hidden = scene.undoOffer === '';
  byId('undo-offer-text').textContent = scene.undoOffer;
}

// Whether the picture of `scene` is another drawing than the one of `painted`, the scene drawn
// before; the first scene's stands in the page's HTML already, drawn from the same state with
// this painter by the page's build (web/first_picture.mjs), for the browser to paint at once.
const pictureChanged = (scene, painted) => painted !== null && drawingOf(scene.picture) !== drawingOf(painted.picture);

// The picture is drawn anew only where it changed, so that each item keeps its element, and a
// paint of anything else leaves its motion going.
function paintPicture(page, scene, painted) {
  const picture = page.byId('picture');
  if (pictureChanged(scene, painted)) picture.replaceChildren(pictureDrawn(page.document, scene.picture));
  picture.setAttribute('aria-label', scene.picture.description);
}

// The step beside its picture: its sentence and verdict, the tally, the counters, the stage's data
// set and mode, and the line of the loop at work.
function paintStep(page, scene, painted) {
  const { byId } = page;
  byId('sentence').textContent = scene.sentence;
  byId('sentence').dataset.verdict = scene.verdict;
  byId('tally').hidden = scene.tally === '';
  byId('tally').textContent = scene.tally;
  for (const what of measures) byId(what).textContent = scene.counters[what];
  byId('step-count').textContent = scene.counters.step;
  const section = byId('stage');
  section.classList.toggle('names', scene.which === 'names');
  section.classList.toggle('judging', scene.mode === 'judge');
  const lineOf = (role) => page.named(`line.${role}`);
  if (painted?.loopLine) lineOf(painted.loopLine).classList.remove('at-work');
  if (scene.loopLine !== null) {
    lineOf(scene.loopLine).classList.add('at-work');
    litInSight(lineOf(scene.loopLine));
  }
}

// The code's box is as tall as the window allows and scrolls: the line lit comes into its view,
// without moving the page.
function litInSight(line) {
  const box = line.closest('pre');
  const [lit, shown] = [line.getBoundingClientRect(), box.getBoundingClientRect()];
  if (lit.top < shown.top || lit.bottom > shown.bottom) box.scrollTop += lit.top - shown.top - (shown.height - lit.height) / 2;
}

function paintResults(page, scene) {
  const { byId, document } = page;
  byId('results').hidden = scene.results === null;
  const results = scene.results ?? { tally: '', expected: [], intro: '', wrong: [], lesson: '' };
  byId('results-tally').textContent = results.tally;
  byId('results-expected').replaceChildren(...results.expected.map((text) => elementOf(document, 'li', '', text)));
  byId('results-intro').textContent = results.intro;
  page.named('resultsWrong').replaceChildren(...results.wrong.map((step) => {
    const button = elementOf(document, 'button', '', step.label);
    button.type = 'button';
    button.dataset.step = String(step.number);
    if (step.opened) button.setAttribute('aria-current', 'step');
    const item = elementOf(document, 'li');
    item.append(button);
    return item;
  }));
  byId('results-lesson').textContent = results.lesson;
}

function paintRun(page, scene) {
  const { byId, document } = page;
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

function paintLink(page, scene, painted) {
  const { byId } = page;
  byId('link-offered').textContent = scene.link.offered;
  byId('link-field').hidden = !scene.link.selected;
  if (scene.link.href !== painted?.link.href) page.named('link').value = scene.link.href;
}

// The growth is drawn anew only when its scene changes (scene.js makes it anew only then): a step
// of the sort leaves it as it was.
function paintGrowth(page, scene, painted) {
  const { byId, document } = page;
  fieldDrawn(page, 'guess', scene.fields.guess, painted?.fields.guess);
  page.named('guess').readOnly = scene.guessFixed;
  byId('seed-label').textContent = scene.seedLabel;
  fieldDrawn(page, 'seed', scene.fields.seed, painted?.fields.seed);
  const { growth } = scene;
  if (growth === painted?.growth) return;
  byId('growth-intro').textContent = growth.intro;
  byId('growth-question').textContent = growth.question;
  const { figures } = growth;
  byId('growth-figures').hidden = figures === null;
  if (figures === null || figures === painted?.growth.figures) return;
  byId('growth-verdict').textContent = figures.verdict;
  byId('growth-notes').replaceChildren(...figures.notes.map((note) => elementOf(document, 'li', '', note)));
  for (const plot of figures.plots) plotDrawn(byId(`plot-${plot.measure}`), plot);
  // The legend's marks, each drawn as the plots draw it.
  for (const { order } of figures.plots[0].series) {
    const sample = byId(`legend-${order}`);
    sample.querySelector('.mark')?.remove();
    sample.append(markOf(document, order, { x: 14, y: 7 }));
  }
  byId('growth-table').tBodies[0].replaceChildren(...figures.table.map((row) => {
    const line = elementOf(document, 'tr');
    const length = elementOf(document, 'th', '', row.length);
    length.scope = 'row';
    line.append(length, ...row.cells.map((cell) => elementOf(document, 'td', '', cell)));
    return line;
  }));
}

function paintWorksheet(page, { worksheet }) {
  const { byId, document } = page;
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

// A keyboard user keeps their place: when the last answer brings the results, the focus goes to
// their heading; back from a step opened there, to that step's button; a judged step's button,
// drawn anew, keeps it; and where the control with the focus is gone from the page or hidden, the
// focus goes to the scene's fallback. The element with the focus is read from the page, as only
// the page knows it: which of those holds is decided from it and the two scenes.
function keepFocus(page, scene, painted, focused) {
  const { document } = page;
  if (!focused || focused === document.body) return;
  const stepButton = (number) => page.named('resultsWrong').querySelector(`[data-step="${number}"]`);
  const wasAnswering = page.named('judgingControls').contains(focused);
  const closed = painted?.results?.wrong.find((step) => step.opened);
  if (wasAnswering && painted?.results === null && scene.results !== null) {
    page.named('resultsHeading').focus();
  } else if (focused.dataset.step && !focused.isConnected) {
    stepButton(focused.dataset.step)?.focus();
  } else if (focused === page.named('backToResults') && closed) {
    stepButton(closed.number)?.focus();
  } else if (!focused.isConnected || focused.closest('[hidden]')) {
    page.named(scene.focusFallback)?.focus();
  }
}

// A painter for the page: paint(scene, words) shows the scene, the page's still words in `words`,
// the words of the scene's language (languages.js); focus(on, select) moves the focus to the part
// of the page that a scene names, with its text from select.from to select.to selected where given;
// move(motion) plays a motion (motion.js) from where the picture's items stood before the last
// paint that drew it anew.
export function painterOf(document) {
  let page = null;
  let painted = null;
  // Where each item of the picture stood before the last paint that drew it anew (motion.js),
  // measured just before that drawing.
  let placesBeforeDrawn = new Map();
  return {
    paint(scene, words) {
      page ??= pageOf(document);
      const focused = document.activeElement;
      paintStill(page, scene, painted, words);
      paintData(page, scene, painted);
      paintLink(page, scene, painted);
      paintGrowth(page, scene, painted);
      paintWorksheet(page, scene);
      paintChoices(page, scene, painted);
      if (pictureChanged(scene, painted)) placesBeforeDrawn = placesIn(page.byId('picture'));
      paintPicture(page, scene, painted);
      paintStep(page, scene, painted);
      paintResults(page, scene);
      paintRun(page, scene);
      keepFocus(page, scene, painted, focused);
      painted = scene;
    },
    move(motion) {
      play(page.byId('picture'), placesBeforeDrawn, motion);
    },
    focus(on, select) {
      const element = document.getElementById(ids[on]);
      // A field may stand in a panel that the learner left closed, as a link leaves it.
      const panel = element.closest('details');
      if (panel) panel.open = true;
      element.focus();
      if (select) element.setSelectionRange(select.from, select.to);
    },
    // A part of the page comes into sight, from the top of its first element to the bottom of its
    // last, where either is out of it, unless that hides the control that has the focus.
    reveal(on) {
      const { innerHeight } = document.defaultView;
      const [top, bottom] = revealed[on].map((id) => document.getElementById(id));
      if (top.getBoundingClientRect().top < 0 || bottom.getBoundingClientRect().bottom > innerHeight) {
        top.scrollIntoView({ block: 'start' });
      }
      const focused = document.activeElement.getBoundingClientRect();
      if (focused.top < 0 || focused.bottom > innerHeight) document.activeElement.scrollIntoView({ block: 'nearest' });
    },
  };
}
