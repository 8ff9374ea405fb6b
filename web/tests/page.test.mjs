// The page as a learner meets it: opened from disk in a browser engine, headless, with the
// network off, and driven by the keyboard alone, or by touch.
//
//   PAGE=build/wasm/web/bubble-demo.html ENGINE=chromium node --test web/tests/page.test.mjs
//
// ENGINE is chromium, firefox or webkit (engines.mjs); webkit needs a display, as under xvfb-run,
// and WEBKIT_BROWSER naming MiniBrowser, which lies in an architecture's own folder. CHROMIUM,
// FIREFOX and WEBKIT_DRIVER name the other programs, where they are not Debian's. Where the
// engine cannot give a test what it needs, that part is skipped, and the test says why.
//
// SCREENSHOTS, where set, names a folder for pictures of the page, ENGINE-NAME-WIDTH.png: the
// README shows chromium-page-1280.png and chromium-judge-1280.png.
import { after, afterEach, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openPage } from './chromium.mjs';
import { launchEngine, limits } from './engines.mjs';

const engine = process.env.ENGINE ?? 'chromium';
const cannot = limits[engine];

const source = dirname(dirname(dirname(fileURLToPath(import.meta.url))));
const pagePath = resolve(process.env.PAGE);
const axeSource = readFileSync(join(source, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
const expectedReport = readFileSync(join(source, 'tests/expected_report.txt'), 'utf8');

// A table of the README's, after the line that begins with `intro`: each row's list and count of
// exchanges, in the order of the passes.
function readmeTable(intro) {
  const readme = readFileSync(join(source, 'README.md'), 'utf8');
  const rows = readme.slice(readme.indexOf(intro)).split('\n\n')[1].split('\n').slice(2);
  return rows.map((row) => {
    const [, list, exchanges] = row.split('|').slice(1, -1).map((cell) => cell.trim());
    return { list: list.split(' '), exchanges: Number(exchanges) };
  });
}

let browser;
let page;
let requests;
let errors;

before(async () => {
  browser = await launchEngine(engine);
  console.log(`# ${engine}: ${await browser.browser.version()}`);
});

after(() => browser.close());

beforeEach(async () => {
  page = await browser.browser.newPage();
  requests = [];
  errors = [];
  // Everything the page needs is in its one file: nothing may go out to a network.
  page.on('request', (request) => {
    if (!/^(file|data):/.test(request.url())) requests.push(request.url());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  if (!cannot.requests) await page.setOfflineMode(true);
  await open(1280);
});

afterEach(async () => {
  assert.ok(await page.$eval('#load-error', (said) => said.hidden), 'the page says it failed to load');
  await page.close();
  assert.deepEqual(requests, [], 'the page made a network request');
  assert.deepEqual(errors, [], 'the page reported an error');
});

// Opens the page at the width, or the narrowest the engine allows; gives the width it has.
async function open(width, touch = false) {
  await openPage(page, pagePath, width, touch);
  return page.evaluate(() => innerWidth);
}

async function screenshot(name, width) {
  if (!process.env.SCREENSHOTS) return;
  await page.$eval('#watch', (section) => section.scrollIntoView());
  await page.screenshot({ path: join(process.env.SCREENSHOTS, `${engine}-${name}-${width}.png`) });
}

async function press(key, times = 1) {
  for (let n = 0; n < times; ++n) await page.keyboard.press(key);
}

// Waits until fn, run in the page with the arguments, gives a true value; fails after 30 s.
async function waitUntil(fn, ...args) {
  for (const until = Date.now() + 30000; !(await page.evaluate(fn, ...args));) {
    if (Date.now() > until) throw new Error(`waited 30 s in vain for ${fn} (${args.join(', ')})`);
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
}

// Moves the focus with Tab, or Shift+Tab where the element comes before the focus, as a keyboard
// user does, until it reaches the element; never through the browser's own controls.
async function tabTo(selector) {
  for (let n = 0; n < 40; ++n) {
    const where = await page.$eval(selector, (element) => {
      const focused = document.activeElement;
      if (element === focused) return 0;
      const after = focused === document.body ||
        focused.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING;
      return after ? 1 : -1;
    });
    if (where === 0) return;
    if (where < 0) await page.keyboard.down('Shift');
    await press('Tab');
    if (where < 0) await page.keyboard.up('Shift');
  }
  throw new Error(`Tab never reaches ${selector}`);
}

// Tabs to the field, types the text in place of what it holds, and sends it with Enter.
async function typeInto(selector, text) {
  await tabTo(selector);
  await page.keyboard.down('Control');
  await press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
  await press('Enter');
}

// What the page shows of the current step, in words.
function shown() {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      picture: document.getElementById('picture').getAttribute('aria-label'),
      sentence: text('sentence'),
      step: text('step-count'),
      comparisons: text('comparisons'),
      exchanges: text('exchanges'),
      passes: text('passes'),
      atWork: [...document.querySelectorAll('#code .at-work')].map((line) => line.textContent),
      current: document.querySelector('#run [aria-current="step"]').textContent,
    };
  });
}

// The list in the picture's words, as the README writes it.
function listOf(picture) {
  return picture.replace(/^The \w+: /, '').replace(/\..*$/, '').replace(/[\u201c\u201d]/g, '')
    .split(', ');
}

// Steps pass by pass with Page Down from the start, and gives each pass's end.
async function passEnds() {
  await press('Home');
  const ends = [];
  for (;;) {
    await press('PageDown');
    const now = await shown();
    const ended = now.sentence.match(/^Pass (\d+) ends with (no|\d+) exchange/);
    assert.ok(ended, `Page Down stopped at a step that ends no pass: ${now.sentence}`);
    ends.push({ list: listOf(now.picture), exchanges: ended[2] === 'no' ? 0 : Number(ended[2]) });
    const [at, of] = now.step.split(' of ');
    if (at === of) return { ends, last: now };
  }
}

async function chooseNames() {
  await tabTo('input[name="which"][value="numbers"]');
  await press('ArrowRight');
  await tabTo('#first');
}

test('the program\'s numbers sort pass by pass as the README\'s table shows', async () => {
  await tabTo('#first');
  const { ends, last } = await passEnds();
  assert.deepEqual(ends, readmeTable('The program\'s list takes'));
  assert.match(last.sentence, /so the numbers are sorted\.$/);
  assert.deepEqual([last.passes, last.exchanges, last.comparisons], ['5', '7', '20']);
  assert.match(last.picture, /In place for good: positions 0 to 4\./);
});

test('the program\'s names sort pass by pass as the README\'s table shows', async () => {
  await chooseNames();
  const { ends } = await passEnds();
  assert.deepEqual(ends, readmeTable('Names sort the same way'));
});

test('each comparison of names marks the byte at which strncmp decides', async () => {
  await chooseNames();
  await press('ArrowRight', 3);
  const now = await shown();
  assert.match(now.sentence, /\u201cmary\u201d and \u201cmartha\u201d are decided at byte 3, \u201cy\u201d \(121\) against \u201ct\u201d \(116\): out of order, so they are exchanged\./);
  const marked = await page.$$eval('#picture .deciding', (cells) =>
    cells.map((cell) => [cell.parentElement.sectionRowIndex, cell.cellIndex - 1, cell.textContent]));
  assert.deepEqual(marked, [[2, 3, 't'], [3, 3, 'y']], 'the deciding byte of the two slots');
  const zeros = await page.$$eval('#picture tbody tr:first-child .zero', (cells) => cells.length);
  assert.equal(zeros, 7, 'joe\'s slot shows its seven zero bytes');
});

// The number of steps in the run on show, as the page counts them.
async function stepsInRun() {
  return Number((await shown()).step.split(' of ')[1]);
}

test('every step marks the one line of the loop at work', async () => {
  await tabTo('#first');
  const kinds = new Set();
  const steps = await stepsInRun();
  for (let at = 1; at <= steps; ++at) {
    await press('ArrowRight');
    const now = await shown();
    assert.equal(now.atWork.length, 1, `one line at work at step ${now.step}`);
    const line = now.atWork[0].trim();
    if (/so they are exchanged/.test(now.sentence)) assert.equal(line, 'exchange(left);');
    else if (/so they stay/.test(now.sentence)) assert.match(line, /out_of_order\(left\)/);
    else if (/are sorted/.test(now.sentence)) assert.match(line, /while \(exchanges > 0\)/);
    else assert.match(line, /watch\.pass_ended/);
    kinds.add(line);
  }
  assert.equal(kinds.size, 4, 'the exchange, the comparison, the pass\'s end and the loop\'s');
});

test('stepping back gives the very state before, by step and by pass', async () => {
  await tabTo('#first');
  await press('ArrowRight', 7);
  const before = await shown();
  await press('ArrowRight');
  assert.notDeepEqual(await shown(), before);
  await press('ArrowLeft');
  assert.deepEqual(await shown(), before);
  await press('PageDown');
  await press('PageUp');
  assert.match((await shown()).sentence,
               /^Pass 1 ends with 3 exchanges, so the sort makes another pass\.$/);
  await press('End');
  await press('Home');
  assert.match((await shown()).sentence, /^The numbers before the sort\./);
});

test('a list of the learner\'s own is sorted, and the report is the program\'s for it', async () => {
  assert.equal(await page.$eval('#report', (report) => report.textContent), expectedReport);
  await typeInto('#numbers', '5, -1 4 2147483647 -2147483648');
  await tabTo('#first');
  await press('End');
  const now = await shown();
  assert.deepEqual(listOf(now.picture), ['-2147483648', '-1', '4', '5', '2147483647']);
  assert.equal(await page.$eval('#report', (report) => report.textContent.split('\n')[3]),
               '-2147483648 -1 4 5 2147483647 ');
});

const wrongInput = [
  { name: 'a number past 32 bits', field: '#numbers', text: '7 3 2147483648',
    error: /\u201c2147483648\u201d \(number 3\) is outside the signed 32-bit range/, selected: '2147483648' },
  { name: 'a ten-byte name', field: '#names', text: 'joe Maximilia1 bill',
    error: /\u201cMaximilia1\u201d \(name 2\) is 10 bytes long/, selected: 'Maximilia1' },
  { name: 'a name of nine letters in ten bytes', field: '#names', text: 'J\u00f6rgensen',
    error: /is 10 bytes long/, selected: 'J\u00f6rgensen' },
  { name: 'an empty list', field: '#numbers', text: ' ',
    error: /^The list is empty: type at least one number\.$/, selected: ' ' },
  { name: 'stray characters', field: '#numbers', text: '7, 3x, 9',
    error: /\u201c3x\u201d \(number 2\) is not a whole number/, selected: '3x' },
];

for (const wrong of wrongInput) {
  test(`wrong input, ${wrong.name}, is named where it stands and nothing typed is lost`, async () => {
    const picture = (await shown()).picture;
    await typeInto(wrong.field, wrong.text);
    const field = await page.$eval(wrong.field, (input) => ({
      value: input.value,
      invalid: input.getAttribute('aria-invalid'),
      focused: input === document.activeElement,
      selected: input.value.slice(input.selectionStart, input.selectionEnd),
      error: document.getElementById(input.getAttribute('aria-describedby')).textContent,
    }));
    assert.equal(field.value, wrong.text, 'the text typed is kept');
    assert.equal(field.invalid, 'true');
    assert.ok(field.focused, 'the field with the error has the focus');
    assert.equal(field.selected, wrong.selected, 'the wrong part is selected');
    assert.match(field.error, wrong.error);
    assert.equal((await shown()).picture, picture, 'the last good data stay on show');
  });
}

test('play steps on at the chosen speed, and pauses', async () => {
  await tabTo('#speed');
  await press('End');
  assert.equal(await page.$eval('#speed', (speed) => speed.getAttribute('aria-valuetext')),
               '10 steps a second');
  await tabTo('#play');
  const steps = await stepsInRun();
  await press(' ');
  await waitUntil((last) => document.getElementById('step-count').textContent === last,
                  `${steps} of ${steps}`);
  assert.match(await page.$eval('#play', (button) => button.textContent), /^Play/);
  await press(' ');
  await waitUntil((first, last) => {
    const now = document.getElementById('step-count').textContent;
    return now !== first && now !== last;
  }, `0 of ${steps}`, `${steps} of ${steps}`);
  await press(' ');
  const paused = (await shown()).step;
  await new Promise((resolve) => { setTimeout(resolve, 400); });
  assert.equal((await shown()).step, paused, 'a paused sort stays where it is');
});

test('the page starts paused, and honours a wish for reduced motion', async (t) => {
  const first = await shown();
  await new Promise((resolve) => { setTimeout(resolve, 600); });
  assert.deepEqual(await shown(), first, 'the page moved without being asked');
  if (cannot.mediaFeatures) {
    t.diagnostic(`reduced motion not tried: ${cannot.mediaFeatures}`);
    return;
  }
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  const motion = await page.$eval('#picture .cell', (cell) => getComputedStyle(cell).transitionDuration);
  assert.equal(motion, '0s');
});

// axe-core's findings against WCAG 2.2 AA and its best practice, with the rule of 2.5.8's target
// size, which axe leaves off unless asked; axe must be in the page.
async function axeViolations() {
  const result = await page.evaluate(() => axe.run(document, {
    runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
    rules: { 'target-size': { enabled: true } },
  }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
}

// The elements that reach past either side of the window, but for what scrolls inside a box of
// its own (the code and the report), with the page's width: what a reader would have to scroll
// sideways for.
function offTheSide() {
  return page.evaluate(() => {
    const inOwnBox = (element) => element.closest('pre');
    const out = [...document.body.querySelectorAll('*')].filter((element) => {
      if (inOwnBox(element) || element.getClientRects().length === 0) return false;
      const box = element.getBoundingClientRect();
      return box.right > innerWidth + 1 || box.left < -1;
    }).map((element) => `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}` +
                        `${element.className ? `.${String(element.className).split(' ').join('.')}` : ''}`);
    return { out, wide: document.documentElement.scrollWidth, width: innerWidth };
  });
}

for (const width of [320, 1280]) {
  test(`at ${width} px wide, axe finds no accessibility violation and nothing runs off the side`, async (t) => {
    const shownWidth = await open(width);
    if (shownWidth !== width) t.diagnostic(`at ${shownWidth} px: ${cannot.narrow}`);
    await page.evaluate(axeSource);
    const states = ['numbers at their third step', 'numbers judged up to the third question',
                    'numbers judged to the end', 'names with an error'];
    for (const state of states) {
      if (state === 'numbers at their third step') {
        await tabTo('#first');
        await press('ArrowRight', 3);
        await screenshot('page', width);
      } else if (state === 'numbers judged up to the third question') {
        await judgeByKeyboard();
        await judgeSteps(['e', 'l']);
        await press('n');
        await screenshot('judge', width);
      } else if (state === 'numbers judged to the end') {
        const answers = bubbleSortAnswers('numbers', '7 3 9 4 2').map((step) => step.answer);
        await press('Home');
        await judgeSteps(answers.map((answer, index) => (index === 2 ? otherAnswer[answer] : answer)));
        await screenshot('judged', width);
        await tabTo('input[name="mode"][value="judge"]');
        await press('ArrowUp');
      } else {
        await chooseNames();
        await press('ArrowRight', 3);
        await tabTo('#names');
        await page.keyboard.type(' Maximilian1');
        await press('Enter');
      }
      assert.deepEqual(await axeViolations(), [], `axe, showing the ${state}`);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wide <= shownWidth, `the page is ${wide} px wide at ${shownWidth}`);
    }
  });
}

// The answers that a bubble sort gives at each of its steps, worked out here apart from the page
// and its C++, so that a page that judged by anything but a right sort would fail: for numbers
// compared as numbers, for names as strncmp compares them, their bytes unsigned.
function bubbleSortAnswers(which, text) {
  const items = text.trim().split(/[\s,]+/);
  const list = which === 'numbers' ? items.map(Number) : items.map((name) => {
    const slot = new Uint8Array(10);
    slot.set(new TextEncoder().encode(name));
    return { name, slot };
  });
  const outOfOrder = which === 'numbers' ? (a, b) => a > b : (a, b) => {
    const at = a.slot.findIndex((byte, index) => byte !== b.slot[index] || byte === 0);
    return at !== -1 && a.slot[at] > b.slot[at];
  };
  const said = (item) => (which === 'numbers' ? String(item) : item.name);
  const steps = [];
  let exchanges;
  do {
    exchanges = 0;
    for (let left = 0; left + 1 < list.length; ++left) {
      const before = list.map(said);
      const exchange = outOfOrder(list[left], list[left + 1]);
      if (exchange) {
        [list[left], list[left + 1]] = [list[left + 1], list[left]];
        ++exchanges;
      }
      steps.push({ answer: exchange ? 'e' : 'l', before });
    }
    steps.push({ answer: exchanges > 0 ? 'a' : 's', before: list.map(said) });
  } while (exchanges > 0);
  return steps;
}

const otherAnswer = { e: 'l', l: 'e', a: 's', s: 'a' };

// The text of the page but its scripts, and every name in its accessibility tree.
async function everythingSaid() {
  const text = await page.evaluate(() => [...document.body.childNodes]
    .filter((node) => node.nodeName !== 'SCRIPT').map((node) => node.textContent).join('\n'));
  const names = [];
  const walk = (node) => {
    names.push(node.name ?? '', String(node.value ?? ''), node.description ?? '');
    for (const child of node.children ?? []) walk(child);
  };
  if (!cannot.accessibilityTree) walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return `${text}\n${names.join('\n')}`;
}

// Chooses the judging by keyboard, from the radio buttons of the mode.
async function judgeByKeyboard() {
  await tabTo('input[name="mode"][value="watch"]');
  await press('ArrowDown');
  assert.ok(await page.$eval('input[name="mode"][value="judge"]', (radio) => radio.checked));
}

// The sentence of every step of the run on show, as the watching mode says it.
async function watchedSentences() {
  return page.$$eval('#run li', (items) => items.map((item) => item.textContent));
}

// Judges every step of the run on show with `answers` (a key each), pressing each key as it is
// asked for, or tapping its button; `check`, where given, looks at the page before each answer.
// Gives each verdict.
async function judgeSteps(answers, { tap = false, check } = {}) {
  const buttonOf = { e: '#answer-exchange', l: '#answer-leave', a: '#answer-another',
                     s: '#answer-stop', n: '#next-step' };
  const verdicts = [];
  for (const [index, key] of answers.entries()) {
    if (index > 0) {
      if (tap) await page.tap(buttonOf.n);
      else await press('n');
    }
    if (check) await check(index);
    if (tap) await page.tap(buttonOf[key]);
    else await press(key);
    verdicts.push((await shown()).sentence);
  }
  return verdicts;
}

for (const which of ['numbers', 'names']) {
  test(`judging every step of the program's ${which} rightly gives a full tally`, async () => {
    if (which === 'names') await chooseNames();
    const data = await page.$eval(`#${which}`, (field) => field.value);
    const steps = bubbleSortAnswers(which, data);
    const sentences = await watchedSentences();
    await judgeByKeyboard();
    const verdicts = await judgeSteps(steps.map((step) => step.answer));
    verdicts.forEach((verdict, index) => {
      assert.equal(verdict, `Right. ${sentences[index + 1]} Right so far: ${index + 1} of ${index + 1}.`,
                   `the verdict on step ${index + 1}`);
    });
    const comparisons = steps.filter((step) => 'el'.includes(step.answer)).length;
    const passEnds = steps.length - comparisons;
    assert.equal(await page.$eval('#summary-tally', (tally) => tally.textContent),
                 `You judged ${steps.length} of ${steps.length} steps rightly: ${comparisons} of ` +
                 `${comparisons} comparisons and ${passEnds} of ${passEnds} pass ends.`);
    assert.match(await page.$eval('#summary', (summary) => summary.innerText),
                 /You judged every step rightly\./);
    assert.equal(await page.$eval('#report', (report) => report.textContent), expectedReport,
                 'the report, once every step is judged');
  });
}

test('before each answer, nothing of the step\'s outcome is on the page or in its accessibility tree', async (t) => {
  if (cannot.accessibilityTree) t.diagnostic(`the page's text only: ${cannot.accessibilityTree}`);
  const data = await page.$eval('#numbers', (field) => field.value);
  const steps = bubbleSortAnswers('numbers', data);
  const sentences = await watchedSentences();
  await judgeByKeyboard();
  await judgeSteps(steps.map((step) => step.answer), {
    check: async (index) => {
      const said = await everythingSaid();
      for (const later of sentences.slice(index + 1)) {
        assert.ok(!said.includes(later), `before answer ${index + 1}, the page holds "${later}"`);
      }
      assert.ok(!said.includes('After sort'), `before answer ${index + 1}, the report is on the page`);
      const now = await shown();
      assert.deepEqual(listOf(now.picture), steps[index].before,
                       `before answer ${index + 1}, the picture shows the list before the step`);
      assert.doesNotMatch(now.step, / of /, 'the count of steps tells how many passes are left');
      assert.equal(await page.$$eval('#run li', (items) => items.length), index + 1,
                   'the list of the run holds the steps shown so far');
    },
  });
});

const wrongAnswers = [
  { name: 'a comparison of numbers', which: 'numbers', at: 3,
    reason: 'Pass 1, positions 2 and 3: 9 and 4 are out of order, so they are exchanged.',
    opens: 'Step 3: pass 1, positions 2 and 3' },
  { name: 'the end of a pass', which: 'numbers', at: 5,
    reason: 'Pass 1 ends with 3 exchanges, so the sort makes another pass.',
    opens: 'Step 5: the end of pass 1' },
  { name: 'a comparison of names', which: 'names', at: 3,
    reason: 'Pass 1, positions 2 and 3: \u201cmary\u201d and \u201cmartha\u201d are decided at ' +
            'byte 3, \u201cy\u201d (121) against \u201ct\u201d (116): out of order, so they are exchanged.',
    opens: 'Step 3: pass 1, positions 2 and 3' },
];

for (const wrong of wrongAnswers) {
  test(`a wrong answer at ${wrong.name} says why, counts against the tally and opens for watching`, async () => {
    if (wrong.which === 'names') await chooseNames();
    const data = await page.$eval(`#${wrong.which}`, (field) => field.value);
    const answers = bubbleSortAnswers(wrong.which, data).map((step) => step.answer);
    const given = otherAnswer[answers[wrong.at - 1]];
    answers[wrong.at - 1] = given;
    await judgeByKeyboard();
    await tabTo('#expect-comparisons');
    await page.keyboard.type('10');
    await tabTo('#answer-exchange');
    const verdicts = await judgeSteps(answers);
    const said = { e: 'exchange them', l: 'leave them', a: 'make another pass', s: 'stop' }[given];
    assert.equal(verdicts[wrong.at - 1], `Not so: you said ${said}. ${wrong.reason} ` +
                                         `Right so far: ${wrong.at - 1} of ${wrong.at}.`);
    assert.match(verdicts.at(-1), new RegExp(`Right so far: ${answers.length - 1} of ${answers.length}\\.$`));
    const summary = await page.$eval('#summary', (element) => element.innerText);
    assert.match(summary, new RegExp(`You judged ${answers.length - 1} of ${answers.length} steps rightly`));
    assert.match(summary, /Comparisons: you expected 10, the run made 20\./);
    const opens = await page.$$eval('#summary-wrong button', (buttons) => buttons.map((b) => b.textContent));
    assert.deepEqual(opens, [wrong.opens], 'the steps judged wrongly');
    await tabTo('#summary-wrong button');
    await press('Enter');
    const now = await shown();
    assert.equal(now.sentence, wrong.reason, 'the step judged wrongly, opened for watching');
    assert.equal(now.step, `${wrong.at} of ${answers.length}`);
    assert.ok(await page.$eval('input[name="mode"][value="watch"]', (radio) => radio.checked));
  });
}

// The README's table of cases: each row's case, data and counts.
function readmeCases() {
  const readme = readFileSync(join(source, 'README.md'), 'utf8');
  const rows = readme.slice(readme.indexOf('| Case | Data |')).split('\n\n')[0].split('\n').slice(2);
  return rows.map((row) => {
    const [name, data, comparisons, exchanges, passes] = row.split('|').slice(1, -1)
      .map((cell) => cell.trim());
    return { name, data, counts: [comparisons, exchanges, passes] };
  });
}

test('each case to choose sorts with the counts of the README\'s table, and says what to notice', async () => {
  const offered = await page.$$eval('#case option:not([hidden])', (options) =>
    options.map((option) => option.textContent).slice(1));
  const cases = readmeCases();
  assert.deepEqual(offered, cases.map((row) => row.name), 'the cases offered are the README\'s');
  for (const [index, row] of cases.entries()) {
    await tabTo('#case');
    await press('Home');
    await press('ArrowDown', index + 1);
    const which = (await page.$eval('#watch', (section) => section.classList.contains('names')))
      ? 'names' : 'numbers';
    assert.equal(await page.$eval(`#${which}`, (field) => field.value), row.data,
                 `${row.name}: the data`);
    assert.ok((await page.$eval('#case-note', (note) => note.textContent)).length > 20,
              `${row.name}: a sentence of what to notice`);
    await tabTo('#last');
    await press('End');
    const now = await shown();
    assert.deepEqual([now.comparisons, now.exchanges, now.passes], row.counts, `${row.name}: the counts`);
  }
});

test('equal numbers are told apart, and keep their order', async () => {
  await page.select('#case', 'equal');
  assert.equal(listOf((await shown()).picture).join(' '), '3 (a) 1 (a) 3 (b) 2 1 (b)');
  await tabTo('#last');
  await press('End');
  assert.equal(listOf((await shown()).picture).join(' '), '1 (a) 1 (b) 2 3 (a) 3 (b)');
});

test('each number\'s bar follows its value, a negative one down from zero', async () => {
  await typeInto('#numbers', '8 -4 2 0');
  const bars = await page.$$eval('#picture .bar', (elements) => elements.map((bar) => {
    const box = bar.getBoundingClientRect();
    return { top: box.top, bottom: box.bottom, height: box.height };
  }));
  const [eight, minusFour, two, zero] = bars;
  assert.ok(Math.abs(eight.height / two.height - 4) < 0.1, 'the bar of 8 is four times that of 2');
  assert.ok(Math.abs(minusFour.height / two.height - 2) < 0.1, 'the bar of -4 is twice that of 2');
  assert.ok(Math.abs(minusFour.top - eight.bottom) < 1, 'the bar of -4 hangs from the line at zero');
  assert.ok(Math.abs(two.bottom - eight.bottom) < 1, 'the positive bars stand on the same line');
  assert.ok(zero.height <= 2, 'zero has no more than a hairline');
});

const keysByFocus = [
  { focus: '#forward', key: ' ', moves: 1, why: 'Space presses the button with the focus' },
  { focus: '#forward', key: 'ArrowRight', moves: 1, why: 'the arrows step from a button' },
  { focus: 'input[name="which"][value="numbers"]', key: 'End', moves: 'last',
    why: 'End goes to the end from a radio button' },
  { focus: '#speed', key: 'ArrowRight', moves: 0, why: 'the slider keeps its arrows' },
  { focus: '#numbers', key: 'End', moves: 0, why: 'a text field keeps every key' },
  { focus: '#code', key: 'ArrowRight', moves: 1, why: 'the arrows step from the code' },
];

for (const { focus, key, moves, why } of keysByFocus) {
  test(`a key works where the focus is, unless the control keeps it: ${why}`, async () => {
    await tabTo(focus === '#code' ? 'pre:has(#code)' : focus);
    const steps = await stepsInRun();
    await press(key);
    const expected = moves === 'last' ? steps : moves;
    assert.equal((await shown()).step, `${expected} of ${steps}`);
  });
}

test('by touch at 320 px, a learner chooses a case and judges every step', { skip: cannot.touch }, async () => {
  await open(320, true);
  await page.tap('#case');
  await page.select('#case', 'largest-first');
  await page.tap('input[name="mode"][value="judge"]');
  const steps = bubbleSortAnswers('numbers', '5 1 2 3 4');
  const verdicts = await judgeSteps(steps.map((step) => step.answer), { tap: true });
  assert.match(verdicts.at(-1), new RegExp(`Right so far: ${steps.length} of ${steps.length}\\.$`));
  await screenshot('judge-by-touch', 320);
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(wide <= 320, `the page is ${wide} px wide at 320`);
});

// Every control that Tab reaches, in the mode on show: for each, whether it is the element found
// at its own centre once it has the focus, or what covers it.
async function focusHidden() {
  // Tab goes on from the first field, whatever had the focus before.
  await page.evaluate(() => document.getElementById('numbers').focus());
  const hidden = [];
  const seen = new Set();
  for (let n = 0; n < 80; ++n) {
    if (n > 0) await press('Tab');
    const now = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) return null;
      const box = focused.getBoundingClientRect();
      const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      const name = `${focused.tagName.toLowerCase()}#${focused.id}` +
                   `${focused.name ? `[${focused.name}=${focused.value}]` : ''} ${focused.textContent.trim().slice(0, 20)}`;
      return { name, shown: found !== null && (found === focused || focused.contains(found)) };
    });
    if (now === null || seen.has(now.name)) break;
    seen.add(now.name);
    if (!now.shown) hidden.push(now.name);
  }
  return { hidden, reached: seen.size };
}

test('at 320 px, every control that the keyboard focuses is in sight, watching and judging', async (t) => {
  const width = await open(320);
  if (width !== 320) t.diagnostic(`at ${width} px: ${cannot.narrow}`);
  for (const mode of ['watch', 'judge']) {
    if (mode === 'judge') await judgeByKeyboard();
    const { hidden, reached } = await focusHidden();
    assert.ok(reached > 10, `Tab reaches only ${reached} controls in the ${mode} mode`);
    assert.deepEqual(hidden, [], `controls hidden when focused, in the ${mode} mode`);
  }
});

const textSettings = [
  { name: 'text at 200%', width: 1280, style: 'html { font-size: 200% !important; }' },
  { name: 'the text spacing of WCAG 1.4.12', width: 320,
    style: '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
           'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }' },
];

for (const setting of textSettings) {
  test(`with ${setting.name}, nothing is lost or runs off the side`, async () => {
    const width = await open(setting.width);
    await page.evaluate((css) => {
      const style = document.createElement('style');
      style.textContent = css;
      document.head.append(style);
    }, setting.style);
    for (const state of ['numbers at their third step', 'names at their third step', 'judging']) {
      if (state === 'names at their third step') await chooseNames();
      if (state === 'judging') await judgeByKeyboard();
      else {
        await tabTo('#first');
        await press('ArrowRight', 3);
      }
      const { out, wide } = await offTheSide();
      assert.deepEqual(out, [], `with ${setting.name} at ${width} px, showing the ${state}`);
      assert.ok(wide <= width, `the page is ${wide} px wide at ${width}, showing the ${state}`);
    }
  });
}

test('every control works by tap at 320 px, and nothing is told only on hover', { skip: cannot.touch }, async () => {
  await open(320, true);
  const taps = [
    { tap: '#forward', step: '1 of 25' }, { tap: '#next-pass', step: '5 of 25' },
    { tap: '#back', step: '4 of 25' }, { tap: '#previous-pass', step: '0 of 25' },
    { tap: '#last', step: '25 of 25' }, { tap: '#first', step: '0 of 25' },
  ];
  for (const { tap, step } of taps) {
    await page.tap(tap);
    assert.equal((await shown()).step, step, `after a tap on ${tap}`);
  }
  await page.tap('#play');
  await waitUntil(() => document.getElementById('step-count').textContent !== '0 of 25');
  await page.tap('#play');
  assert.match(await page.$eval('#play', (button) => button.textContent), /^Play/, 'a second tap pauses');
  await page.tap('input[name="which"][value="names"]');
  assert.match((await shown()).picture, /^The names:/);
  await page.tap('#names');
  assert.ok(await page.$eval('#names', (field) => field === document.activeElement), 'a tap on a field');
  await page.tap('input[name="mode"][value="judge"]');
  await page.tap('#expect-passes');
  await page.keyboard.type('4');
  await page.tap('#answer-exchange');
  await page.tap('#next-step');
  await page.tap('#judge-again');
  assert.equal(await page.$$eval('#run li', (items) => items.length), 1, 'Start again, by tap');
  const hoverOnly = await page.evaluate(() => {
    const told = [...document.querySelectorAll('[title]')].map((element) => element.outerHTML);
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        if (rule.selectorText?.includes(':hover') && /content|display|visibility|opacity/.test(rule.style.cssText)) {
          told.push(rule.cssText);
        }
      }
    }
    return told;
  });
  assert.deepEqual(hoverOnly, [], 'told only on hover');
});

test('in a dark system\'s colours, the page is dark and axe finds no violation', { skip: cannot.mediaFeatures }, async () => {
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await page.evaluate(axeSource);
  const paper = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  const [red, green, blue] = paper.match(/\d+/g).map(Number);
  assert.ok(red + green + blue < 3 * 64, `the page's background is ${paper}`);
  for (const state of ['numbers at their third step', 'judging', 'names with an error']) {
    if (state === 'numbers at their third step') {
      await tabTo('#first');
      await press('ArrowRight', 3);
      await screenshot('dark', 1280);
    } else if (state === 'judging') {
      await judgeByKeyboard();
      await judgeSteps(['e', 'l']);
    } else {
      await tabTo('#names');
      await page.keyboard.type(' Maximilian1');
      await press('Enter');
    }
    assert.deepEqual(await axeViolations(), [], `axe, in dark colours, showing the ${state}`);
  }
});

test('in forced colours, the focus, the compared pair, the settled end, the deciding byte and the lit line stay marked', { skip: cannot.mediaFeatures }, async () => {
  // puppeteer knows no forced-colors feature, but Chromium's own emulation does.
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
  await chooseNames();
  await press('ArrowRight', 3);
  await screenshot('forced-colors', 1280);
  const marks = await page.evaluate(() => {
    const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
    return {
      focus: style(':focus').outlineStyle,
      compared: style('#picture .slot.compared').outlineStyle,
      plain: style('#picture .slot:not(.compared)').outlineStyle,
      deciding: style('#picture .deciding').outlineStyle,
      line: style('#code .at-work').outlineStyle,
    };
  });
  assert.deepEqual(marks, { focus: 'solid', compared: 'solid', plain: 'none', deciding: 'double', line: 'solid' });
  await press('End');
  const settled = await page.$eval('#picture .slot.settled td', (cell) => getComputedStyle(cell).borderTopStyle);
  assert.equal(settled, 'double', 'the settled end');
});
