// Opens each page from disk RUNS times, in turn (bench/openings.mjs), and prints each page's median
// time in milliseconds from the start of its navigation to its first step drawn, as the page marks
// it (performance.mark('first-step-drawn')), on one line in the order given.
//
//   node bench/first_step.mjs RUNS PAGE...
import { median, openInTurn } from './openings.mjs';

const [runs, ...paths] = process.argv.slice(2);
const times = await openInTurn(Number(runs), paths, async (page, open) => {
  await open();
  return page.evaluate(() => performance.getEntriesByName('first-step-drawn')[0].startTime);
});
console.log(paths.map((path) => median(times.get(path)).toFixed(1)).join(' '));
