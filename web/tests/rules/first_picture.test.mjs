// The first step's picture as the page's build draws it into the HTML (web/first_picture.mjs):
// the page's own painter, writing into a stand-in document. That the browser then finds it the
// same as the page's script draws it is the page tests' ("the first step's picture stands in the
// page's HTML").
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firstStateOf, pictureHtmlOf } from '../../first_picture.mjs';
import { program, recordedFor } from './runs.mjs';
import { states as session } from './transitions.mjs';

const firstOf = (texts) => firstStateOf(recordedFor(texts.numbers, texts.names), texts);

test('the first step\'s picture is the data before the sort, a cell an item, each bar to scale, and no words', async () => {
  for (const numbers of [program.numbers, '-4 8 0 2 -1', '5 5 5']) {
    const html = await pictureHtmlOf(firstOf({ ...program, numbers }));
    const list = numbers.split(' ').map(Number);
    const cells = [...html.matchAll(/<div class="cell" data-item="(\d+)"><span class="bar-area"><span class="(bar(?: below)?)" style="top: ([\d.]+)%; height: ([\d.]+)%;"><\/span><\/span><span class="value">(-?\d+)<\/span>(?:<span class="tag">[a-z]<\/span>)?<\/div>/g)];
    assert.equal(html, `<div class="numbers">${cells.map(([cell]) => cell).join('')}</div>`,
                 `${numbers}: the picture is a row of cells, each a bar, its value and the letter of an equal one`);
    assert.deepEqual(cells.map((cell) => Number(cell[5])), list, `${numbers}: the values in order`);
    assert.deepEqual(cells.map((cell) => Number(cell[1])), list.map((_, index) => index), `${numbers}: each item its origin, its place before the sort`);
    const span = Math.max(0, ...list) - Math.min(0, ...list);
    cells.forEach(([, , kind, top, height], index) => {
      const value = list[index];
      assert.equal(kind, value < 0 ? 'bar below' : 'bar', `${numbers}: the bar of ${value} rises or hangs`);
      const share = span === 0 ? 0 : (Math.abs(value) / span) * 100;
      assert.ok(Math.abs(Number(height) - share) <= 0.005, `${numbers}: the bar of ${value} is ${height}%, not ${share}%`);
      assert.ok(Number(top) + Number(height) <= 100.01, `${numbers}: the bar of ${value} ends within the picture`);
    });
  }
});

test('a picture that the stand-in document cannot write stops the build, naming what it lacks', async () => {
  // The names' table sets a cell's scope, which the stand-in, made for the numbers' first step,
  // does not write.
  const names = session.chooseWhich(firstOf(program), 'names');
  await assert.rejects(pictureHtmlOf(names), /scope/);
});
