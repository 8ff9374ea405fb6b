// The keys that the page answers to are the ones its buttons say they answer to.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { buttons, keyOf, keys, repeatedPress } from '../../page/input.js';
import { ids } from '../../page/paint.js';
import { answerButtons, controls } from '../../page/scene.js';
import * as session from '../../page/session.js';
import { recordedFor, shipped, source } from './runs.mjs';

// A key as ARIA names it in aria-keyshortcuts.
const named = (key) => ({ ' ': 'Space' })[key] ?? (key.length === 1 ? key.toUpperCase() : key);

test('each button says the keys that press it, and each key presses a button that says so', () => {
  const html = readFileSync(join(source, 'web/page/page.html'), 'utf8');
  const said = [...html.matchAll(/<button[^>]* id="([^"]+)"[^>]* aria-keyshortcuts="([^"]+)"/g)]
    .map(([, id, key]) => `${id}: ${key}`).sort();
  const pressed = [...new Set(Object.values(keys).flatMap((modeKeys) =>
    Object.entries(modeKeys).map(([key, name]) => `${ids[name]}: ${named(key)}`)))].sort();
  assert.deepEqual(pressed, said);
});

test('the buttons are one set of names: each that a scene shows has its transition and its HTML id, and each answer its button', () => {
  const shown = Object.values(controls).flat().sort();
  assert.deepEqual(Object.keys(buttons).sort(), shown, 'the buttons that input.js wires are not those that a scene shows');
  assert.deepEqual(shown.filter((name) => ids[name] === undefined), [], 'buttons without an HTML id in paint.js');
  assert.deepEqual(Object.values(answerButtons).filter((name) => !controls.judging.includes(name)), [], 'answers without a judging button');
  const state = session.chooseMode(session.firstState({
    recorded: recordedFor(shipped.numbers, shipped.names), texts: shipped, cases: { numbers: 'program', names: 'program' },
  }), 'judge').state;
  for (const [choice, name] of Object.entries(answerButtons)) {
    assert.deepEqual(buttons[name](state), session.answer(state, choice), `${name} answers ${choice}`);
  }
});

test('a key is taken as the keys name it, and on a layout of another script by the Latin letter of its key', () => {
  const rows = [
    [{ key: 'e', code: 'KeyE' }, 'e'], [{ key: 'E', code: 'KeyE' }, 'e'], [{ key: '\u062b', code: 'KeyE' }, 'e'],
    [{ key: '\u0645', code: 'KeyM' }, 'm'], [{ key: 'a', code: 'KeyQ' }, 'a'], [{ key: 'ArrowRight', code: 'ArrowRight' }, 'ArrowRight'],
    [{ key: ' ', code: 'Space' }, ' '], [{ key: 'Home', code: 'Home' }, 'Home'], [{ key: '\u00e9', code: 'Digit2' }, '\u00e9'],
  ];
  for (const [pressed, taken] of rows) assert.equal(keyOf(pressed), taken, JSON.stringify(pressed));
});

test('Enter or Space held down on an answer button presses it once; any other key held is left to the page', () => {
  const rows = [
    [{ key: 'Enter', repeat: true }, true], [{ key: ' ', repeat: true }, true],
    [{ key: 'Enter', repeat: false }, false], [{ key: ' ', repeat: false }, false],
    [{ key: 'e', repeat: true }, false], [{ key: 'ArrowRight', repeat: true }, false],
  ];
  for (const [pressed, held] of rows) assert.equal(repeatedPress(pressed), held, `${JSON.stringify(pressed)} held`);
});
