// The page as a learner meets it: opened from disk in a browser engine and driven by the keyboard
// alone, or by touch. What the page's rules decide is tested in node (rules/); here is what needs
// a browser: that the page draws those rules, and that keys, taps, focus, layout, colours and
// the accessibility tree work in each engine.
//
//   PAGE=build/wasm/web/bubble-demo.html ENGINE=chromium node --test web/tests/page.test.mjs
//
// ENGINE is chromium, firefox or webkit (engines.mjs), SHARE a share of the tests (below); webkit
// needs a display, as under xvfb-run, and WEBKIT_BROWSER naming MiniBrowser, which lies in an
// architecture's own folder. CHROMIUM, FIREFOX and WEBKIT_DRIVER name the other programs, where
// they are not Debian's. A test that needs what the engine cannot give skips, and says why;
// page_test.sh runs it with the network cut off.
//
// SCREENSHOTS, where set, names a folder for pictures of the page, ENGINE-NAME-WIDTH.png, to look
// at; the README's own pictures are taken by web/screenshots/take.mjs.
import { after, afterEach, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { languages } from '../page/languages.js';
import { holdShare } from '../page/motion.js';
import { data as learnersData, seen as withoutMarks, wordsOf } from '../page/words.js';
import englishCatalogue from '../page/en.js';
import {
  alteredFrom, bubbleSort, expectedReport as programsReport, program as programsOwn, recordedFor, reportedData, shipped,
} from './rules/runs.mjs';

const source = dirname(dirname(dirname(fileURLToPath(import.meta.url))));

// Without PAGE, as under a plain `node --test` from web/, which finds this file beside the rules'
// tests, every test skips and says how to run them; and so it does without the packages that
// drive the browsers and check the page, which are loaded only where they are installed.
const noPage = process.env.PAGE ? false
  : 'PAGE names no page: the page\'s tests run under ctest, as `ctest --preset wasm -R \'^page\'`, which names it';
const notInstalled = ['puppeteer-core', 'selenium-webdriver', 'axe-core'].filter((name) => !existsSync(join(source, 'web/node_modules', name)));
const skipAll = notInstalled.length > 0
  ? `the page's test packages are not installed (${notInstalled.join(', ')}): run \`npm ci --prefix web\`` : noPage;
const { openPage, launchEngine, limits } = skipAll ? {}
  : { ...await import('./chromium.mjs'), ...await import('./engines.mjs') };
const engine = process.env.ENGINE ?? 'chromium';
const cannot = skipAll ? {} : limits[engine];
const axeSource = skipAll ? null : readFileSync(join(source, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
// The data that the page starts from in these tests, and the report the C++ gives for them: the
// shipped data, which the tests are written for (rules/runs.mjs), whatever a learner made of the
// program's own in app/main.cpp. The page is the one built, with the shipped data in place of the
// program's own as its build read them (the data block #program), in a folder of its own.
const program = shipped;
const english = wordsOf(englishCatalogue, 'en');
const expectedReport = recordedFor(program.numbers, program.names).report;
const pageFolder = mkdtempSync(join(tmpdir(), 'bubble-demo-page-'));
const pagePath = join(pageFolder, 'bubble-demo.html');
// The built page with other data in the place of the program's own, written to `path`.
function writePageWith(path, data) {
  const built = readFileSync(process.env.PAGE, 'utf8');
  const block = /(<script id="program" type="application\/json">)([^<]*)(<\/script>)/;
  const found = built.match(block);
  if (JSON.stringify(found && JSON.parse(found[2])) !== JSON.stringify({ numbers: programsOwn.numbers, names: programsOwn.names })) {
    throw new Error(`the page in ${process.env.PAGE} does not start from the program's data, ${JSON.stringify(programsOwn)}`);
  }
  writeFileSync(path, built.replace(block, (all, opening, was, closing) => `${opening}${JSON.stringify(data)}${closing}`));
}
if (!skipAll) writePageWith(pagePath, program);

// No test waits without end, however it is run: each has a time limit of its own. A test that
// needs what the engine cannot give (engines.mjs) says so where it is declared, and is skipped
// there with the reason; where only a part of a test needs it, that part is left out, and the
// test says why. Once every test has run, each limit of the engine must have been met, so that a
// stale limit cannot hide.
//
// SHARE, such as 1/2, runs a share of the tests, each test in one share only, in turn, so that
// two browsers of an engine can run them side by side.
const timeout = 180000;
const limitsMet = new Set();
const [share, shares] = (process.env.SHARE ?? '1/1').split('/').map(Number);
if (!(Number.isInteger(share) && share >= 1 && share <= shares)) {
  throw new Error(`SHARE must be a share such as 1/2, not ${process.env.SHARE}`);
}
let declared = 0;
function pageTest(name, ...needsAndTest) {
  const fn = needsAndTest.at(-1);
  const needs = needsAndTest.length > 1 ? needsAndTest[0] : [];
  const lacking = needs.find((what) => cannot[what]);
  if (lacking) limitsMet.add(lacking);
  if (declared++ % shares !== share - 1) return;
  test(name, { timeout, skip: skipAll || (lacking ? cannot[lacking] : false) }, fn);
}

function without(t, what) {
  limitsMet.add(what);
  t.diagnostic(`left out: ${cannot[what]}`);
}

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
// The engine's other browsers, each started as its options ask when a test first needs it, and
// kept for the tests after it: a page holds nothing that outlives it.
const others = new Map();

before(async () => {
  if (skipAll) return;
  browser = await launchEngine(engine);
  console.log(`# ${engine}: ${await browser.browser.version()}`);
});

after(async () => {
  const launched = await Promise.allSettled([browser, ...others.values()]);
  await Promise.allSettled(launched.map((started) => started.value?.close()));
  rmSync(pageFolder, { recursive: true, force: true });
  if (skipAll || process.execArgv.some((option) => option.startsWith('--test-name-pattern'))) return;
  const unmet = Object.keys(cannot).filter((what) => !limitsMet.has(what));
  assert.deepEqual(unmet, [], `engines.mjs names limits of ${engine} that no test met`);
});

// Everything the page needs is in its one file: nothing may go out to a network, and nothing
// may go wrong.
function watchOver(opened) {
  opened.on('request', (request) => {
    if (!/^(file|data):/.test(request.url())) requests.push(request.url());
  });
  opened.on('pageerror', (error) => errors.push(error.message));
  opened.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
}

// A new page of the browser, watched over, offline where the engine can say so.
async function newPage(of = browser) {
  const made = await of.browser.newPage();
  watchOver(made);
  if (!cannot.requests) await made.setOfflineMode(true);
  return made;
}

beforeEach(async () => {
  requests = [];
  errors = [];
  page = await newPage();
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

// The page at rest: every motion of its picture at its end, as the learner sees it a moment after
// a step, for the tests that look at the page as a whole and for its pictures.
function atRest(on = page) {
  return on.evaluate(() => {
    for (const animation of document.getAnimations()) animation.finish();
  });
}

async function screenshot(name, width) {
  if (!process.env.SCREENSHOTS) return;
  await atRest();
  await page.$eval('#stage', (section) => section.scrollIntoView());
  await page.screenshot({ path: join(process.env.SCREENSHOTS, `${engine}-${name}-${width}.png`) });
}

async function press(key, times = 1) {
  for (let n = 0; n < times; ++n) await page.keyboard.press(key);
}

// Waits until fn, run in the page with the arguments, gives a true value; fails after 30 s.
async function waitUntil(fn, ...args) {
  for (const until = Date.now() + 30000; !(await page.evaluate(fn, ...args));) {
    if (Date.now() > until) throw new Error(`waited 30 s in vain for ${fn} (${args.join(', ')})`);
    await new Promise((done) => { setTimeout(done, 50); });
  }
}

// Moves the focus with Tab, or Shift+Tab where the element comes before the focus, as a keyboard
// user does, until it reaches the element; never through the browser's own controls.
async function tabTo(selector) {
  // A control in a closed panel is reached as a keyboard user reaches it: the panel's summary, and
  // Enter, which opens it.
  const panel = await page.$eval(selector, (element) => {
    const closed = element.closest('details:not([open])');
    return closed && !closed.querySelector(':scope > summary').contains(element) ? closed.id : null;
  });
  if (panel) {
    await tabTo(`#${panel} > summary`);
    await press('Enter');
  }
  for (let n = 0; n < 40; ++n) {
    const where = await page.$eval(selector, (element) => {
      const focused = document.activeElement;
      if (element === focused) return 0;
      const later = focused === document.body ||
        focused.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING;
      return later ? 1 : -1;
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

// What the page shows of the current step, in words, as a reader sees them.
function shown() {
  return page.evaluate(() => {
    const seen = (text) => text.replace(/[\u2068\u2069]/g, '');
    const text = (id) => seen(document.getElementById(id).textContent);
    return {
      picture: seen(document.getElementById('picture').getAttribute('aria-label')),
      sentence: text('sentence'),
      step: text('step-count'),
      comparisons: text('comparisons'),
      exchanges: text('exchanges'),
      passes: text('passes'),
      atWork: [...document.querySelectorAll('#code .at-work')].map((line) => line.textContent),
      current: seen(document.querySelector('#run [aria-current="step"]')?.textContent ?? ''),
    };
  });
}

// The list in the picture's words, as the README writes it.
function listOf(picture) {
  return picture.replace(/^The \w+: /, '').replace(/\.( .*)?$/, '').replace(/[\u201c\u201d]/g, '')
    .split(/, and |, | and /);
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

// Chooses the names by keyboard, and leaves the focus on the sound's button, which both modes show,
// from where every key of either mode but Space and Enter works.
async function chooseNames() {
  await tabTo('input[name="which"][value="numbers"]');
  await press('ArrowRight');
  await tabTo('#sound');
}

// Chooses the judging by keyboard, from the radio buttons of the mode.
async function judgeByKeyboard() {
  await tabTo('input[name="mode"][value="watch"]');
  await press('ArrowDown');
  assert.ok(await page.$eval('input[name="mode"][value="judge"]', (radio) => radio.checked));
}

// The keys that judge every step of the data set rightly, from a bubble sort written in the
// tests, apart from the page and its C++.
function rightKeys(which, text) {
  const key = { comparison: (step) => (step.exchanged ? 'e' : 'l'), passEnd: (step) => (step.passExchanges > 0 ? 'a' : 's') };
  return bubbleSort(which, text).map((step) => key[step.kind](step));
}

const otherKey = { e: 'l', l: 'e', a: 's', s: 'a' };
const buttonOf = { e: '#answer-exchange', l: '#answer-leave', a: '#answer-another', s: '#answer-stop', n: '#next-step' };

// Judges the steps with `keys` (a key each), pressing each key as it is asked for, or tapping
// its button; `check`, where given, looks at the page before each answer. Gives each verdict, and
// the tally under it.
async function judgeSteps(keys, { tap = false, check } = {}) {
  const verdicts = [];
  for (const [index, key] of keys.entries()) {
    if (index > 0) {
      if (tap) await page.tap(buttonOf.n);
      else await press('n');
    }
    if (check) await check(index);
    if (tap) await page.tap(buttonOf[key]);
    else await press(key);
    verdicts.push({ verdict: (await shown()).sentence, tally: await page.$eval('#tally', (tally) => tally.textContent) });
  }
  return verdicts;
}

// The tally under the verdict, in `words`, once the steps of `keys` are answered, each rightly but
// those whose numbers are in `wrongAt`.
function tallyLine(words, keys, wrongAt = []) {
  const steps = keys.map((key, index) => ({ comparison: 'el'.includes(key), right: !wrongAt.includes(index + 1) }));
  const tallyOf = (some) => words.say('tally', { right: some.filter((step) => step.right).length, all: some.length });
  return words.say('tally.line', {
    all: tallyOf(steps),
    comparisons: tallyOf(steps.filter((step) => step.comparison)),
    passEnds: tallyOf(steps.filter((step) => !step.comparison)),
  });
}

// The sentence of every step of the run on show, as the watching mode says it.
async function watchedSentences() {
  return page.$$eval('#run li', (items) => items.map((item) => item.textContent.replace(/[\u2068\u2069]/g, '')));
}

// The one test of the page just as it was built, from the program's own data, whatever they are:
// its fields, its first step's picture of each data set and its report are the program's, as
// tests/expected_report.txt holds them.
pageTest('the page as built starts from the program\'s data and report, as tests/expected_report.txt holds them', async () => {
  const html = readFileSync(process.env.PAGE, 'utf8');
  const valueOf = (id) => html.match(new RegExp(`<input id="${id}"[^>]* value="([^"]*)"`))?.[1];
  assert.deepEqual({ numbers: valueOf('numbers'), names: valueOf('names') }, reportedData,
                   'the fields\' values in the HTML, which stand while the C++ loads');
  await openPage(page, resolve(process.env.PAGE), 1280);
  const fields = await page.evaluate(() => ({
    numbers: document.getElementById('numbers').value, names: document.getElementById('names').value,
  }));
  assert.deepEqual(fields, reportedData, 'the fields do not hold the data of the program\'s report');
  assert.deepEqual(listOf((await shown()).picture), reportedData.numbers.split(' '), 'the first step\'s numbers');
  assert.equal(await page.$eval('#report', (report) => report.textContent), programsReport, 'the report');
  await chooseNames();
  assert.deepEqual(listOf((await shown()).picture), reportedData.names.split(' '), 'the first step\'s names');
});

pageTest('a program whose own data break the page\'s rules has the rule said, and app/main.cpp named, not the browser blamed', async () => {
  const refusedPath = join(pageFolder, 'refused.html');
  writePageWith(refusedPath, { numbers: '1 2 3 4 5 6 7 8 9 10 11 12 13', names: program.names });
  await page.goto(new URL(`file://${refusedPath}`).href);
  await waitUntil(() => document.getElementById('load-error')?.hidden === false);
  const said = withoutMarks(await page.$eval('#load-error', (notice) => notice.textContent));
  await open(1280);
  assert.match(said, /^The program's own data, in app\/main\.cpp, break the page's rules, .*: The list has 13 numbers; the page sorts at most 12\.$/);
});

pageTest('the program\'s numbers sort pass by pass as the README\'s table shows', async () => {
  await tabTo('#first');
  const { ends, last } = await passEnds();
  assert.deepEqual(ends, readmeTable('The program\'s list takes'));
  assert.match(last.sentence, /so the numbers are sorted\.$/);
  assert.deepEqual([last.passes, last.exchanges, last.comparisons], ['5', '7', '20']);
  assert.match(last.picture, /In place for good: positions 0 to 4\./);
});

pageTest('the program\'s names sort pass by pass as the README\'s table shows', async () => {
  await chooseNames();
  const { ends } = await passEnds();
  assert.deepEqual(ends, readmeTable('Names sort the same way'));
});

// What the drawing marks: the cells with each mark, the letters of equal numbers, the bytes at
// which strncmp decides, the lit line and the buttons on show.
function drawn() {
  return page.evaluate(() => {
    const indices = (selector) => [...document.querySelectorAll(`#picture ${selector}`)].map((cell) =>
      [...cell.parentElement.children].filter((child) => !child.matches('thead')).indexOf(cell));
    const visible = (element) => element.getClientRects().length > 0;
    return {
      compared: indices('.compared'),
      asked: indices('.asked'),
      moved: indices('.moved'),
      settled: indices('.settled'),
      tags: [...document.querySelectorAll('#picture .tag')].map((tag) => tag.textContent),
      deciding: [...document.querySelectorAll('#picture .deciding')].map((cell) =>
        `${cell.parentElement.sectionRowIndex}:${cell.cellIndex - 1}:${cell.textContent}`),
      lit: [...document.querySelectorAll('#code .at-work')].map((line) => line.textContent.trim()),
      buttons: [...document.querySelectorAll('#judging-controls button, #watching-controls button, #undo-offer button')]
        .filter(visible).map((button) => button.id),
      report: visible(document.getElementById('report')),
      reportWaits: visible(document.getElementById('report-wait')),
      results: visible(document.getElementById('results')),
      legend: [...document.querySelectorAll('figcaption .key')].filter(visible).length,
      focus: document.activeElement.id || document.activeElement.textContent.trim(),
      openedStep: document.querySelector('#results-wrong [aria-current="step"]')?.textContent ?? null,
    };
  });
}

const watchButtons = ['first', 'previous-pass', 'back', 'play', 'forward', 'next-pass', 'last'];

// The keys that judge the program's numbers to the end, wrongly at the steps given.
function judgedKeys(wrongAt) {
  return rightKeys('numbers', program.numbers).flatMap((key, index) =>
    [...(index > 0 ? ['n'] : []), wrongAt.includes(index + 1) ? otherKey[key] : key]);
}

// Each row: keys pressed from the page as it opens, and what the drawing then shows.
const drawings = [
  { name: 'watching the third step, an exchange', keys: ['ArrowRight', 'ArrowRight', 'ArrowRight'],
    shows: { compared: [2, 3], moved: [2, 3], asked: [], settled: [], tags: [], lit: ['exchange(left);'],
             buttons: watchButtons, report: true, reportWaits: false, legend: 3 } },
  { name: 'watching the end of the first pass', keys: ['PageDown'],
    shows: { compared: [], moved: [], settled: [4], lit: ['watch.pass_ended(exchanges);'], report: true } },
  { name: 'judging, asked about the third step', keys: ['judge', 'e', 'n', 'l', 'n'],
    shows: { compared: [], moved: [], asked: [2, 3], lit: ['const bool must_exchange = out_of_order(left);'],
             buttons: ['answer-exchange', 'answer-leave', 'judge-again'], report: false, reportWaits: true,
             legend: 4 } },
  { name: 'judging, the third step answered', keys: ['judge', 'e', 'n', 'l', 'n', 'e'],
    shows: { compared: [2, 3], moved: [2, 3], asked: [], lit: ['exchange(left);'],
             buttons: ['next-step', 'judge-again'], report: false, reportWaits: true } },
  { name: 'judging, asked about the end of a pass', keys: ['judge', 'e', 'n', 'l', 'n', 'e', 'n', 'e', 'n'],
    shows: { compared: [], asked: [], lit: ['} while (exchanges > 0);'],
             buttons: ['answer-another', 'answer-stop', 'judge-again'] } },
  { name: 'judging started again', keys: ['judge', 'e', 'n', 'Home'],
    shows: { asked: [0, 1], buttons: ['answer-exchange', 'answer-leave', 'judge-again', 'undo-button'] } },
  { name: 'every step judged, the results in focus', keys: ['judge', 'tab:#answer-exchange', ...judgedKeys([])],
    shows: { results: true, focus: 'results-heading', buttons: ['judge-again'], legend: 4 } },
  { name: 'a step judged wrongly, opened from the results',
    keys: ['judge', ...judgedKeys([1]), 'tab:#results-wrong button', 'Enter'],
    shows: { openedStep: 'Step 1: pass 1, positions 0 and 1', focus: 'Step 1: pass 1, positions 0 and 1',
             compared: [0, 1], buttons: ['back-to-results', 'judge-again'] } },
  { name: 'back from a step opened, to its place in the results',
    keys: ['judge', ...judgedKeys([1]), 'tab:#results-wrong button', 'Enter', 'Escape'],
    shows: { openedStep: null, focus: 'Step 1: pass 1, positions 0 and 1', compared: [], buttons: ['judge-again'] } },
  { name: 'equal numbers, told apart', keys: ['case:equal'],
    shows: { tags: ['a', 'a', 'b', 'b'] } },
  { name: 'names compared at their fourth byte', keys: ['names', 'ArrowRight', 'ArrowRight', 'ArrowRight'],
    shows: { compared: [2, 3], deciding: ['2:3:t', '3:3:y'] } },
];

for (const { name, keys, shows } of drawings) {
  pageTest(`the page draws what the step shows: ${name}`, async () => {
    await tabTo('#first');
    for (const key of keys) {
      if (key === 'judge') await judgeByKeyboard();
      else if (key === 'names') await chooseNames();
      else if (key.startsWith('case:')) await page.select('#case', key.slice(5));
      else if (key.startsWith('tab:')) await tabTo(key.slice(4));
      else await press(key);
    }
    const now = await drawn();
    for (const [what, expected] of Object.entries(shows)) assert.deepEqual(now[what], expected, `${name}: ${what}`);
  });
}

pageTest('while watching, the run\'s list marks as the current step the one whose sentence is on show, and that one alone', async () => {
  await tabTo('#first');
  for (const steps of [0, 1, 3, 5, 25]) {
    await press('Home');
    await press('ArrowRight', steps);
    const { sentence, current } = await shown();
    const marked = await page.$$eval('#run [aria-current]', (items) => items.length);
    assert.equal(marked, 1, `at step ${steps}, ${marked} items of the run's list are marked current`);
    assert.equal(current, sentence, `at step ${steps}, the run's list marks another step than the one on show`);
  }
});

pageTest('stepping back gives the very state before, by step and by pass', async () => {
  await tabTo('#first');
  await press('ArrowRight', 7);
  const earlier = await shown();
  await press('ArrowRight');
  assert.notDeepEqual(await shown(), earlier);
  await press('ArrowLeft');
  assert.deepEqual(await shown(), earlier);
  await press('PageDown');
  await press('PageUp');
  assert.match((await shown()).sentence,
               /^Pass 1 ends with 3 exchanges, so the sort makes another pass\.$/);
  await press('End');
  await press('Home');
  assert.match((await shown()).sentence, /^The numbers before the sort\./);
});

// The page's animations held where they start, as each is made: the tests then read the picture
// at the moment of the motion they choose, however slowly their driver reads.
function holdMotion() {
  return page.evaluate(() => {
    const { animate } = Element.prototype;
    Element.prototype.animate = function held(...given) {
      const animation = animate.apply(this, given);
      animation.pause();
      return animation;
    };
  });
}

// The animations of the page, each with the item it moves or is part of (its origin), its
// keyframes and timing.
function animations() {
  return page.evaluate(() => document.getAnimations().map((animation) => {
    const { target } = animation.effect;
    const { duration, delay, direction } = animation.effect.getTiming();
    return {
      item: target.closest('[data-item]')?.dataset.item ?? target.id, duration, delay, direction,
      keyframes: animation.effect.getKeyframes().map(({ offset, transform }) => ({ offset, transform })),
    };
  }));
}

// Where each item of the picture stands, by its origin, from the picture's corner, with the page's
// animations at `time` ms, or, with 'end', finished.
function itemsAt(time) {
  return page.evaluate((when) => {
    for (const animation of document.getAnimations()) {
      if (when === 'end') animation.finish();
      else animation.currentTime = when;
    }
    const frame = document.getElementById('picture').getBoundingClientRect();
    return Object.fromEntries([...document.querySelectorAll('#picture [data-item]')].map((item) => {
      const box = item.getBoundingClientRect();
      return [item.dataset.item, { x: box.left - frame.left, y: box.top - frame.top }];
    }));
  }, time);
}

// The position numbers in sight, with the page's animations at `time` ms, or, with 'end', finished:
// each with the corner, from the picture's, of the cell or row that it is drawn in.
function numbersAt(time) {
  return page.evaluate((when) => {
    for (const animation of document.getAnimations()) {
      if (when === 'end') animation.finish();
      else animation.currentTime = when;
    }
    const frame = document.getElementById('picture').getBoundingClientRect();
    return [...document.querySelectorAll('#picture [data-item]')].flatMap((item, place) => {
      const index = item.querySelector('.index');
      const seen = index ? getComputedStyle(index).visibility : getComputedStyle(item, '::after').visibility;
      if (seen !== 'visible') return [];
      const box = item.getBoundingClientRect();
      return [{ number: index ? parseInt(index.textContent, 10) : place, x: box.left - frame.left, y: box.top - frame.top }];
    });
  }, time);
}

// Two places the same, within a few pixels.
const near = (a, b) => Math.abs(a.x - b.x) < 3 && Math.abs(a.y - b.y) < 3;
const between = (place, one, other, axis) =>
  Math.min(one[axis], other[axis]) + 1 < place[axis] && place[axis] < Math.max(one[axis], other[axis]) - 1;

// What the cues on the page do to their items: each one's computed transform half-way through its
// own cue, and once every cue has ended.
function cuesSeen() {
  return page.evaluate(() => {
    const cues = document.getAnimations();
    const halfway = cues.map((animation) => {
      const { delay, duration } = animation.effect.getComputedTiming();
      for (const each of cues) each.currentTime = delay + duration / 2;
      return getComputedStyle(animation.effect.target).transform;
    });
    for (const animation of cues) animation.finish();
    return { halfway, ended: cues.map((animation) => getComputedStyle(animation.effect.target).transform) };
  });
}

// Each item's cue seen: moved half-way through it, and back in its place at its end.
async function cuedInPlace(what) {
  const { halfway, ended } = await cuesSeen();
  assert.ok(halfway.length > 0 && halfway.every((transform) => transform !== 'none'),
            `${what}: an item not moved half-way through its cue, its transforms then ${halfway.join(', ')}`);
  assert.ok(ended.every((transform) => transform === 'none'), `${what}: an item not in its place at its cue's end, its transforms then ${ended.join(', ')}`);
}

// Steps with `key` to an exchange of items `first` and `second` (origins), or back over one, and
// holds the motion to what the learner sees: the two in the places they stood in (played forward,
// a while still there, the pair marked), then between them, then in each other's place, each other
// item where it stood; on the way each moves steadily, never by more than a fifth of the way
// between two samples; no position number is seen under another place than its own while they
// move, and every one is seen at the end; gives the motion's time and direction.
async function seenToExchange(key, first, second, axis) {
  const stood = await itemsAt('end');
  await press(key);
  const moving = (await animations()).filter((animation) => animation.keyframes.some((frame) => frame.transform));
  assert.deepEqual(moving.map((animation) => animation.item).sort(), [first, second].sort(),
                   `${key}: the animations move the exchanged pair alone`);
  const [{ duration, direction }] = moving;
  const start = await itemsAt(0);
  for (const item of [first, second]) assert.ok(near(start[item], stood[item]), `${key}: item ${item} starts where it stood`);
  if (direction === 'normal') {
    // The share of the motion that motion.js holds the pair for, just before its end.
    const held = await itemsAt(duration * holdShare * 0.95);
    for (const item of [first, second]) assert.ok(near(held[item], stood[item]), `${key}: the comparison shown in the old places first`);
  }
  const numbersHeld = await numbersAt(duration * (direction === 'normal' ? holdShare / 2 : 1 - holdShare / 2));
  const samples = 20;
  const way = { [first]: [], [second]: [] };
  // Up to the last sample before the end, where the animations are still the page's.
  for (let sample = 0; sample < samples; ++sample) {
    const at = await itemsAt(duration * sample / samples);
    for (const [item, other] of [[first, second], [second, first]]) {
      way[item].push((at[item][axis] - stood[item][axis]) / (stood[other][axis] - stood[item][axis]));
    }
  }
  for (const [item, gone] of Object.entries(way)) {
    const steps = gone.slice(1).map((part, index) => part - gone[index]);
    assert.ok(steps.every((step) => step > -0.02 && step <= 0.2),
              `${key}: item ${item} moves by jumps, its share of the way at each twentieth of the motion: ${gone.map((part) => part.toFixed(2)).join(' ')}`);
  }
  const middle = await itemsAt(duration * 0.5);
  for (const item of [first, second]) {
    assert.ok(between(middle[item], stood[first], stood[second], axis),
              `${key}: mid-way, item ${item} at ${JSON.stringify(middle[item])}, not between ${JSON.stringify(stood[first])} and ${JSON.stringify(stood[second])}`);
  }
  const end = await itemsAt('end');
  assert.ok(near(end[first], stood[second]) && near(end[second], stood[first]), `${key}: at the end, the two in each other's place: ${JSON.stringify({ end, stood })}`);
  for (const item of Object.keys(end).filter((other) => ![first, second].includes(other))) {
    assert.ok(near(end[item], stood[item]), `${key}: item ${item} stays where it was`);
  }
  const places = await numbersAt('end');
  assert.deepEqual(places.map(({ number }) => number), Object.keys(end).map((_, place) => place), `${key}: at the end, every position number in sight`);
  for (const { number, x, y } of numbersHeld) {
    assert.ok(near({ x, y }, places[number]), `${key}: while the pair is held, the number ${number} is seen under another place, at ${JSON.stringify({ x, y })}`);
  }
  assert.ok(numbersHeld.length >= places.length - 2, `${key}: while the pair is held, only the moving pair's numbers are hidden`);
  return { duration, directions: moving.map((animation) => animation.direction) };
}

pageTest('an exchange is seen to move: first in the old places, then between them, then each in the other\'s; backwards when stepped back; the ends of a pass and of the sort have a cue of their own', async () => {
  await tabTo('#first');
  await holdMotion();
  // 7 3 9 4 2: step 1 exchanges the 7 and the 3, the items that started at 0 and 1.
  const forward = await seenToExchange('ArrowRight', '0', '1', 'x');
  assert.ok(forward.duration > 0 && forward.duration < 1000, `a step by hand moves for ${forward.duration} ms`);
  assert.deepEqual(forward.directions, ['normal', 'normal']);
  assert.deepEqual((await seenToExchange('ArrowLeft', '0', '1', 'x')).directions, ['reverse', 'reverse'], 'stepped back, played backwards');
  await press('ArrowRight', 2);
  await seenToExchange('ArrowRight', '2', '3', 'x');
  await press('ArrowRight');
  await itemsAt('end');
  await press('ArrowRight');
  assert.deepEqual((await animations()).map((animation) => animation.item), ['2'], 'the end of pass 1: the 9 that it settles, alone');
  await cuedInPlace('the end of pass 1');
  await press('End');
  assert.deepEqual((await animations()).map((animation) => [animation.item, animation.delay > 0]),
                   [['4', false], ['1', true], ['3', true], ['0', true], ['2', true]], 'the sorted end: every item, from the smallest up');
  await cuedInPlace('the sorted end');
  // The names, a row a slot, as narrow as the engine opens the page: step 2 exchanges mary and
  // frank, down and up the table, and never widens the page on the way.
  await open(320);
  await holdMotion();
  await chooseNames();
  await press('ArrowRight');
  await itemsAt('end');
  const widths = [];
  const widthAt = async (time) => {
    await itemsAt(time);
    widths.push(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth));
  };
  await press('ArrowRight');
  for (const time of [0, 200, 300, 400]) await widthAt(time);
  assert.deepEqual(widths, [0, 0, 0, 0], 'how far the page is wider than its window as the rows move');
  await press('ArrowLeft');
  await itemsAt('end');
  await seenToExchange('ArrowRight', '1', '2', 'y');
});

pageTest('where the system prefers reduced motion, nothing moves: an exchange is in its new places at once', async () => {
  await withBrowser({ prefers: true }, async () => {
    await tabTo('#first');
    await holdMotion();
    const stood = await itemsAt(0);
    for (const key of ['ArrowRight', 'ArrowLeft', 'ArrowRight', 'PageDown', 'End']) {
      await press(key);
      assert.deepEqual(await animations(), [], `${key}: something moves`);
    }
    await press('Home');
    await press('ArrowRight');
    const now = await itemsAt(0);
    assert.ok(near(now['0'], stood['1']) && near(now['1'], stood['0']), 'the 7 and the 3 in each other\'s place at once');
  });
});

// Each moment, at every twentieth of the page's animations from their start to their end, at which
// an item's box went beyond the picture's, or a control that a tap at its centre reaches when
// nothing has moved yet was covered there by something else, which would take the tap; and the ids
// of the controls so looked at.
function strayed() {
  return page.evaluate(() => {
    const running = document.getAnimations();
    const end = Math.max(0, ...running.map((animation) => animation.effect.getComputedTiming().endTime));
    const picture = document.getElementById('picture');
    const centreOf = (control) => {
      const box = control.getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    };
    const reached = (control) => control.contains(document.elementFromPoint(...centreOf(control)));
    for (const animation of running) animation.currentTime = 0;
    const controls = [...document.querySelectorAll('button, input, select, summary, a[href]')].filter((control) => {
      const [x, y] = centreOf(control);
      return x >= 0 && y >= 0 && x < innerWidth && y < innerHeight && reached(control);
    });
    const found = [];
    const samples = 20;
    for (let sample = 0; sample < samples; ++sample) {
      const time = Math.round(end * sample / samples);
      for (const animation of running) animation.currentTime = time;
      const frame = picture.getBoundingClientRect();
      for (const item of picture.querySelectorAll('[data-item]')) {
        const box = item.getBoundingClientRect();
        const beyond = [['above', frame.top - box.top], ['below', box.bottom - frame.bottom],
                        ['left', frame.left - box.left], ['right', box.right - frame.right]].filter(([, by]) => by > 0.5);
        if (beyond.length > 0) found.push(`at ${time} ms, item ${item.dataset.item} ${beyond.map(([side, by]) => `${Math.round(by)} px ${side}`).join(', ')}`);
      }
      for (const control of controls.filter((one) => !reached(one))) {
        const hit = document.elementFromPoint(...centreOf(control));
        found.push(`at ${time} ms, ${control.id ? `#${control.id}` : control.outerHTML.slice(0, 60)} covered by ${hit?.closest('[data-item]') ? `item ${hit.closest('[data-item]').dataset.item}` : hit?.outerHTML.slice(0, 60)}`);
      }
    }
    return { found, looked: controls.map((control) => control.id) };
  });
}

pageTest('what moves stays in the picture\'s frame, covering no control and taking no tap meant for one, step after step, numbers and names, narrow and wide', async () => {
  for (const width of [320, 1280]) {
    for (const which of ['numbers', 'names']) {
      const shownWidth = await open(width);
      await holdMotion();
      if (which === 'names') await chooseNames();
      else await tabTo('#first');
      for (;;) {
        await press('ArrowRight');
        const { step, sentence } = await shown();
        const { found, looked } = await strayed();
        assert.deepEqual(found, [], `at ${shownWidth} px, ${which}, step ${step}: ${sentence}`);
        assert.ok(looked.includes('back'), `at ${shownWidth} px, the Back button is not among the controls looked at: ${looked.join(' ')}`);
        const [at, of] = step.split(' of ');
        if (at === of) break;
      }
    }
  }
});

// Where the mode's controls stand on the page, at rest, with the picture's height above them.
function underThePicture() {
  return page.evaluate(() => {
    for (const animation of document.getAnimations()) animation.finish();
    const controls = document.querySelector('.controls:not([hidden])').getBoundingClientRect();
    return `the controls at ${controls.top + scrollY}, the picture ${document.getElementById('picture').getBoundingClientRect().height} px tall`;
  });
}

pageTest('the controls under the picture stay where they are from step to step, whatever the picture marks, numbers and names, watching and judging, narrow and wide', async () => {
  for (const width of [320, 1280]) {
    for (const which of ['numbers', 'names']) {
      const shownWidth = await open(width);
      if (which === 'names') await chooseNames();
      else await tabTo('#first');
      const watching = new Map();
      for (;;) {
        const seen = await underThePicture();
        const { step } = await shown();
        if (!watching.has(seen)) watching.set(seen, step);
        const [at, of] = step.split(' of ');
        if (at === of) break;
        await press('ArrowRight');
      }
      assert.equal(watching.size, 1, `at ${shownWidth} px, watching the ${which}, from step to step: ${[...watching].map(([seen, step]) => `${seen} at step ${step}`).join('; ')}`);
      const field = await page.$eval(`#${which}`, (text) => text.value);
      await judgeByKeyboard();
      const judging = new Map();
      for (const [index, key] of rightKeys(which, field).entries()) {
        if (index > 0) await press('n');
        for (const state of ['asked', 'answered']) {
          if (state === 'answered') await press(key);
          const seen = await underThePicture();
          if (!judging.has(seen)) judging.set(seen, `step ${index + 1} ${state}`);
        }
      }
      assert.equal(judging.size, 1, `at ${shownWidth} px, judging the ${which}: ${[...judging].map(([seen, when]) => `${seen} at ${when}`).join('; ')}`);
    }
  }
});

pageTest('a list of the learner\'s own is sorted, and the report is the program\'s for it', async () => {
  assert.equal(await page.$eval('#report', (report) => report.textContent), expectedReport);
  await typeInto('#numbers', '5, -1 4 2147483647 -2147483648');
  await tabTo('#first');
  await press('End');
  const now = await shown();
  assert.deepEqual(listOf(now.picture), ['-2147483648', '-1', '4', '5', '2147483647']);
  assert.equal(await page.$eval('#report', (report) => report.textContent.split('\n')[3]),
               '-2147483648 -1 4 5 2147483647 ');
  assert.equal(await page.$eval('#case', (list) => list.selectedOptions[0].textContent), 'Your own data');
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
  pageTest(`wrong input, ${wrong.name}, is named where it stands and nothing typed is lost`, async () => {
    const picture = (await shown()).picture;
    await typeInto(wrong.field, wrong.text);
    const field = await page.$eval(wrong.field, (input) => ({
      value: input.value,
      invalid: input.getAttribute('aria-invalid'),
      focused: input === document.activeElement,
      selected: input.value.slice(input.selectionStart, input.selectionEnd),
      error: document.getElementById(input.getAttribute('aria-describedby')).textContent.replace(/[\u2068\u2069]/g, ''),
    }));
    assert.equal(field.value, wrong.text, 'the text typed is kept');
    assert.equal(field.invalid, 'true');
    assert.ok(field.focused, 'the field with the error has the focus');
    assert.equal(field.selected, wrong.selected, 'the wrong part is selected');
    assert.match(field.error, wrong.error);
    assert.equal((await shown()).picture, picture, 'the last good data stay on show');
  });
}

// Guesses the comparisons of the list asked about and asks for the figures, by keyboard.
async function showGrowth(guess) {
  await tabTo('#growth-guess-field');
  await page.keyboard.type(guess);
  await press('Enter');
  await waitUntil(() => !document.getElementById('growth-figures').hidden);
}

// What play asks of the page's clock: the delay of each interval it sets, and the step count
// after each of their ticks. The delay, not the time that passes, is the page's to keep: a busy
// machine may tick late.
function watchPlay() {
  return page.evaluate(() => {
    const count = document.getElementById('step-count');
    const play = { delays: [], counts: [] };
    window.play = play;
    const setInterval = window.setInterval.bind(window);
    window.setInterval = (tick, delay) => {
      play.delays.push(delay);
      return setInterval(() => {
        tick();
        play.counts.push(count.textContent);
      }, delay);
    };
  });
}

pageTest('play steps on at the speed it says, a step a tick, stops at the end, and pauses', async () => {
  await tabTo('#speed');
  await press('End');
  assert.equal(await page.$eval('#speed', (speed) => speed.getAttribute('aria-valuetext')), '10 steps a second');
  await tabTo('#play');
  await watchPlay();
  await press(' ');
  await waitUntil(() => document.getElementById('step-count').textContent === '25 of 25');
  await new Promise((done) => { setTimeout(done, 300); });
  const { delays, counts } = await page.evaluate(() => window.play);
  assert.deepEqual(delays, [100], `at 10 steps a second, play asks for a step every ${delays.join(', ')} ms`);
  assert.deepEqual(counts, Array.from({ length: 25 }, (_, index) => `${index + 1} of 25`),
                   'one step a tick, to the last, and no tick after it');
  assert.match(await page.$eval('#play', (button) => button.textContent), /^Play/, 'play stops at the end');
  await press(' ');
  await waitUntil(() => !/^(0|25) of/.test(document.getElementById('step-count').textContent));
  await press(' ');
  const paused = (await shown()).step;
  await new Promise((done) => { setTimeout(done, 400); });
  assert.equal((await shown()).step, paused, 'a paused sort stays where it is');
});

pageTest('the page starts paused', async () => {
  const first = await shown();
  await new Promise((done) => { setTimeout(done, 600); });
  assert.deepEqual(await shown(), first, 'the page moved without being asked');
});

// axe-core's findings against WCAG 2.2 AA and its best practice, with the rule of 2.5.8's target
// size, which axe leaves off unless asked; axe must be in the page.
async function axeViolations(on = page) {
  await atRest(on);
  const result = await on.evaluate(() => axe.run(document, {
    runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
    rules: { 'target-size': { enabled: true } },
  }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
}

// The elements that reach past either side of the window, but for what scrolls inside a box of
// its own (the code, the report and the table of the growth), with the page's width: what a reader would have to scroll
// sideways for.
// What runs off the side of the window, but for what a box of its own holds and clips: the code,
// the growth's table, and a heading unseen but for a screen reader's outline.
async function offTheSide() {
  await atRest();
  return page.evaluate(() => {
    const inOwnBox = (element) => element.closest('pre, .table-box, .unseen');
    const out = [...document.body.querySelectorAll('*')].filter((element) => {
      if (inOwnBox(element) || element.getClientRects().length === 0) return false;
      const box = element.getBoundingClientRect();
      return box.right > innerWidth + 1 || box.left < -1;
    }).map((element) => `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}` +
                        `${element.className ? `.${String(element.className).split(' ').join('.')}` : ''}`);
    return { out, wide: document.documentElement.scrollWidth, width: innerWidth };
  });
}

// Takes the page through the states that axe and the colour tests look at, calling `look` with
// the name of each; the pictures of them are named after `scheme`, where given.
async function throughStates(look, width, scheme = '') {
  await tabTo('#first');
  await press('ArrowRight', 3);
  await screenshot(`${scheme}page`, width);
  await look('numbers at their third step');
  await judgeByKeyboard();
  await judgeSteps(['e', 'l']);
  await press('n');
  await screenshot(`${scheme}judge`, width);
  await look('numbers judged up to the third question');
  const keys = rightKeys('numbers', program.numbers);
  await press('Home');
  await judgeSteps(keys.map((key, index) => (index === 2 ? otherKey[key] : key)));
  await screenshot(`${scheme}judged`, width);
  await look('numbers judged to the end');
  await tabTo('#results-wrong button');
  await press('Enter');
  await look('a step judged wrongly, opened');
  await tabTo('input[name="mode"][value="judge"]');
  await press('ArrowUp');
  await chooseNames();
  await press('ArrowRight', 3);
  await tabTo('#names');
  await page.keyboard.type(' Maximilian1');
  await press('Enter');
  await look('names with an error');
  await showGrowth('50');
  await tabTo('#growth summary');
  await press('Enter');
  await look('the growth, with its table open');
}

for (const width of [320, 1280]) {
  pageTest(`at ${width} px wide, axe finds no accessibility violation and nothing runs off the side`, width === 320 ? ['narrow'] : [], async () => {
    const shownWidth = await open(width);
    await page.evaluate(axeSource);
    await throughStates(async (state) => {
      assert.deepEqual(await axeViolations(), [], `axe, showing the ${state}`);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wide <= shownWidth, `the page is ${wide} px wide at ${shownWidth}, showing the ${state}`);
    }, width);
  });
}

for (const which of ['numbers', 'names']) {
  pageTest(`judging every step of the program's ${which} rightly gives a full tally`, async () => {
    if (which === 'names') await chooseNames();
    const data = await page.$eval(`#${which}`, (field) => field.value);
    const keys = rightKeys(which, data);
    const sentences = await watchedSentences();
    await judgeByKeyboard();
    const verdicts = await judgeSteps(keys);
    verdicts.forEach(({ verdict, tally }, index) => {
      assert.equal(verdict, `Right. ${sentences[index + 1]}`, `the verdict on step ${index + 1}`);
      assert.equal(tally, tallyLine(english, keys.slice(0, index + 1)), `the tally after step ${index + 1}`);
    });
    assert.equal(await page.$eval('#tally', (tally) => tally.getAttribute('role')), 'status',
                 'the tally, no longer in the verdict, is said as it changes, as the verdict is');
    const comparisons = keys.filter((key) => 'el'.includes(key)).length;
    const ends = keys.length - comparisons;
    assert.equal(await page.$eval('#results-tally', (tally) => tally.textContent),
                 `You judged ${keys.length} of ${keys.length} steps rightly: ${comparisons} of ` +
                 `${comparisons} comparisons and ${ends} of ${ends} pass ends.`);
    assert.match(await page.$eval('#results', (results) => results.innerText), /You judged every step rightly\./);
  });
}

pageTest('the report waits until both data sets are judged to the end', async () => {
  await judgeByKeyboard();
  await judgeSteps(rightKeys('numbers', program.numbers));
  const once = await drawn();
  assert.deepEqual([once.report, once.reportWaits], [false, true], 'the names are not judged yet');
  await chooseNames();
  await judgeSteps(rightKeys('names', program.names));
  const both = await drawn();
  assert.deepEqual([both.report, both.reportWaits], [true, false]);
  assert.equal(await page.$eval('#report', (report) => report.textContent), expectedReport);
});

// The text of the page but its scripts, or every name in its accessibility tree, as read.
async function everythingSaid(where) {
  if (where === 'text') {
    return page.evaluate(() => [...document.body.childNodes].filter((node) => node.nodeName !== 'SCRIPT')
      .map((node) => node.textContent).join('\n').replace(/[\u2068\u2069]/g, ''));
  }
  const names = [];
  const walk = (node) => {
    names.push(node.name ?? '', String(node.value ?? ''), node.description ?? '');
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return names.join('\n').replace(/[\u2068\u2069]/g, '');
}

// The page as drawn, all of it: its elements with every attribute and class, its text, what moves
// on it and where the items of its picture stand (with holdMotion, at the start of each motion),
// and the accessibility tree where the engine gives it.
async function everythingDrawn() {
  const dom = await page.evaluate(() => {
    const body = document.body.cloneNode(true);
    for (const script of body.querySelectorAll('script')) script.remove();
    return body.outerHTML;
  });
  // Nodes are told apart by ids that differ from one opening to the next; the rest is the tree.
  const withoutIds = (node) => {
    const { backendNodeId, loaderId, elementHandle, children, ...rest } = node;
    return { ...rest, children: (children ?? []).map(withoutIds) };
  };
  const tree = cannot.accessibilityTree ? null : withoutIds(await page.accessibility.snapshot({ interestingOnly: false }));
  return { dom, motion: await animations(), items: await itemsAt(0), tree };
}

// Opens the page as the program's numbers or names would be, but with the C++'s answer for them
// made otherwise from step `from` on, before the page's own script runs.
async function openAltered(which, from) {
  await page.evaluateOnNewDocument(`(${(alter, dataSet, step) => {
    let real;
    Object.defineProperty(window, 'createWatch', {
      configurable: true,
      get: () => (...options) => real(...options).then((module) => {
        const cwrap = module.cwrap.bind(module);
        return { ...module, cwrap: (...signature) => {
          const watch = cwrap(...signature);
          return (...texts) => JSON.stringify(alter(JSON.parse(watch(...texts)), dataSet, step));
        } };
      }),
      set: (factory) => { real = factory; },
    });
  }})(${alteredFrom}, ${JSON.stringify(which)}, ${from})`);
  await open(1280);
}

for (const which of ['numbers', 'names']) {
  pageTest(`judging the program's ${which}, the page drawn while a step is asked, and what moves on it, is the same whatever that step and the later ones do`, ['scriptBeforePage'], async (t) => {
    if (cannot.accessibilityTree) t.diagnostic(`the elements only: ${cannot.accessibilityTree}`);
    if (which === 'names') await chooseNames();
    const data = await page.$eval(`#${which}`, (field) => field.value);
    const keys = rightKeys(which, data);
    await holdMotion();
    await judgeByKeyboard();
    const real = [];
    await judgeSteps(keys, { check: async () => real.push(await everythingDrawn()) });
    for (const from of [1, 3, 5, keys.length]) {
      await page.close();
      page = await newPage();
      await openAltered(which, from);
      if (which === 'names') await chooseNames();
      await holdMotion();
      await judgeByKeyboard();
      await judgeSteps(keys.slice(0, from - 1));
      if (from > 1) await press('n');
      assert.deepEqual(await everythingDrawn(), real[from - 1],
                       `asked about step ${from}, the page differs with that step's outcome`);
    }
  });
}

pageTest('while a step is asked nothing on the page moves, and each answer that exchanges moves the pair that the step exchanged, each to the other\'s place', async () => {
  const data = await page.$eval('#numbers', (field) => field.value);
  const keys = rightKeys('numbers', data);
  const steps = bubbleSort('numbers', data);
  // The origin of the item at each place, carried along by each exchange of the tests' own sort.
  const origins = steps[0].list.map((value, place) => String(place));
  await holdMotion();
  await judgeByKeyboard();
  let exchanged = 0;
  for (const [index, key] of keys.entries()) {
    // The motion of the answer before ends first, so that what moves now is the question's; one
    // without an end cannot be ended, and is seen below.
    await page.evaluate(() => {
      for (const animation of document.getAnimations()) {
        if (Number.isFinite(animation.effect.getComputedTiming().endTime)) animation.finish();
      }
    });
    if (index > 0) await press('n');
    const moving = await animations();
    assert.deepEqual(moving, [], `asked about step ${index + 1}, before the answer, these move: ${JSON.stringify(moving)}`);
    await press(key);
    const step = steps[index];
    if (step.kind !== 'comparison') continue;
    const moved = (await animations()).filter((animation) => animation.keyframes.some((frame) => frame.transform));
    const said = `answered step ${index + 1}, which ${step.exchanged ? 'exchanges' : 'leaves'} the items at ${step.left} and ${step.left + 1}`;
    if (!step.exchanged) {
      assert.deepEqual(moved.map(({ item }) => item), [], `${said}, these move`);
      continue;
    }
    const [left, right] = origins.slice(step.left, step.left + 2);
    assert.deepEqual(moved.map(({ item, direction }) => [item, direction]).sort(), [[left, 'normal'], [right, 'normal']].sort(),
                     `${said}: the items that move, and whether each plays forward`);
    const [start, end] = [await itemsAt(0), await itemsAt('end')];
    assert.ok(start[left].x < start[right].x && end[left].x > end[right].x,
              `${said}: the one on the left, ${left}, from ${start[left].x} to ${end[left].x}, the one on the right, ${right}, from ${start[right].x} to ${end[right].x}`);
    [origins[step.left], origins[step.left + 1]] = [right, left];
    ++exchanged;
  }
  assert.ok(exchanged > 0, 'no answer exchanged, so the test saw no motion');
});

for (const where of ['text', 'accessibilityTree']) {
  pageTest(`before each answer, no later step's sentence and no report is in the page's ${where === 'text' ? 'text' : 'accessibility tree'}`, where === 'text' ? [] : [where], async () => {
    const data = await page.$eval('#numbers', (field) => field.value);
    const keys = rightKeys('numbers', data);
    const sentences = await watchedSentences();
    await judgeByKeyboard();
    await judgeSteps(keys, {
      check: async (index) => {
        const said = await everythingSaid(where);
        for (const later of sentences.slice(index + 1)) {
          assert.ok(!said.includes(later), `before answer ${index + 1}, the page holds "${later}"`);
        }
        assert.ok(!said.includes('After sort'), `before answer ${index + 1}, the report is on the page`);
      },
    });
  });
}

// The page's outline as Chromium gives it to a screen reader: a heading inside a control, such as
// a panel's summary, which Chromium takes as a button named by its content, is not in it.
pageTest('the page\'s outline holds every heading at its level, the panels\' beside the stage too', ['accessibilityTree'], async () => {
  const headings = [];
  const walk = (node) => {
    if (node.role === 'heading') headings.push([node.level, withoutMarks(node.name)]);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  assert.deepEqual(headings, [
    [1, english.say('page.heading')], [2, english.say('stage.heading')], [3, english.say('data.heading')],
    [3, english.say('code.heading', { file: 'lists/bubble_sort.h' })],
    [2, english.say('run.heading')], [2, english.say('report.heading')], [2, english.say('growth.heading')],
  ], 'the headings, each its level and name, in the page\'s order');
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
  pageTest(`a wrong answer at ${wrong.name} says why, counts against the tally and opens from the results`, async () => {
    if (wrong.which === 'names') await chooseNames();
    const data = await page.$eval(`#${wrong.which}`, (field) => field.value);
    const keys = rightKeys(wrong.which, data);
    const given = otherKey[keys[wrong.at - 1]];
    keys[wrong.at - 1] = given;
    await judgeByKeyboard();
    await tabTo('#expect-comparisons');
    await page.keyboard.type('10');
    await tabTo('#answer-exchange');
    const verdicts = await judgeSteps(keys);
    const said = { e: 'exchange them', l: 'leave them', a: 'make another pass', s: 'stop' }[given];
    assert.deepEqual(verdicts[wrong.at - 1], { verdict: `Not so: you said ${said}. ${wrong.reason}`,
                                               tally: tallyLine(english, keys.slice(0, wrong.at), [wrong.at]) });
    const results = await page.$eval('#results', (element) => element.innerText);
    assert.match(results, new RegExp(`You judged ${keys.length - 1} of ${keys.length} steps rightly`));
    assert.match(results, /Comparisons: you expected 10, the run made 20\./);
    const opens = await page.$$eval('#results-wrong button', (buttons) => buttons.map((b) => b.textContent));
    assert.deepEqual(opens, [wrong.opens], 'the steps judged wrongly');
    await tabTo('#results-wrong button');
    await press('Enter');
    const now = await shown();
    assert.equal(now.sentence, wrong.reason, 'the step judged wrongly, opened');
    assert.equal(now.step, `${wrong.at} of ${keys.length}`);
    assert.ok(await page.$eval('#results', (element) => !element.hidden), 'the results stay');
  });
}

pageTest('every step judged wrongly opens in turn, and Escape goes back to the results', async () => {
  const keys = rightKeys('numbers', program.numbers);
  const wrongAt = [2, 5, 13];
  await judgeByKeyboard();
  await judgeSteps(keys.map((key, index) => (wrongAt.includes(index + 1) ? otherKey[key] : key)));
  for (const [index, at] of wrongAt.entries()) {
    await tabTo(`#results-wrong li:nth-child(${index + 1}) button`);
    await press('Enter');
    assert.equal((await shown()).step, `${at} of 25`, `step ${at} opened`);
    assert.ok(await page.$eval(`#results-wrong li:nth-child(${index + 1}) button`,
                               (button) => button === document.activeElement), 'the focus stays on the list');
  }
  await press('Escape');
  assert.equal((await shown()).step, '25 of 25', 'back to the results');
});

pageTest('a growth guess that is not a count stays as typed, is said to be wrong, and keeps the figures back until it is mended', async () => {
  for (const guess of ['4e', '-5']) {
    await typeInto('#growth-guess-field', guess);
    const field = await page.$eval('#growth-guess-field', (input) => ({
      value: input.value,
      invalid: input.getAttribute('aria-invalid'),
      focused: input === document.activeElement,
      error: document.getElementById(input.getAttribute('aria-describedby')).textContent.replace(/[\u2068\u2069]/g, ''),
      figures: !document.getElementById('growth-figures').hidden,
    }));
    assert.deepEqual(field, {
      value: guess, invalid: 'true', focused: true, figures: false,
      error: `\u201c${guess}\u201d is not a whole number: use the digits 0 to 9, or leave the field empty.`,
    }, `the guess ${guess}`);
  }
  await typeInto('#growth-guess-field', '12');
  await waitUntil(() => !document.getElementById('growth-figures').hidden);
  assert.match(withoutMarks(await page.$eval('#growth-verdict', (said) => said.textContent)), /^You expected 12 comparisons;/);
});

pageTest('a guess with a letter in it, as E typed in the field makes, stays as typed and is said to be wrong, there and in the results', async () => {
  await judgeByKeyboard();
  await tabTo('#expect-comparisons');
  await page.keyboard.type('4e');
  const field = await page.$eval('#expect-comparisons', (input) => ({
    value: input.value,
    invalid: input.getAttribute('aria-invalid'),
    error: document.getElementById(input.getAttribute('aria-describedby')).textContent.replace(/[\u2068\u2069]/g, ''),
  }));
  assert.deepEqual(field, { value: '4e', invalid: 'true',
                            error: '\u201c4e\u201d is not a whole number: use the digits 0 to 9, or leave the field empty.' });
  await tabTo('#answer-exchange');
  await judgeSteps(rightKeys('numbers', program.numbers));
  assert.match(await page.$eval('#results', (element) => element.innerText.replace(/[\u2068\u2069]/g, '')),
               /Comparisons: you wrote \u201c4e\u201d, which is not a whole number; the run made 20\./);
});

pageTest('a case chosen after the learner\'s own data leaves them one choice away', async () => {
  await typeInto('#numbers', '6 1 8');
  await page.select('#case', 'reversed');
  assert.equal(await page.$eval('#numbers', (field) => field.value), '5 4 3 2 1');
  await page.select('#case', 'own');
  assert.equal(await page.$eval('#numbers', (field) => field.value), '6 1 8');
  assert.match((await shown()).picture, /^The numbers: 6, 1, and 8\./);
});

pageTest('choosing a case by keyboard fills its data, shows its data set, and says what to watch for or what it shows', async () => {
  await tabTo('#case');
  await press('ArrowDown', 2);
  assert.equal(await page.$eval('#numbers', (field) => field.value), '5 4 3 2 1');
  assert.match(await page.$eval('#case-note', (note) => note.textContent), /^In reverse order: the first pass exchanges/);
  await press('ArrowDown', 4);
  assert.equal(await page.$eval('#names', (field) => field.value), 'christine christina christian christa');
  assert.ok(await page.$eval('#stage', (section) => section.classList.contains('names')), 'the names on show');
  await judgeByKeyboard();
  assert.match(await page.$eval('#case-note', (note) => note.textContent), /: watch the byte at which strncmp decides\.$/);
});

pageTest('each number\'s bar follows its value, a negative one down from zero', async () => {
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

// Data sets as long as the page takes, with numbers as long as a learner's are likely to be, the
// longest numbers that it takes, and names up to the nine bytes that a slot holds.
const longLists = [
  ['twelve numbers of two digits', 'numbers', '42 17 35 88 99 64 23 71 50 12 46 10'],
  ['twelve numbers of two digits, some with a sign', 'numbers', '42 17 -35 88 -9 64 23 -71 50 12 -46 99'],
  ['twelve numbers of three digits and a sign', 'numbers', '-123 456 -789 12 -345 678 -901 234 -567 890 -111 222'],
  ['eight numbers of two digits and a sign', 'numbers', '-12 34 -56 78 -90 11 -22 33'],
  ['five numbers of four digits and a sign', 'numbers', '-1234 5678 -9012 3456 -7890'],
  ['two numbers as long as 32 bits allow', 'numbers', '-2147483648 2147483647'],
  ['twelve names', 'names', 'christine bob valentina ann joe martha frank mary bill christa bo zoe'],
];

// Each text of the picture (a number's value, a name's byte, a slot's or a byte's number) that does
// not stand on one line inside its item, or whose type is smaller than 12 px.
function textsUnread() {
  return page.evaluate(() => [...document.querySelectorAll('#picture .value, #picture td, #picture th')].flatMap((text) => {
    const range = document.createRange();
    range.selectNodeContents(text);
    const lines = range.getClientRects();
    const [line, item] = [range.getBoundingClientRect(), text.closest('.cell, td, th').getBoundingClientRect()];
    const inside = line.left >= item.left - 0.5 && line.right <= item.right + 0.5 && line.top >= item.top - 0.5 &&
      line.bottom <= item.bottom + 0.5;
    const size = parseFloat(getComputedStyle(text).fontSize);
    const small = size < 12 && !text.matches('.zero, th');
    return lines.length === 1 && inside && !small ? [] : [`"${text.textContent}" in ${lines.length} lines, ${inside ? 'inside' : 'outside'} its item, at ${size} px`];
  }));
}

pageTest('at 320 px, each item of a data set as long as the page takes reads on one line, in its cell, at 12 px or more', ['narrow'], async () => {
  for (const [name, which, data] of longLists) {
    await openLink(`#${which}=${data.replace(/ /g, '+')}&which=${which}`, { width: 320 });
    assert.equal(await page.$$eval('#picture .cell, #picture .slot', (items) => items.length), data.split(' ').length, name);
    for (const step of ['the first step', 'a comparison, its pair marked']) {
      if (step !== 'the first step') await press('ArrowRight');
      await atRest();
      assert.deepEqual(await textsUnread(), [], `${name}, at ${step}`);
    }
  }
});

// The page's build draws the first step's picture into its HTML, for the browser to paint before
// the script has run (web/first_picture.mjs); the script keeps it, as the one it would draw. The
// page as built, whose picture its build drew from the program's own data, is parsed here without
// its script, and its picture held to the one that the script draws when the learner comes back
// to the first step.
pageTest('the first step\'s picture stands in the page\'s HTML as the page\'s script draws it', async () => {
  const built = resolve(process.env.PAGE);
  await openPage(page, built, 1280);
  await press('ArrowRight');
  await press('ArrowLeft');
  const { inHtml, painted, said } = await page.evaluate((html) => {
    const picture = document.getElementById('picture');
    return {
      inHtml: new DOMParser().parseFromString(html, 'text/html').getElementById('picture').innerHTML,
      painted: picture.innerHTML,
      said: picture.getAttribute('aria-label'),
    };
  }, readFileSync(built, 'utf8'));
  assert.ok(inHtml.includes('class="cell"'), `the page's HTML holds no picture of the first step: ${inHtml}`);
  assert.equal(painted, inHtml, 'the picture that the script drew is not the one that the page\'s HTML holds');
  assert.match(said, /^The numbers: /, 'the script says what the picture shows');
});

// Whether the picture is in sight, and where it stands across the page, from the page's middle (so
// that a scrollbar that comes with the page's words moves nothing), opened at the fragment: with
// `held`, as the browser paints the page's HTML before its script has started, the start held
// back (main.js waits for a frame, which never comes).
async function pictureAt(fragment, { held = false } = {}) {
  await page.goto('about:blank');
  await page.goto(`${new URL(`file://${pagePath}`).href}${fragment}`);
  if (!held) await page.waitForFunction(() => performance.getEntriesByName('first-step-drawn').length > 0);
  return page.$eval('#picture', (picture) => ({
    seen: getComputedStyle(picture).visibility === 'visible',
    across: picture.getBoundingClientRect().left - document.documentElement.clientWidth / 2,
  }));
}

// Links that open on the first step's picture of the page's HTML, the program's numbers watched,
// and links that open on another.
const firstPictureLinks = [
  ['no fragment', '', true],
  ['another seed', '#seed=3', true],
  ['the program\'s numbers, watched', `#numbers=${program.numbers.replace(/ /g, '+')}&which=numbers&mode=watch`, true],
  ['other numbers', '#numbers=6+2+9+1', false],
  ['the names', '#which=names', false],
  ['judging', '#mode=judge', false],
];

pageTest('before the page\'s script has started, its picture is seen only where a link opens on it, and stands where the started page draws it, in Arabic too', ['scriptBeforePage'], async () => {
  const started = await pictureAt('#numbers=6+2+9+1');
  assert.equal(started.seen, true, 'once started, the picture of a link\'s other numbers is seen');
  await page.evaluateOnNewDocument(() => { window.requestAnimationFrame = () => 0; });
  for (const [name, fragment, first] of firstPictureLinks) {
    assert.equal((await pictureAt(fragment, { held: true })).seen, first, `a link with ${name}: whether the first picture is seen`);
  }
  await withBrowser({ language: 'ar' }, async () => {
    const { across } = await pictureAt('');
    await page.evaluateOnNewDocument(() => { window.requestAnimationFrame = () => 0; });
    const unstarted = await pictureAt('', { held: true });
    assert.deepEqual([unstarted.seen, await page.evaluate(() => document.documentElement.dir)], [true, 'rtl'],
                     'in Arabic, before the start, whether the picture is seen, and the page\'s direction');
    assert.ok(Math.abs(unstarted.across - across) <= 1,
              `in Arabic, the picture stands ${Math.round(unstarted.across)} px from the page's middle before the start, ${Math.round(across)} after`);
  });
});

// Each row: where the focus is, the key, and the step count after it, from the page as it opens.
const keysByFocus = [
  { focus: '#forward', key: ' ', step: '1 of 25', why: 'Space presses the button with the focus' },
  { focus: '#forward', key: 'ArrowRight', step: '1 of 25', why: 'the arrows step from a button' },
  { focus: 'input[name="which"][value="numbers"]', key: 'End', step: '25 of 25',
    why: 'End goes to the end from a radio button' },
  { focus: '#speed', key: 'ArrowRight', step: '0 of 25', why: 'the slider keeps its arrows' },
  { focus: '#numbers', key: 'End', step: '0 of 25', why: 'a text field keeps every key' },
  { prepare: () => open(320), focus: 'pre:has(#code)', key: 'ArrowRight', step: '0 of 25', scrolls: 'scrollLeft',
    why: 'the code, wider than a narrow window, keeps its arrows, which scroll it' },
  { focus: '#report', key: 'End', step: '25 of 25', why: 'the report, with nothing hidden to scroll to, keeps no key' },
  { prepare: showFigures, focus: '#growth summary', key: ' ', step: '0 of 25',
    why: 'the summary of the growth\'s table keeps Space, which opens it' },
  { prepare: showTable, focus: '#growth .table-box', key: 'End', step: '0 of 25', scrolls: 'scrollTop',
    why: 'the growth\'s table, taller than its box, keeps End, which scrolls it' },
];

async function showFigures() {
  await page.$eval('#growth-guess', (form) => form.requestSubmit());
}

async function showTable() {
  await showFigures();
  await page.$eval('#growth details', (details) => { details.open = true; });
}

for (const { prepare, focus, key, step, scrolls, why } of keysByFocus) {
  pageTest(`a key works where the focus is, unless the control keeps it: ${why}`, async () => {
    await prepare?.();
    await tabTo(focus);
    await press(key);
    assert.equal((await shown()).step, step, `the step after ${JSON.stringify(key)} on ${focus}`);
    // A browser may scroll smoothly: the box is seen to move, in time.
    if (scrolls) await waitUntil((selector, way) => document.querySelector(selector)[way] !== 0, focus, scrolls);
  });
}

pageTest('after an answer or the next step, by key or by button, the focus stays on the answer buttons', async () => {
  await judgeByKeyboard();
  await tabTo('#answer-exchange');
  const focused = () => page.evaluate(() => document.activeElement.id);
  const moves = [
    [' ', 'next-step'], [' ', 'answer-exchange'], ['Enter', 'next-step'], ['Enter', 'answer-exchange'],
    ['e', 'next-step'], ['n', 'answer-exchange'],
  ];
  for (const [key, then] of moves) {
    await press(key);
    assert.equal(await focused(), then, `after ${JSON.stringify(key)}, the focus`);
  }
  assert.equal((await shown()).step, '3', 'three answers for three presses that answer');
});

pageTest('a key held down while watching steps on, as the keyboard repeats it', ['keyRepeat'], async () => {
  await tabTo('#first');
  for (let n = 0; n < 4; ++n) await page.keyboard.down('ArrowRight');
  await page.keyboard.up('ArrowRight');
  assert.equal((await shown()).step, '4 of 25');
});

pageTest('a key held down answers one question only', ['keyRepeat'], async () => {
  await judgeByKeyboard();
  for (const key of ['e', 'Enter']) {
    if (key === 'Enter') await tabTo('#answer-exchange');
    const answered = Number((await shown()).step);
    // A key pressed again before it is let go is the keyboard's repeat of a key held down.
    for (let n = 0; n < 4; ++n) await page.keyboard.down(key);
    await page.keyboard.up(key);
    assert.equal(Number((await shown()).step), answered + 1, `${key} held down: one answer, and no more`);
    await press('n');
  }
});

pageTest('no stray key loses the learner\'s work: Start again by Home is undone at once, and Enter on unchanged data changes nothing', async () => {
  await judgeByKeyboard();
  await judgeSteps(['e', 'l', 'e']);
  await tabTo('pre:has(#code)');
  await press('Home');
  assert.match(await page.$eval('#tally', (tally) => tally.textContent), /^Right so far: 0 of 0/);
  assert.equal(await page.$eval('#undo-offer-text', (offer) => offer.textContent), 'Started again: 3 answers dropped.');
  await press('u');
  assert.match(await page.$eval('#tally', (tally) => tally.textContent), /^Right so far: 3 of 3/, 'undone');
  await tabTo('#numbers');
  await press('Enter');
  assert.match(await page.$eval('#tally', (tally) => tally.textContent), /^Right so far: 3 of 3/,
               'Enter in a field with the data on show');
});

pageTest('cases chosen one after another from the list keep one offer, which brings the answers back', async () => {
  await judgeByKeyboard();
  await judgeSteps(['e', 'l', 'e']);
  for (const id of ['sorted', 'reversed', 'capitals', 'reversed']) await page.select('#case', id);
  assert.equal(await page.$eval('#undo-offer-text', (offer) => offer.textContent), 'New data: 3 answers dropped.',
               'the offer after four cases from the list');
  await tabTo('#sound');
  await press('u');
  assert.match(await page.$eval('#tally', (tally) => tally.textContent), /^Right so far: 3 of 3/, 'undone');
  assert.equal(await page.$eval('#numbers', (field) => field.value), program.numbers, 'the program\'s numbers back');
});

pageTest('by touch at 320 px, a learner chooses a case and judges every step', ['touch'], async () => {
  await open(320, true);
  await page.tap('#data-panel > summary');
  await page.tap('#case');
  await page.select('#case', 'largest-first');
  await page.tap('input[name="mode"][value="judge"]');
  const keys = rightKeys('numbers', '5 1 2 3 4');
  const verdicts = await judgeSteps(keys, { tap: true });
  assert.equal(verdicts.at(-1).tally, tallyLine(english, keys));
  await screenshot('judge-by-touch', 320);
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(wide <= 320, `the page is ${wide} px wide at 320`);
});

// Every control that Tab reaches, in the mode on show: for each, whether it is the element found
// at the centre of its part in the window once it has the focus, or what covers it.
async function focusHidden() {
  // Tab goes on from the first control, whatever had the focus before, with the data's panel open
  // so that its fields are reached too.
  await page.evaluate(() => {
    document.getElementById('data-panel').open = true;
    document.getElementById('language').focus();
  });
  const hidden = [];
  const seen = new Set();
  for (let n = 0; n < 80; ++n) {
    if (n > 0) await press('Tab');
    const now = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) return null;
      // The centre of its part in the window: Firefox leaves a box taller than the rest of the
      // window, such as the code's, cut by the window's edge.
      const box = focused.getBoundingClientRect();
      const [top, bottom] = [Math.max(box.top, 0), Math.min(box.bottom, innerHeight)];
      const found = top < bottom ? document.elementFromPoint(box.left + box.width / 2, (top + bottom) / 2) : null;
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

pageTest('at 320 px, every control that the keyboard focuses is in sight, watching and judging', ['narrow'], async () => {
  await open(320);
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
  pageTest(`with ${setting.name}, nothing is lost or runs off the side`, async () => {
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

// What the page tells only on hover: an element's title, or a style rule, at any depth of @media
// and the other grouping rules, that does more on :hover than mark the control hovered, with its
// background, border, outline, shadow, underline or pointer: a colour, a size or a place may show
// or hide a word as well as `display` can.
function toldOnHover() {
  return page.evaluate(() => {
    const told = [...document.querySelectorAll('[title]')].map((element) => element.outerHTML);
    const marks = /^(background(-[a-z]+)*|border(-[a-z]+)*|outline(-[a-z]+)*|box-shadow|text-decoration(-[a-z]+)*|cursor)$/;
    const read = (rules) => {
      for (const rule of rules) {
        if (rule.cssRules) read(rule.cssRules);
        if (rule.selectorText?.includes(':hover') && [...rule.style].some((property) => !marks.test(property))) {
          told.push(rule.cssText);
        }
      }
    };
    for (const sheet of document.styleSheets) read(sheet.cssRules);
    return told;
  });
}

pageTest('nothing is told only on hover', async () => {
  assert.deepEqual(await toldOnHover(), [], 'told only on hover');
  await page.evaluate(() => {
    const style = document.createElement('style');
    style.textContent = '@media (min-width: 1px) { @supports (display: grid) { .cell:hover .tag { display: none; } } }';
    document.head.append(style);
  });
  assert.equal((await toldOnHover()).length, 1, 'a hover rule two groups deep is found');
  await page.evaluate(() => {
    const style = document.createElement('style');
    style.textContent = '#sentence { color: transparent; } main:hover #sentence { color: inherit; }';
    document.head.append(style);
  });
  assert.equal((await toldOnHover()).length, 2, 'a hover rule that shows a word by its colour is found');
});

pageTest('every control works by tap at 320 px', ['touch'], async () => {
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
  await page.tap('#data-panel > summary');
  await page.tap('#names');
  assert.ok(await page.$eval('#names', (field) => field === document.activeElement), 'a tap on a field');
  await page.tap('input[name="mode"][value="judge"]');
  await page.tap('#expect-passes');
  await page.keyboard.type('4');
  await page.tap('#answer-exchange');
  await page.tap('#next-step');
  await page.tap('#judge-again');
  assert.equal(await page.$$eval('#run li', (items) => items.length), 1, 'Start again, by tap');
  await page.tap('#undo-button');
  assert.equal(await page.$$eval('#run li', (items) => items.length), 2, 'Undo, by tap');
});

// A new page in the engine's browser started as `options` ask, opened as the tests open every
// page, for `look`.
async function withBrowser(options, look) {
  const key = JSON.stringify(options);
  if (!others.has(key)) others.set(key, launchEngine(engine, options));
  const other = await others.get(key);
  const saved = page;
  const opened = await newPage(other);
  page = opened;
  try {
    await open(1280);
    await look();
  } catch (error) {
    // A page that will not close after a failure must not hide why the test failed.
    page = saved;
    await opened.close().catch(() => {});
    throw error;
  }
  page = saved;
  await opened.close();
}

pageTest('where the system prefers dark colours and reduced motion, the page is dark, and axe finds no violation', async () => {
  await withBrowser({ prefers: true }, async () => {
    const paper = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    const [red, green, blue] = paper.match(/\d+/g).map(Number);
    assert.ok(red + green + blue < 3 * 64, `the page's background is ${paper}`);
    await page.evaluate(axeSource);
    await throughStates(async (state) => {
      assert.deepEqual(await axeViolations(), [], `axe, in dark colours, showing the ${state}`);
    }, 1280, 'dark-');
    await screenshot('dark', 1280);
  });
});

// Forced colours: Chromium's own emulation, or Firefox started with its colours forced; where the
// engine has none, the test's part in them is left out.
async function inForcedColours(t, look) {
  if (cannot.forcedColors) {
    without(t, 'forcedColors');
  } else if (engine === 'chromium') {
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    await look();
  } else {
    await withBrowser({ forcedColors: true }, look);
  }
}

pageTest('in forced colours, the focus, the compared pair, the settled end, the deciding byte and the lit line stay marked', ['forcedColors'], async (t) => {
  await inForcedColours(t, async () => {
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
});

pageTest('no request leaves the page', ['requests'], async () => {
  await judgeByKeyboard();
  await judgeSteps(['e']);
  assert.deepEqual(requests, []);
});

// Stands in for the Web Audio API: records each audio context made and each tone started, with
// its frequency and wave (~ for a cue's triangle), and, apart, when each starts and how loud it
// rises; plays nothing.
function standInForAudio() {
  window.audioTrace = { contexts: 0, tones: [], starts: [], peaks: [] };
  window.AudioContext = class {
    constructor() { window.audioTrace.contexts += 1; this.currentTime = 0; this.destination = {}; }
    resume() { return Promise.resolve(); }
  };
  window.GainNode = class {
    constructor() {
      this.peak = 0;
      const rise = (value) => { this.peak = Math.max(this.peak, value); };
      this.gain = { value: 0, setValueAtTime: rise, linearRampToValueAtTime: rise, cancelScheduledValues() {} };
    }
    connect(next) { this.next = next; return next; }
  };
  window.OscillatorNode = class {
    constructor(context, { frequency, type }) { Object.assign(this, { frequency, type }); }
    connect(envelope) { this.envelope = envelope; return envelope; }
    start(when) {
      window.audioTrace.tones.push(`${Math.round(this.frequency)}${this.type === 'sine' ? '' : '~'}`);
      window.audioTrace.starts.push(when);
      queueMicrotask(() => window.audioTrace.peaks.push(this.envelope.peak));
    }
    stop() {}
  };
}

pageTest('the sound starts only when the learner turns it on, plays each step, and nothing of a step before it is answered', async (t) => {
  if (cannot.scriptBeforePage) {
    t.diagnostic(`the stand-in comes after the page has started: ${cannot.scriptBeforePage}`);
    await page.evaluate(standInForAudio);
  } else {
    await page.evaluateOnNewDocument(standInForAudio);
    await open(1280);
  }
  const trace = () => page.evaluate(() => window.audioTrace);
  await tabTo('#first');
  await press('ArrowRight');
  assert.deepEqual(await trace(), { contexts: 0, tones: [], starts: [], peaks: [] }, 'no audio before the sound is turned on');
  await press('m');
  assert.equal(await page.$eval('#sound', (button) => button.getAttribute('aria-pressed')), 'true');
  await press('ArrowRight');
  await press('ArrowRight');
  // Step 2 compares 7 and 9; step 3 exchanges 9 and 4: their pitches by place among 2 3 4 7 9.
  const played = await trace();
  assert.deepEqual([played.contexts, played.tones], [1, ['330', '370', '370', '277', '277~', '370~']]);
  assert.ok(played.peaks.every((peak) => peak > 0), `every tone sounds: ${played.peaks}`);
  const [, , ...third] = played.starts;
  assert.ok(third.every((start, index) => index === 0 || start > third[index - 1]), `a step's tones one after another: ${third}`);
  await tabTo('#volume');
  await press('Home');
  await tabTo('#first');
  await press('ArrowRight');
  assert.ok((await trace()).peaks.slice(6).every((peak) => peak === 0), 'at no volume, no tone rises');
  await tabTo('#volume');
  await press('End');
  await judgeByKeyboard();
  await page.evaluate(() => { window.audioTrace.tones = []; });
  await press('e');
  assert.deepEqual((await trace()).tones, ['330', '247', '247~', '330~'], 'the answered step, 7 and 3 exchanged');
  await press('n');
  assert.deepEqual((await trace()).tones, ['330', '247', '247~', '330~'], 'nothing of the step asked');
  await tabTo('#sound');
  await press(' ');
  await press('l');
  assert.equal((await trace()).tones.length, 4, 'nothing once the sound is off');
});

// The page's languages: all of them in Chromium; in the other engines Arabic, which runs right to
// left, and Chinese.
const languagesTried = (engine === 'chromium' ? languages : languages.filter(({ tag }) => ['ar', 'zh-Hans'].includes(tag)))
  .map(({ tag }) => tag);

// Chooses the language by keyboard, from the switch of languages.
async function chooseLanguage(tag) {
  const at = languages.findIndex((language) => language.tag === tag);
  await tabTo('#language');
  await press('Home');
  await press('ArrowDown', at);
  await waitUntil((wanted) => document.documentElement.lang === wanted, tag);
}

pageTest('a browser set to Arabic gets the page in Arabic, right to left, with the list, the slots, the code, the stepping and the report left to right', async () => {
  await withBrowser({ language: 'ar' }, async () => {
    const ar = wordsOf((await import('../page/ar.js')).default, 'ar');
    const seen = await page.evaluate(() => {
      const direction = (selector) => getComputedStyle(document.querySelector(selector)).direction;
      return {
        lang: document.documentElement.lang,
        page: direction('main'),
        heading: document.querySelector('h1').textContent,
        left: ['#picture', 'pre:has(#code)', '#report', '#watching-controls', '#numbers', '#names'].map(direction),
        chosen: document.getElementById('language').value,
      };
    });
    assert.deepEqual(seen, { lang: 'ar', page: 'rtl', heading: ar.say('page.heading'),
                             left: ['ltr', 'ltr', 'ltr', 'ltr', 'ltr', 'ltr'], chosen: 'ar' });
    await chooseNames();
    const slots = await page.$$eval('#picture tbody tr', (rows) => rows.map((row) =>
      [...row.cells].slice(1, 4).map((cell) => Math.round(cell.getBoundingClientRect().left))));
    assert.ok(slots.every(([first, second, third]) => first < second && second < third),
              'a slot\'s bytes run left to right, as the code indexes them');
  });
});

for (const tag of languagesTried) {
  pageTest(`in ${tag}, at 320 and 1280 px, light and dark, axe finds nothing and nothing runs off the side`, async (t) => {
    const look = async (scheme) => {
      for (const width of [320, 1280]) {
        const shownWidth = await open(width);
        if (shownWidth !== width) {
          without(t, 'narrow');
          continue;
        }
        await page.evaluate(axeSource);
        await chooseLanguage(tag);
        const heading = wordsOf((await import(`../page/${tag}.js`)).default, tag).say('page.heading');
        assert.equal(await page.$eval('h1', (title) => title.textContent), heading, `the heading in ${tag}`);
        for (const state of ['the third step', 'judging']) {
          if (state === 'the third step') {
            await tabTo('#first');
            await press('ArrowRight', 3);
          } else {
            await judgeByKeyboard();
            await judgeSteps(['e', 'l']);
          }
          await screenshot(`${tag}-${scheme}-${state.replace(/ /g, '-')}`, shownWidth);
          assert.deepEqual(await axeViolations(), [], `axe, in ${tag}, ${scheme}, at ${shownWidth} px, showing ${state}`);
          const { out, wide } = await offTheSide();
          assert.deepEqual(out, [], `in ${tag}, ${scheme}, at ${shownWidth} px, showing ${state}`);
          assert.ok(wide <= shownWidth, `the page is ${wide} px wide at ${shownWidth}, in ${tag}, ${scheme}, showing ${state}`);
        }
      }
    };
    await look('light');
    await withBrowser({ prefers: true }, () => look('dark'));
  });
}

pageTest('judging every step of the numbers in Spanish, by keyboard, gives the verdicts and the tally in Spanish', async () => {
  const es = wordsOf((await import('../page/es.js')).default, 'es');
  await chooseLanguage('es');
  const sentences = await watchedSentences();
  assert.equal(sentences[3], withoutMarks(es.say('compare.numbers.exchanged', {
    pass: 1, left: 2, right: 3, first: learnersData('9'), second: learnersData('4'),
  })), 'the third step\'s sentence, in Spanish');
  const keys = rightKeys('numbers', program.numbers);
  await judgeByKeyboard();
  const verdicts = await judgeSteps(keys);
  verdicts.forEach(({ verdict, tally }, index) => {
    assert.equal(verdict, es.say('verdict.right', { sentence: sentences[index + 1] }), `the verdict on step ${index + 1}`);
    assert.equal(tally, tallyLine(es, keys.slice(0, index + 1)), `the tally after step ${index + 1}`);
  });
  const all = es.say('tally', { right: keys.length, all: keys.length });
  const comparisons = keys.filter((key) => 'el'.includes(key)).length;
  const ends = keys.length - comparisons;
  assert.equal(await page.$eval('#results-tally', (tally) => tally.textContent), es.say('results.tally', {
    all, comparisons: es.say('tally', { right: comparisons, all: comparisons }), passEnds: es.say('tally', { right: ends, all: ends }),
  }));
});

// Each plot as drawn: every line's points read back through the plot's own ticks, as lengths and
// counts; and the table's rows, as numbers.
function plotsAndTable() {
  return page.evaluate(() => {
    const number = (text) => Number(text.replace(/[^\d]/g, ''));
    const plots = Object.fromEntries([...document.querySelectorAll('svg.plot')].map((svg) => {
      const ticks = (axis, place) => [...svg.querySelectorAll(`text.tick.${axis}`)]
        .map((tick) => ({ value: number(tick.textContent), at: Number(tick.getAttribute(place)) }));
      const xs = ticks('x', 'x');
      const ys = ticks('y', 'y');
      const read = (value, [first, last]) => first.value + ((value - first.at) / (last.at - first.at)) * (last.value - first.value);
      const lines = [...svg.querySelectorAll('polyline.series')].map((line) => ({
        order: line.dataset.order,
        points: line.getAttribute('points').split(' ').map((pair) => {
          const [x, y] = pair.split(',').map(Number);
          return [Math.round(read(x, [xs[0], xs.at(-1)])), Math.round(read(y + 4, [ys[0], ys.at(-1)]))];
        }),
      }));
      return [svg.id, lines];
    }));
    const table = [...document.querySelectorAll('#growth-table tbody tr')].map((row) => [...row.cells].map((cell) => number(cell.textContent)));
    return { plots, table };
  });
}

for (const width of [320, 1280]) {
  pageTest(`at ${width} px, the learner guesses, then sees the run's figure, plots that match their table, and words that stay apart`, width === 320 ? ['narrow'] : [], async () => {
    const shownWidth = await open(width);
    assert.ok(await page.$eval('#growth-figures', (figures) => figures.hidden), 'the figures before the guess');
    assert.ok(!(await page.$eval('#growth', (section) => section.textContent)).includes('90'), 'the answer before the guess');
    await showGrowth('45');
    assert.equal(await page.$eval('#growth-verdict', (verdict) => verdict.textContent.replace(/[\u2068\u2069]/g, '')),
                 'You expected 45 comparisons; the sort made 90 comparisons on 10 numbers in reverse order: ' +
                 '10 passes of 9 comparisons each.');
    const { plots, table } = await plotsAndTable();
    const orders = ['sorted', 'reversed', 'shuffled'];
    for (const [id, measure] of [['plot-comparisons', 0], ['plot-exchanges', 1]]) {
      assert.deepEqual(plots[id].map((line) => line.order), orders, `${id}: a line for each order`);
      for (const line of plots[id]) {
        const expected = table.map((row) => [row[0], row[1 + orders.indexOf(line.order) * 3 + measure]]);
        assert.deepEqual(line.points, expected, `${id}, ${line.order}: the points against the table`);
      }
    }
    assert.deepEqual([10, 50, 100].map((length) => table[length - 1].slice(4, 7)), [[90, 45, 10], [2450, 1225, 50], [9900, 4950, 100]],
                     'the table\'s reversed lists of 10, 50 and 100');
    const texts = await page.$$eval('svg.plot', (svgs) => svgs.map((svg) => [...svg.querySelectorAll('text')].map((text) => {
      const box = text.getBoundingClientRect();
      return { text: text.textContent, left: box.left, right: box.right, top: box.top, bottom: box.bottom, height: box.height };
    })));
    for (const words of texts) {
      for (const [index, one] of words.entries()) {
        assert.ok(one.height >= 12, `"${one.text}" is drawn ${one.height.toFixed(1)} px high at ${width} px`);
        for (const other of words.slice(index + 1)) {
          const apart = one.right <= other.left || other.right <= one.left || one.bottom <= other.top || other.bottom <= one.top;
          assert.ok(apart, `"${one.text}" and "${other.text}" overlap at ${width} px`);
        }
      }
    }
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(wide <= shownWidth, `the page is ${wide} px wide at ${shownWidth}`);
  });
}

pageTest('a new seed shuffles anew, and a seed the C++ does not take is named and changes nothing', async () => {
  await showGrowth('');
  const seedOne = await plotsAndTable();
  await typeInto('#seed', '2');
  const seedTwo = await plotsAndTable();
  assert.deepEqual(seedTwo.table.map((row) => row.slice(0, 7)), seedOne.table.map((row) => row.slice(0, 7)), 'sorted and reversed');
  assert.notDeepEqual(seedTwo.table.map((row) => row.slice(7)), seedOne.table.map((row) => row.slice(7)), 'shuffled');
  assert.match(new URL(await page.evaluate(() => location.href)).hash, /&seed=2$/, 'the seed in the address');
  await typeInto('#seed', '-1');
  assert.deepEqual(await plotsAndTable(), seedTwo, 'a refused seed');
  assert.deepEqual(await page.$eval('#seed', (field) => [field.getAttribute('aria-invalid'), field === document.activeElement,
                                                       document.getElementById('seed-error').textContent.replace(/[\u2068\u2069]/g, '')]),
                   ['true', true, 'The seed must be a whole number from 0 to 4294967295, without a sign or a point.']);
});

// Opens the page anew at the address with the fragment, from disk or from `base`.
async function openLink(fragment, { width = 1280, base = new URL(`file://${pagePath}`).href } = {}) {
  await page.goto('about:blank');
  await page.setViewport({ width, height: 900 });
  await page.goto(`${base}${fragment}`);
  await page.waitForFunction(() => performance.getEntriesByName('first-step-drawn').length > 0);
}

// What the page has chosen, as the learner sees it.
function choicesShown() {
  return page.evaluate(() => ({
    numbers: document.getElementById('numbers').value,
    names: document.getElementById('names').value,
    which: document.querySelector('input[name="which"]:checked').value,
    mode: document.querySelector('input[name="mode"]:checked').value,
    case: document.getElementById('case').value,
    hash: location.hash,
  }));
}

const challenge = '#numbers=6+2+9+1&names=bo+al&which=numbers&mode=judge&case=own&seed=1';

pageTest('a link opens the page judging the numbers it gives, and the address follows each choice without a new history entry', async () => {
  await openLink(challenge);
  assert.deepEqual(await choicesShown(), { numbers: '6 2 9 1', names: 'bo al', which: 'numbers', mode: 'judge', case: 'own', hash: challenge });
  assert.match((await shown()).sentence, /^Pass 1, positions 0 and 1: 6 and 2\. Will the sort exchange them/);
  const entries = await page.evaluate(() => history.length);
  await tabTo('input[name="mode"][value="judge"]');
  await press('ArrowUp');
  await page.select('#case', 'reversed');
  assert.equal((await choicesShown()).hash, '#numbers=5+4+3+2+1&names=bo+al&which=numbers&mode=watch&case=reversed&seed=1');
  assert.equal(await page.evaluate(() => history.length), entries, 'the history gained an entry');
  await page.evaluate(() => { location.hash = '#case=capitals&mode=judge'; });
  await waitUntil(() => document.getElementById('names').value === 'bob Bob BOB bOb boB');
  assert.deepEqual(await choicesShown(), {
    numbers: '5 4 3 2 1', names: 'bob Bob BOB bOb boB', which: 'names', mode: 'judge', case: 'capitals',
    hash: '#numbers=5+4+3+2+1&names=bob+Bob+BOB+bOb+boB&which=names&mode=judge&case=capitals&seed=1',
  }, 'a link followed in the open page');
});

pageTest('a link with bad data shows the field\'s error, runs nothing, and ignores what it does not know', async () => {
  const picture = (await shown()).picture;
  await openLink('#numbers=7+3+2147483648&mode=judge&colour=red');
  const field = await page.$eval('#numbers', (input) => ({
    invalid: input.getAttribute('aria-invalid'),
    focused: input === document.activeElement,
    selected: input.value.slice(input.selectionStart, input.selectionEnd),
    error: document.getElementById('numbers-error').textContent.replace(/[\u2068\u2069]/g, ''),
  }));
  assert.deepEqual(field, {
    invalid: 'true', focused: true, selected: '2147483648',
    error: '\u201c2147483648\u201d (number 3) is outside the signed 32-bit range, -2147483648 to 2147483647.',
  });
  assert.equal((await shown()).picture, picture, 'the page\'s own numbers stay on show');
  assert.equal((await choicesShown()).mode, 'watch', 'the link\'s mode is not taken with bad data');
});

pageTest('nothing of the address but its fragment is acted on, nor handed on in a link', async () => {
  await openLink('', { base: `${new URL(`file://${pagePath}`).href}?mode=judge&numbers=1+9+2&which=names` });
  const chosen = await choicesShown();
  assert.deepEqual([chosen.numbers, chosen.which, chosen.mode], [program.numbers, 'numbers', 'watch'], 'the query is not a choice');
  await tabTo('input[name="which"][value="numbers"]');
  await press('ArrowRight');
  const link = await page.$eval('#link-text', (field) => field.value);
  assert.ok(!link.includes('?'), `the link hands on the query: ${link}`);
  assert.match(link, /#numbers=.*&which=names/);
});

pageTest('a link works from a web server as from disk', async () => {
  const { createServer } = await import('node:http');
  const html = readFileSync(pagePath);
  const server = createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    response.end(html);
  });
  await new Promise((listening) => { server.listen(0, '127.0.0.1', listening); });
  const base = `http://127.0.0.1:${server.address().port}/bubble-demo.html`;
  // The offline mode that keeps the page off the network would keep it off the loopback too.
  if (!cannot.requests) await page.setOfflineMode(false);
  try {
    await openLink(challenge, { base });
    assert.deepEqual(await choicesShown(), { numbers: '6 2 9 1', names: 'bo al', which: 'numbers', mode: 'judge', case: 'own', hash: challenge });
    await press('e');
    await tabTo('input[name="which"][value="numbers"]');
    await press('ArrowRight');
    assert.equal(await page.evaluate(() => location.href), `${base}${challenge.replace('which=numbers', 'which=names')}`);
  } finally {
    // The browser keeps its connection open for more; closing waits for none.
    server.closeAllConnections();
    await new Promise((closed) => { server.close(closed); });
    requests = requests.filter((url) => !url.startsWith(base));
  }
});

for (const clipboard of ['a clipboard', 'no clipboard']) {
  pageTest(`Copy link, with ${clipboard}, hands over the link to the page as it stands`, async () => {
    await typeInto('#numbers', '4 8 1');
    await page.evaluate((stub) => {
      window.copied = [];
      const writeText = async (text) => { window.copied.push(text); };
      Object.defineProperty(navigator, 'clipboard', { configurable: true, value: stub ? { writeText } : undefined });
    }, clipboard === 'a clipboard');
    await tabTo('#copy-link');
    await press('Enter');
    await waitUntil(() => document.getElementById('link-offered').textContent !== '');
    const handed = await page.evaluate(() => ({
      href: location.href,
      copied: window.copied,
      said: document.getElementById('link-offered').textContent,
      field: document.getElementById('link-field').hidden ? null : document.getElementById('link-text').value,
      selected: document.activeElement.id === 'link-text' &&
                document.activeElement.selectionEnd - document.activeElement.selectionStart === document.activeElement.value.length,
    }));
    assert.match(handed.href, /#numbers=4\+8\+1&/);
    if (clipboard === 'a clipboard') {
      assert.deepEqual([handed.copied, handed.field], [[handed.href], null]);
      assert.match(handed.said, /^The link is copied/);
    } else {
      assert.deepEqual([handed.copied, handed.field, handed.selected], [[], handed.href, true]);
      assert.match(handed.said, /^The link is selected in the field below/);
    }
  });
}

// What print gives, with print media emulated: what of the page is drawn, each element drawn with
// words that is neither in the worksheet nor holds it, and the worksheet.
function printed() {
  return page.evaluate(() => {
    const isDrawn = (element) => element.getClientRects().length > 0;
    const worksheet = document.getElementById('worksheet');
    const rows = (id) => [...document.getElementById(id).rows].filter(isDrawn)
      .map((row) => [...row.cells].map((cell) => cell.textContent.replace(/[\u2068\u2069]/g, '')));
    return {
      controls: [...document.querySelectorAll('button, input, select, textarea, pre, summary, svg.plot')].filter(isDrawn)
        .map((element) => element.id || element.tagName.toLowerCase()),
      sections: [...document.querySelectorAll('body > header, main > section')].filter(isDrawn).map((section) => section.id),
      stray: [...document.body.querySelectorAll('*')]
        .filter((element) => isDrawn(element) && !worksheet.contains(element) && !element.contains(worksheet) &&
                             element.innerText.trim() !== '')
        .map((element) => element.id || [element.localName, ...element.classList].join('.')),
      text: document.body.innerText.replace(/[\u2068\u2069]/g, ''),
      blank: rows('worksheet-rows'),
      answers: rows('worksheet-answer-rows'),
      answersApart: getComputedStyle(document.getElementById('worksheet-answers')).breakBefore,
    };
  });
}

for (const width of [320, 1280]) {
  pageTest(`printed at ${width} px, the page is a worksheet: the data, a row a pass, the answers on a page of their own, and no control`, ['printMedia', ...(width === 320 ? ['narrow'] : [])], async () => {
    await open(width);
    await page.emulateMediaType('print');
    const sheet = await printed();
    assert.deepEqual(sheet.controls, [], 'controls printed');
    assert.deepEqual(sheet.sections, ['worksheet'], 'the parts printed');
    assert.deepEqual(sheet.stray, [], 'words printed outside the worksheet');
    assert.ok(sheet.text.includes(`Sort these numbers as the bubble sort of bubble-demo does: ${program.numbers}.`),
              'the data to sort');
    const table = readmeTable('The program\'s list takes');
    assert.deepEqual(sheet.blank, table.map((row, index) => [String(index + 1), '', '']), 'a blank row a pass');
    assert.deepEqual(sheet.answers, table.map((row, index) => [String(index + 1), row.list.join(' '), String(row.exchanges)]));
    assert.equal(sheet.answersApart, 'page', 'the answers on a page of their own');
    assert.match(sheet.text, /In all: 20 comparisons, 7 exchanges, 5 passes\./);
    await page.emulateMediaType('screen');
    await judgeByKeyboard();
    await page.emulateMediaType('print');
    const waiting = await printed();
    assert.deepEqual([waiting.blank, waiting.answers], [[], []], 'while judging, no row of the run');
    assert.deepEqual(waiting.stray, [], 'while judging, words printed outside the worksheet');
    assert.match(waiting.text, /The worksheet is printed once you have judged every step/);
    await page.emulateMediaType('screen');
    assert.ok(await page.$eval('#worksheet', (section) => section.getClientRects().length === 0), 'the worksheet on screen');
  });
}

pageTest('the plots keep their marks and words in dark colours and in forced colours', async (t) => {
  await withBrowser({ prefers: true }, async () => {
    await showGrowth('');
    const dark = await page.evaluate(() => {
      const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
          const c = Number(value) / 255;
          return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
      const paper = getComputedStyle(document.body).backgroundColor;
      const look = (selector, property) => contrast(getComputedStyle(document.querySelector(selector))[property], paper);
      return Object.fromEntries([['text', 'svg.plot text', 'fill'], ['axis', 'svg.plot .axis', 'stroke'],
        ...['sorted', 'reversed', 'shuffled'].map((order) => [order, `polyline.series.${order}`, 'stroke'])]
        .map(([name, selector, property]) => [name, look(selector, property)]));
    });
    for (const [what, ratio] of Object.entries(dark)) assert.ok(ratio >= 3, `in dark colours, the plot's ${what} has a contrast of ${ratio.toFixed(2)}`);
  });
  await inForcedColours(t, async () => {
    await showGrowth('');
    const forced = await page.evaluate(() => {
      const text = getComputedStyle(document.body).color;
      const of = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
      return {
        same: [of('svg.plot text', 'fill'), of('polyline.series.sorted', 'stroke'), of('polyline.series.shuffled', 'stroke'),
               of('svg.plot .axis', 'stroke')].every((colour) => colour === text),
        shapes: ['sorted', 'reversed', 'shuffled'].map((order) => document.querySelector(`.mark.${order}`).tagName),
      };
    });
    assert.deepEqual(forced, { same: true, shapes: ['circle', 'rect', 'polygon'] }, 'the plot in the system\'s colours, its orders told apart by shape');
  });
});

// The windows of a small phone, a phone, a tablet and a laptop; and, at the least height that the
// stage is made for, windows from a phone's width to a laptop's, across the widths where the stage
// changes its layout.
const windows = [[320, 640], [390, 844], [768, 1024], [1280, 800],
  ...[390, 480, 600, 768, 960, 1024, 1280].map((width) => [width, 640])];

// Opens the page in a window of the size, or the nearest the engine allows; gives its inner width.
async function openWindow(width, height) {
  await page.setViewport({ width, height });
  await page.goto(new URL(`file://${pagePath}`).href);
  await page.waitForFunction(() => performance.getEntriesByName('first-step-drawn').length > 0);
  return page.evaluate(() => innerWidth);
}

// What of the stage lies outside the window, scrolled to its top: each item of the picture, the
// sentence, the counters and each control of the mode (the stepping buttons, or the answer
// buttons on show), and with `choices` the choices of data set and of mode; and the share of the
// stage's main column that the picture's items span. Each item is read where the step leaves it,
// not where an exchange's motion holds it for a moment.
function stageOutside(choices) {
  return page.evaluate((withChoices) => {
    for (const animation of document.getAnimations()) animation.finish();
    scrollTo(0, 0);
    const boxOf = (element) => element.getBoundingClientRect();
    const outside = (box) => box.width === 0 || box.top < 0 || box.left < 0 || box.bottom > innerHeight ||
      box.right > innerWidth;
    const items = [...document.querySelectorAll('#picture .cell, #picture .slot')];
    const controls = [...document.querySelectorAll('#judging-controls:not([hidden]) button:not([hidden]), #watching-controls:not([hidden]) button')];
    const parts = [
      ...items.map((item, index) => [`item ${index}`, item]),
      ['the sentence', document.getElementById('sentence')],
      ['the counters', document.querySelector('.counters')],
      ...controls.map((control) => [`the control #${control.id}`, control]),
      ...(withChoices ? [...document.querySelectorAll('.choices .which')].map((set) => [`the choice of ${set.querySelector('input').name}`, set]) : []),
    ];
    const boxes = items.map(boxOf);
    const span = Math.max(...boxes.map((box) => box.right)) - Math.min(...boxes.map((box) => box.left));
    // The main column: the stage's own, or the whole stage where it is one column.
    const picture = document.getElementById('picture');
    const column = [picture.closest('.show'), picture.closest('.stage')].find((box) => box.getClientRects().length > 0);
    return {
      outside: parts.filter(([, element]) => outside(boxOf(element))).map(([name]) => name),
      share: span / boxOf(column).width,
    };
  }, choices);
}

// Clicks a control as a pointer does, without scrolling to it first.
function click(selector) {
  return page.$eval(selector, (element) => element.click());
}

// On opening, watching, the choices of data set and mode are there too, but not in every language
// in a window 640 px tall where they come next after the stage, under it, a scroll away; while
// judging, the judging's own words come first.
for (const [width, height] of windows) {
  const choices = height > 640 ? width > 320 : width >= 960;
  pageTest(`at ${width} × ${height}, the picture, the sentence, the counters and the mode's controls${choices ? ', and watching the choices too,' : ''} are on the first screen, in every language, watching and judging, numbers and names`, width < 447 ? ['narrow'] : [], async () => {
    const shownWidth = await openWindow(width, height);
    for (const tag of languagesTried) {
      await chooseLanguage(tag);
      for (const which of ['numbers', 'names']) {
        await click(`input[name="which"][value="${which}"]`);
        for (const state of ['watching', 'judging, asked', 'judging, answered']) {
          if (state === 'watching') await click('input[name="mode"][value="watch"]');
          if (state === 'judging, asked') {
            await click('input[name="mode"][value="judge"]');
            await click('#judge-again');
          }
          if (state === 'judging, answered') await click('#answer-exchange');
          const { outside, share: spanned } = await stageOutside(choices && state === 'watching');
          const where = `at ${shownWidth} × ${height}, in ${tag}, ${which}, ${state}`;
          assert.deepEqual(outside, [], `outside the first screen, ${where}`);
          const least = shownWidth >= 768 ? 0.8 : 0.98;
          assert.ok(spanned >= least, `the picture spans ${spanned.toFixed(2)} of its column, less than ${least}, ${where}`);
        }
      }
    }
  });
}

// Where each line of a choice's options starts, from the side where the page's lines start: the
// options that begin a line, for each choice.
function optionLines() {
  return page.evaluate(() => [...document.querySelectorAll('.choices .which')].map((set) => {
    const rtl = getComputedStyle(set).direction === 'rtl';
    const boxes = [...set.querySelectorAll('label')].map((label) => label.getBoundingClientRect());
    return boxes.filter((box, index) => index === 0 || box.top >= boxes[index - 1].bottom)
      .map((box) => Math.round(rtl ? innerWidth - box.right : box.left));
  }));
}

pageTest('an option of a choice that wraps starts in line with the one above it, not under the legend, and beside the stage both choices\' options start in one line', async (t) => {
  for (const [width, height] of [[320, 640], [1280, 800]]) {
    const shownWidth = await openWindow(width, height);
    if (shownWidth !== width) {
      without(t, 'narrow');
      continue;
    }
    for (const tag of languagesTried) {
      await chooseLanguage(tag);
      const lines = await optionLines();
      const where = `at ${shownWidth} × ${height}, in ${tag}`;
      for (const [index, starts] of lines.entries()) {
        assert.equal(new Set(starts).size, 1, `the lines of choice ${index + 1} start at ${starts}, ${where}`);
      }
      if (shownWidth >= 960) assert.equal(lines[0][0], lines[1][0], `the options of the two choices start apart, ${where}`);
    }
  }
});

pageTest('the marks that tell apart a verdict and the sound\'s switch are signs, not colours alone', async () => {
  const mark = (selector) => page.$eval(selector, (element) => getComputedStyle(element, '::before').content);
  await judgeByKeyboard();
  const keys = rightKeys('numbers', program.numbers);
  await press(keys[0]);
  const right = await mark('#sentence');
  await press('n');
  await press(otherKey[keys[1]]);
  const wrong = await mark('#sentence');
  assert.ok(![right, wrong].includes('none') && right !== wrong, `right is marked ${right}, wrong ${wrong}`);
  const off = await mark('#sound');
  await press('m');
  assert.notEqual(await mark('#sound'), off, 'the sound on is marked as it is off');
});

pageTest('nothing of the stage, nor the code beside it, moves when the expectations go after the first answer, at 1280 px', async () => {
  await open(1280);
  await judgeByKeyboard();
  const places = () => page.evaluate(() => ['#picture', '#judging-controls', '#sentence', '.code', '#data-panel'].map((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return `${selector} ${Math.round(box.left)},${Math.round(box.top + scrollY)}`;
  }));
  const asked = await places();
  await press(rightKeys('numbers', program.numbers)[0]);
  assert.equal(await page.$eval('#expect', (expect) => expect.hidden), true, 'the expectations go');
  assert.deepEqual(await places(), asked);
});

pageTest('"Sort these" says whether the data were the ones on show already', async () => {
  const en = wordsOf((await import('../page/en.js')).default, 'en');
  const said = () => page.$eval('#data-status', (status) => status.textContent);
  await typeInto('#numbers', program.numbers);
  assert.equal(await said(), en.say('data.status.same'), 'the program\'s own numbers again');
  await typeInto('#numbers', '5 1 4');
  assert.equal(await said(), en.say('data.status.sorted'), 'new numbers');
  await page.keyboard.type(' x');
  assert.equal(await said(), '', 'the word goes once the data are changed');
  await press('Enter');
  assert.equal(await said(), '', 'data refused');
});

pageTest('a step opened from the results brings the stage into sight, and the focus stays in sight', async () => {
  const shownWidth = await openWindow(390, 844);
  await judgeByKeyboard();
  await tabTo('#answer-exchange');
  for (const key of judgedKeys([1])) await press(key);
  await tabTo('#results-wrong button');
  await page.evaluate(() => scrollTo(0, document.body.scrollHeight));
  await press('Enter');
  const seen = await page.evaluate(() => {
    const inSight = (element) => {
      const box = element.getBoundingClientRect();
      // A pixel either way, for an engine that scrolls to a fraction of one.
      return box.top >= -1 && box.bottom <= innerHeight + 1 || `from ${Math.round(box.top)} to ${Math.round(box.bottom)} of ${innerHeight}`;
    };
    return { picture: inSight(document.getElementById('picture')), focus: inSight(document.activeElement) };
  });
  assert.deepEqual(seen, { picture: true, focus: true }, `at ${shownWidth} px`);
});

const hintsShown = () => page.$$eval('#watching-controls kbd', (all) => all.filter((hint) => hint.getClientRects().length > 0).length);

pageTest('key hints show for a keyboard in a wide window, and not in a window as narrow as a phone\'s', ['narrow'], async () => {
  assert.equal(await hintsShown(), 7, 'at 1280 px');
  await open(320);
  assert.equal(await hintsShown(), 0, 'at 320 px, with a mouse');
});

pageTest('key hints do not show on a touch screen, however wide', ['touch', 'coarsePointer'], async () => {
  await open(1280, true);
  assert.equal(await hintsShown(), 0, 'at 1280 px, by touch');
});

pageTest('in Arabic, the stepping buttons run left to right with their words and the speed right to left, and the run\'s mark points to its step', async () => {
  await chooseLanguage('ar');
  const seen = await page.evaluate(() => {
    const direction = (selector) => getComputedStyle(document.querySelector(selector)).direction;
    const [first, last] = ['#first', '#last'].map((id) => document.querySelector(id).getBoundingClientRect().left);
    const step = document.querySelector('#run [aria-current="step"]');
    return {
      order: first < last,
      words: ['#watching-controls', '#forward', '#watching-controls .speed'].map(direction),
      // The item's text starts at its right edge, where the mark stands beside it.
      mark: getComputedStyle(step, '::marker').content,
    };
  });
  assert.deepEqual(seen, { order: true, words: ['ltr', 'rtl', 'rtl'], mark: '"\u25C0 "' });
});

pageTest('the loop\'s lit line stays in sight in the code\'s box as the steps go, at 390 × 640 with text at 200%', async () => {
  const shownWidth = await openWindow(390, 640);
  // Text this large makes the code taller than its box, which then scrolls.
  await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
  const litOutside = () => page.evaluate(() => {
    const box = document.querySelector('.code pre');
    const [lit, seen] = [box.querySelector('.at-work'), box.getBoundingClientRect()];
    if (!lit) return { scrolls: box.scrollHeight > box.clientHeight, outside: 'no line lit' };
    const line = lit.getBoundingClientRect();
    return { scrolls: box.scrollHeight > box.clientHeight,
             outside: line.top < seen.top || line.bottom > seen.bottom ? lit.textContent.trim() : null };
  });
  await tabTo('#forward');
  for (const key of ['Enter', 'PageDown', 'ArrowLeft', 'PageDown', 'PageDown', 'ArrowRight']) {
    await press(key);
    assert.deepEqual(await litOutside(), { scrolls: true, outside: null }, `at ${shownWidth} px, after ${key}`);
  }
});
