// The keys that the page answers to are the ones its buttons say they answer to.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { keys } from '../../page/input.js';
import { source } from './runs.mjs';

// A key as ARIA names it in aria-keyshortcuts.
const named = (key) => ({ ' ': 'Space' })[key] ?? (key.length === 1 ? key.toUpperCase() : key);

test('each button says the keys that press it, and each key presses a button that says so', () => {
  const html = readFileSync(join(source, 'web/page/page.html'), 'utf8');
  const said = [...html.matchAll(/<button[^>]* id="([^"]+)"[^>]* aria-keyshortcuts="([^"]+)"/g)]
    .map(([, id, key]) => `${id}: ${key}`).sort();
  const pressed = [...new Set(Object.values(keys).flatMap((modeKeys) =>
    Object.entries(modeKeys).map(([key, id]) => `${id}: ${named(key)}`)))].sort();
  assert.deepEqual(pressed, said);
});
