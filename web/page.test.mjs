// The page as a learner meets it: opened from disk in Debian's Chromium, headless, with the
// network off, and driven by the keyboard alone.
//
//   PAGE=build/wasm/web/bubble-demo.html node --test web/page.test.mjs
//
// CHROMIUM names the browser, where it is not Debian's /usr/bin/chromium.
//
// SCREENSHOTS, where set, names a folder for a picture of the page at each width it is checked at,
// page-320.png and page-1280.png: the README shows the wide one.
import { after, afterEach, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, openPage } from './chromium.mjs';

const source = dirname(dirname(fileURLToPath(import.meta.url)));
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

let chromium;
let page;
let requests;
let errors;

before(async () => {
  chromium = await launchChromium();
});

after(() => chromium.close());

beforeEach(async () => {
  page = await chromium.browser.newPage();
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
  await page.setOfflineMode(true);
  await open(1280);
});

afterEach(async () => {
  await page.close();
  assert.deepEqual(requests, [], 'the page made a network request');
  assert.deepEqual(errors, [], 'the page reported an error');
});

function open(width) {
  return openPage(page, pagePath, width);
}

async function press(key, times = 1) {
  for (let n = 0; n < times; ++n) await page.keyboard.press(key);
}

// Moves the focus with Tab, as a keyboard user does, until it reaches the element.
async function tabTo(selector) {
  for (let n = 0; n < 40; ++n) {
    await press('Tab');
    if (await page.$eval(selector, (element) => element === document.activeElement)) return;
  }
  throw new Error(`Tab never reaches ${selector}`);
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

test('every step marks the one line of the loop at work', async () => {
  await tabTo('#first');
  const kinds = new Set();
  for (;;) {
    await press('ArrowRight');
    const now = await shown();
    assert.equal(now.atWork.length, 1, `one line at work at step ${now.step}`);
    const line = now.atWork[0].trim();
    if (/so they are exchanged/.test(now.sentence)) assert.equal(line, 'exchange(left);');
    else if (/so they stay/.test(now.sentence)) assert.match(line, /out_of_order\(left\)/);
    else if (/are sorted/.test(now.sentence)) assert.match(line, /while \(exchanges > 0\)/);
    else assert.match(line, /watch\.pass_ended/);
    kinds.add(line);
    if (now.step === '25 of 25') break;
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
  assert.match((await shown()).sentence, /^Pass 1 ends with 3 exchanges\.$/);
  await press('End');
  await press('Home');
  assert.match((await shown()).sentence, /^The numbers before the sort\./);
});

test('a list of the learner\'s own is sorted, and the report is the program\'s for it', async () => {
  assert.equal(await page.$eval('#report', (report) => report.textContent), expectedReport);
  await tabTo('#numbers');
  await page.keyboard.down('Control');
  await press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type('5, -1 4 2147483647 -2147483648');
  await press('Enter');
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
    await tabTo(wrong.field);
    await page.keyboard.down('Control');
    await press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type(wrong.text);
    await press('Enter');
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
  await press(' ');
  await page.waitForFunction(() => document.getElementById('step-count').textContent === '25 of 25');
  assert.match(await page.$eval('#play', (button) => button.textContent), /^Play/);
  await press(' ');
  await page.waitForFunction(() => document.getElementById('step-count').textContent !== '0 of 25' &&
                                   document.getElementById('step-count').textContent !== '25 of 25');
  await press(' ');
  const paused = (await shown()).step;
  await new Promise((resolve) => { setTimeout(resolve, 400); });
  assert.equal((await shown()).step, paused, 'a paused sort stays where it is');
});

test('the page starts paused, and honours a wish for reduced motion', async () => {
  const first = await shown();
  await new Promise((resolve) => { setTimeout(resolve, 600); });
  assert.deepEqual(await shown(), first, 'the page moved without being asked');
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  const motion = await page.$eval('#picture .cell', (cell) => getComputedStyle(cell).transitionDuration);
  assert.equal(motion, '0s');
});

for (const width of [320, 1280]) {
  test(`at ${width} px wide, axe finds no accessibility violation and nothing runs off the side`, async () => {
    await open(width);
    await page.evaluate(axeSource);
    for (const state of ['numbers at their third step', 'names with an error']) {
      if (state.startsWith('numbers')) {
        await tabTo('#first');
        await press('ArrowRight', 3);
        if (process.env.SCREENSHOTS) {
          await page.$eval('#watch', (section) => section.scrollIntoView());
          await page.screenshot({ path: join(process.env.SCREENSHOTS, `page-${width}.png`) });
        }
      } else {
        await chooseNames();
        await press('ArrowRight', 3);
        await tabTo('#names');
        await page.keyboard.type(' Maximilian1');
        await press('Enter');
      }
      const result = await page.evaluate(() => axe.run(document, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'],
      }));
      const violations = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
      assert.deepEqual(violations, [], `axe, showing the ${state}`);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wide <= width, `the page is ${wide} px wide at ${width}`);
    }
  });
}
