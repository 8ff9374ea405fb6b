// The page's one loop (loop.js), with stand-ins for the browser's window, the painter and the
// player: it paints each new state, then performs each of its effects, each by its performer; and
// the effects are one vocabulary, that session.js's list names, its transitions give and the loop
// performs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { languages, loadWords } from '../../page/languages.js';
import { performers, startLoop } from '../../page/loop.js';
import { stepAfter, truthOf } from '../../page/model.js';
import * as session from '../../page/session.js';
import { tonesOf } from '../../page/sound.js';
import { growthFor, recordedFor, shipped, source } from './runs.mjs';

// The browsers' Uint8Array.fromBase64, with which the page unpacks its catalogues (unpack.js),
// where this node has none.
Uint8Array.fromBase64 ??= (text) => new Uint8Array(Buffer.from(text, 'base64'));

const page = 'file:///home/learner/bubble-demo.html';
const fragment = (which, mode) => `#numbers=7+3+9+4+2&names=joe+mary+frank+martha+bill&which=${which}&mode=${mode}&case=program&seed=1`;

// The catalogues of every language but English, packed as the page's build packs them
// (web/pack_catalogues.mjs, web/assemble.cmake).
const catalogues = Object.fromEntries(await Promise.all(languages.filter(({ tag }) => tag !== 'en')
  .map(async ({ tag }) => [tag, (await import(`../../page/${tag}.js`)).default])));
const packed = gzipSync(JSON.stringify(catalogues)).toString('base64');

// A loop started from the shipped data in stand-ins that write down, in `log`, what is done to
// them, in order: the painter's paints and moves, the player's tones, the window's timers, address
// and clipboard (none where `clipboard` is false), from a state of the shipped data or `state`;
// `atStart` holds what the loop did as it started. `painted` resolves with the next scene painted,
// `settled` once what the loop started has done all that it does without waiting.
async function started({ clipboard = true, state = null } = {}) {
  await loadWords(null, 'en');
  const log = [];
  const intervals = new Map();
  let nextId = 1;
  let paintWaiting = [];
  const location = { href: page };
  const window = {
    document: { getElementById: (id) => (id === 'catalogues' ? { textContent: packed } : null) },
    location,
    history: {
      state: null,
      replaceState: (kept, title, address) => {
        log.push(['address', address]);
        location.href = new URL(address, location.href).href;
      },
    },
    navigator: clipboard ? { clipboard: { writeText: async (text) => log.push(['clipboard', text]) } } : {},
    setInterval: (callback, interval) => {
      intervals.set(nextId, { callback, interval });
      log.push(['setInterval', interval]);
      return nextId++;
    },
    clearInterval: (id) => {
      if (id === undefined) return;
      intervals.delete(id);
      log.push(['clearInterval']);
    },
  };
  const painter = {
    paint: (scene) => {
      log.push(['paint']);
      for (const resolve of paintWaiting) resolve(scene);
      paintWaiting = [];
    },
    focus: (on, select) => log.push(['focus', on, select]),
    move: (motion) => log.push(['move', motion.move]),
    reveal: (on) => log.push(['reveal', on]),
  };
  const player = {
    play: (tones, volume) => log.push(['play', tones, volume]),
    start: () => log.push(['start']),
  };
  const first = state ?? session.firstState({
    recorded: recordedFor(shipped.numbers, shipped.names), texts: shipped, cases: { numbers: 'program', names: 'program' }, page,
  });
  const loop = startLoop({ window, state: first, painter, player });
  const atStart = log.splice(0);
  const painted = () => new Promise((resolve) => { paintWaiting.push(resolve); });
  const settled = () => new Promise((resolve) => { setImmediate(resolve); });
  return { ...loop, atStart, log, intervals: () => [...intervals.values()], painted, settled };
}

test('the loop paints the first state at once, and each new state before its effects', async () => {
  const loop = await started();
  assert.deepEqual(loop.atStart, [['paint']], 'the first state painted as the loop starts');
  loop.dispatch(session.toggleSound);
  loop.dispatch(session.forward);
  const tones = tonesOf(loop.state().runs.numbers, 1);
  assert.deepEqual(loop.log, [['paint'], ['start'], ['paint'], ['play', tones, 0.5], ['move', 'exchange']],
                   'the sound turned on, then a step forward: each state painted, then its effects in order');
});

test('a transition that changes nothing paints nothing and performs nothing', async () => {
  const loop = await started();
  const before = loop.state();
  loop.dispatch(session.back);
  loop.dispatch(session.next);
  assert.deepEqual(loop.log, []);
  assert.equal(loop.state(), before);
});

test('the timer: play starts one interval that ticks the sort on, a new speed starts it anew, pause stops it', async () => {
  const loop = await started();
  loop.dispatch(session.play);
  assert.deepEqual(loop.intervals().map(({ interval }) => interval), [500], 'play at 2 steps a second');
  loop.intervals()[0].callback();
  assert.equal(loop.state().watching.at, 1, 'the interval ticks the sort on');
  loop.dispatch(session.setSpeed, 4);
  assert.deepEqual(loop.intervals().map(({ interval }) => interval), [250], 'at 4 steps a second, the interval before stopped');
  loop.dispatch(session.pause);
  assert.deepEqual(loop.intervals(), [], 'paused, no interval runs on');
});

test('the address: written in place of the one before where the choices change it, and left where they do not', async () => {
  const loop = await started();
  loop.dispatch(session.chooseWhich, 'names');
  assert.deepEqual(loop.log.filter(([what]) => what === 'address'), [['address', fragment('names', 'watch')]]);
  loop.log.length = 0;
  loop.dispatch(session.growthAsked, growthFor);
  assert.deepEqual(loop.log, [['paint']], 'the figures shown, the address as it was');
});

test('Copy link hands the link to the clipboard, though the state stays as it was, and says so', async () => {
  const loop = await started();
  loop.dispatch(session.copyLink);
  await loop.settled();
  const link = `${page}${fragment('numbers', 'watch')}`;
  assert.deepEqual(loop.log, [['paint'], ['clipboard', link], ['paint']], 'the link copied, and the page painted anew to say so');
  assert.deepEqual(loop.state().linkOffered, { how: 'copied', link });
});

test('Copy link without a clipboard selects the link in its field, with the focus', async () => {
  const loop = await started({ clipboard: false });
  loop.dispatch(session.copyLink);
  await loop.settled();
  const link = `${page}${fragment('numbers', 'watch')}`;
  assert.deepEqual(loop.log, [['paint'], ['paint'], ['focus', 'link', { from: 0, to: link.length }]],
                   'the page painted anew to say so, and the link in its field selected');
  assert.deepEqual(loop.state().linkOffered, { how: 'selected', link });
});

test('a language asked for is loaded from the page\'s catalogues, then spoken', async () => {
  const loop = await started();
  const spoken = loop.painted().then(() => loop.painted());
  loop.dispatch(session.chooseLanguage, 'es');
  const scene = await spoken;
  assert.equal(scene.language.tag, 'es');
  assert.equal(loop.state().language, 'es');
});

test('the focus goes where a transition asks, and a part of the page comes into sight', async () => {
  const loop = await started();
  loop.dispatch(session.typeSeed, 'x');
  loop.dispatch(session.seedSubmitted, growthFor);
  assert.deepEqual(loop.log.at(-1), ['focus', 'seed', undefined], 'a seed refused');
  // Every step judged, step 1 wrongly: the data's 7 and 3 are exchanged.
  let judged = session.chooseMode(loop.state(), 'judge').state;
  while (!session.judgedToEnd(judged)) {
    if (!session.judgingShown(judged).asking) judged = session.next(judged).state;
    const step = stepAfter(session.runShown(judged), session.judgingShown(judged).at);
    judged = session.answer(judged, step.number === 1 ? 'leave' : truthOf(step)).state;
  }
  const opened = await started({ state: judged });
  opened.dispatch(session.openJudged, 1);
  assert.deepEqual(opened.log, [['paint'], ['reveal', 'stage']], 'a step judged wrongly opened');
});

// Each transition above that performs an effect, by the effect's name.
const tried = ['sound', 'soundOn', 'motion', 'timer', 'address', 'copy', 'catalogue', 'focus', 'reveal'];

test('the effects are one vocabulary: those that session.js lists, those that its transitions give, and those that the loop performs', () => {
  const text = readFileSync(join(source, 'web/page/session.js'), 'utf8');
  const namesIn = (lines) => [...new Set([...lines.join('\n').matchAll(/\{ effect: '(\w+)'/g)].map(([, name]) => name))].sort();
  const lines = text.split('\n');
  const performed = Object.keys(performers).sort();
  assert.deepEqual(namesIn(lines.filter((line) => line.startsWith('//'))), performed,
                   'the effects that session.js\'s list names are not those that loop.js performs');
  assert.deepEqual(namesIn(lines.filter((line) => !line.trimStart().startsWith('//'))), performed,
                   'the effects that session.js\'s transitions give are not those that loop.js performs');
  assert.deepEqual([...tried].sort(), performed, 'the effects tried here are not those that loop.js performs');
});
