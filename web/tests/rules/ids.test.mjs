// The parts of the page are named in one table, paint.js's `ids`: each of its ids is on the page,
// and input.js reaches the page through it alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ids } from '../../page/paint.js';
import { source } from './runs.mjs';

const read = (path) => readFileSync(join(source, path), 'utf8');

test('each id of paint.js\'s table is in page.html, or is the id that the build gives a line of the loop', () => {
  const inHtml = new Set([...read('web/page/page.html').matchAll(/ id="([^"]+)"/g)].map(([, id]) => id));
  // The roles of the lines that web/assemble.cmake finds, and the id it gives each.
  const roles = [...read('web/assemble.cmake').matchAll(/"(\w+)=[^"]*"/g)].map(([, role]) => role);
  const lineIds = new Map(roles.map((role) => [`line.${role}`, `line-${role.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`)}`]));
  assert.deepEqual([...roles].sort(), ['compare', 'exchange', 'loopEnd', 'passEnd'], 'the roles that assemble.cmake finds');
  const missing = Object.entries(ids).filter(([name, id]) => (lineIds.has(name) ? lineIds.get(name) !== id : !inHtml.has(id)));
  assert.deepEqual(missing, [], 'names whose id is neither in page.html nor a line\'s that the build writes');
});

test('input.js finds the page\'s elements only by the names of paint.js\'s table, but the button clicked in a list', () => {
  const text = read('web/page/input.js');
  const found = [...text.matchAll(/(getElementById|querySelector(All)?)\(([^)]*)\)/g)].map(([call]) => call);
  assert.deepEqual(found.filter((call) => call !== 'getElementById(ids[name])'), [],
                   'input.js finds elements by an id or a selector of its own');
});
