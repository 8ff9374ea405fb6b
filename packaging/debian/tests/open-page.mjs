// A browser for xdg-open (its BROWSER) that checks the page it is handed: it opens the page in
// Debian's Chromium, headless, driven over its DevTools pipe, and checks that the page draws the
// program's first step, the program's numbers unsorted at step 0 as bars that are seen (each a box
// of some width and height, not hidden by display, visibility or opacity), and that the right
// arrow key takes a step, the first comparison, and draws the list as that step leaves it. It
// prints what it saw and each fault it finds, and exits 1 if it found any.
//
//   node open-page.mjs PAGE   PAGE a path or a file: URL; the program's numbers are the second
//                             line of tests/expected_report.txt, from the current folder
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const page = process.argv[2];
const address = page.startsWith('file:') ? page : pathToFileURL(page).href;
console.log(`opened: ${address}`);
const numbers = readFileSync('tests/expected_report.txt', 'utf8').split('\n')[1].trim();
// The list after the first step, as a bubble sort takes it: the first two numbers compared, and
// exchanged where the first is the greater.
const [first, second, ...rest] = numbers.split(' ').map(Number);
const afterFirstStep = [...(first > second ? [second, first] : [first, second]), ...rest].join(' ');

const profile = mkdtempSync(join(tmpdir(), 'open-page-'));
// Chromium reads DevTools commands from its descriptor 3 and answers on 4, a message each ending
// in a zero byte.
const chromium = spawn('chromium', [
  '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
  ...(process.getuid() === 0 ? ['--no-sandbox'] : []), 'about:blank',
], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });

let last = 0;
const waiting = new Map();
let received = Buffer.alloc(0);
chromium.stdio[4].on('data', (bytes) => {
  received = Buffer.concat([received, bytes]);
  for (let end; (end = received.indexOf(0)) !== -1; received = received.subarray(end + 1)) {
    const message = JSON.parse(received.subarray(0, end).toString());
    const answer = waiting.get(message.id);
    if (!answer) continue;
    waiting.delete(message.id);
    if (message.error) answer.reject(new Error(JSON.stringify(message.error)));
    else answer.resolve(message.result);
  }
});
function send(method, params = {}, sessionId = undefined) {
  const id = ++last;
  chromium.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
}

function fail(message) {
  console.log(`FAILED: ${message}`);
  process.exitCode = 1;
}

try {
  const { targetId } = await send('Target.createTarget', { url: address });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  // What the page shows of the step: its counter, its comparisons, its sentence, and its picture's
  // values, its bars and how many of them are drawn where they can be seen.
  const shown = async () => (await send('Runtime.evaluate', {
    returnByValue: true,
    expression: `(${() => ({
      step: document.getElementById('step-count')?.textContent ?? '',
      comparisons: document.getElementById('comparisons')?.textContent ?? '',
      sentence: document.getElementById('sentence')?.textContent ?? '',
      values: [...document.querySelectorAll('#picture .value')].map((value) => value.textContent),
      bars: document.querySelectorAll('#picture .bar').length,
      seen: [...document.querySelectorAll('#picture .bar')].filter((bar) => {
        const box = bar.getBoundingClientRect();
        return box.width > 0 && box.height > 0 &&
          bar.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
      }).length,
      error: document.getElementById('load-error')?.hidden === false,
    })})()`,
  }, sessionId)).result.value;
  // shownOnce(TEST): what the page shows once TEST holds of it, within ten seconds.
  const shownOnce = async (test) => {
    for (let tries = 0; tries < 100; tries++) {
      const state = await shown();
      if (test(state)) return state;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return shown();
  };

  const opened = await shownOnce((state) =>
    (state.step !== '' && state.bars > 0 && state.seen === state.bars) || state.error);
  const drawn = opened.values.join(' ');
  console.log(`first step: step ${opened.step}; comparisons ${opened.comparisons}; ` +
    `${opened.bars} bars, ${opened.seen} of them seen, valued ${drawn}`);
  if (opened.error) fail('the page says the sort could not be started');
  if (!/^0\D/.test(opened.step)) fail(`the page opens at step "${opened.step}", not at step 0`);
  if (drawn !== numbers || opened.bars !== opened.values.length) {
    fail(`the picture does not show the program's numbers ${numbers} as bars`);
  }
  if (opened.seen !== opened.bars) fail(`${opened.bars - opened.seen} of the ${opened.bars} bars cannot be seen`);

  for (const type of ['keyDown', 'keyUp']) {
    await send('Input.dispatchKeyEvent', {
      type, key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39,
    }, sessionId);
  }
  const next = await shownOnce((state) => state.step !== opened.step);
  const stepped = next.values.join(' ');
  console.log(`after the right arrow: step ${next.step}; comparisons ${next.comparisons}; ` +
    `${next.bars} bars, ${next.seen} of them seen, valued ${stepped}; ${next.sentence}`);
  if (!/^1\D/.test(next.step)) fail(`the right arrow took the page to step "${next.step}", not to step 1`);
  if (next.comparisons !== '1') fail(`step 1 counts ${next.comparisons} comparisons, not 1`);
  if (stepped !== afterFirstStep || next.bars !== next.values.length || next.seen !== next.bars) {
    fail(`after step 1 the picture does not show ${afterFirstStep} as bars that are seen`);
  }
} catch (error) {
  fail(error.message);
} finally {
  chromium.kill();
  if (chromium.exitCode === null && chromium.signalCode === null) {
    await new Promise((resolve) => chromium.once('exit', resolve));
  }
  rmSync(profile, { recursive: true, force: true });
}
