// The keys that the page answers to are the ones its buttons say they answer to, and a control
// with the focus keeps the keys that it moves or presses by.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { buttons } from '../../page/input.js';
import { keptByFocus, keyOf, keys, repeatedPress } from '../../page/keys.js';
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

// An element with the focus, as keptByFocus reads it: its name and type, its role and tab index,
// and whether its content is wider or taller than its box.
function focused({ localName, type = '', role = null, tabindex = null, wider = false, taller = false }) {
  const attributes = { role, tabindex };
  return {
    localName, type, getAttribute: (name) => attributes[name] ?? null,
    scrollWidth: wider ? 200 : 100, clientWidth: 100, scrollHeight: taller ? 200 : 100, clientHeight: 100,
  };
}

const slider = focused({ localName: 'input', type: 'range' });
const radio = focused({ localName: 'input', type: 'radio' });
const field = focused({ localName: 'input', type: 'text' });
const caseList = focused({ localName: 'select' });
const button = focused({ localName: 'button' });
const summary = focused({ localName: 'summary' });
const region = { role: 'region', tabindex: '0' };
const codeBox = focused({ localName: 'pre', ...region, taller: true });
const reportBox = focused({ localName: 'pre', ...region, wider: true });
const fittingBox = focused({ localName: 'pre', ...region });
const page = focused({ localName: 'body' });

// Each row: the control with the focus, the keys it keeps for itself, and keys that it leaves to
// the page's buttons.
const keptRows = [
  ['the speed slider', slider, ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown'], [' ', 'u', 'm', 'Escape']],
  ['a radio button', radio, ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' '], ['Home', 'End', 'PageUp', 'PageDown', 'u', 'e']],
  ['a text field', field, ['e', 'u', ' ', 'Home', 'End', 'ArrowLeft', 'ArrowRight'], []],
  ['the list of cases', caseList, ['ArrowDown', 'ArrowUp', 'Home', 'End', ' ', 'u'], []],
  ['a button', button, [' ', 'Enter'], ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'e', 'u']],
  ['the summary of a part that opens', summary, [' ', 'Enter'], ['ArrowRight', 'Home', 'e']],
  ['the code\'s box, taller than its place', codeBox, ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', ' '], ['ArrowLeft', 'ArrowRight', 'e']],
  ['the report\'s box, wider than its place', reportBox, ['ArrowLeft', 'ArrowRight'], ['ArrowUp', 'ArrowDown', 'Home', 'End', 'PageDown', ' ']],
  ['a box that fits its place', fittingBox, [], ['ArrowLeft', 'ArrowRight', 'ArrowDown', 'Home', 'End', ' ']],
  ['the page itself', page, [], ['ArrowLeft', 'ArrowRight', 'Home', 'End', ' ', 'Enter', 'e', 'u']],
];

for (const [name, control, kept, left] of keptRows) {
  test(`the keys that ${name}, with the focus, keeps for itself`, () => {
    assert.deepEqual(kept.filter((key) => !keptByFocus(control, key)), [], `keys that ${name} should keep but leaves to the page`);
    assert.deepEqual(left.filter((key) => keptByFocus(control, key)), [], `keys that ${name} should leave to the page but keeps`);
  });
}
