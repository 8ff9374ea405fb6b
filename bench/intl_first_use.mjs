// What the first use of the browser's Intl costs a page: opens a blank page RUNS times, each in a
// new tab of one headless Chromium, and times there, with the page's own clock, the Intl objects
// that words.js makes for a language, first, and once more; prints the medians in milliseconds.
//
//   node bench/intl_first_use.mjs RUNS
import { launchChromium } from '../web/tests/chromium.mjs';
import { median } from './openings.mjs';

const runs = Number(process.argv[2] ?? 11);
const chromium = await launchChromium();
const first = [];
const again = [];
try {
  for (let run = 0; run < runs; ++run) {
    const page = await chromium.browser.newPage();
    await page.goto('data:text/html,<p>blank</p>');
    const [once, twice] = await page.evaluate(() => {
      const make = () => {
        const start = performance.now();
        new Intl.PluralRules('en').select(2);
        new Intl.ListFormat('en', { style: 'long', type: 'conjunction' }).format(['a', 'b']);
        new Intl.NumberFormat('en', { style: 'percent' }).format(0.5);
        new Intl.NumberFormat('en', { maximumFractionDigits: 1 }).format(1.5);
        return performance.now() - start;
      };
      return [make(), make()];
    });
    first.push(once);
    again.push(twice);
    await page.close();
  }
} finally {
  await chromium.close();
}
console.log(`the first time ${median(first).toFixed(1)} ms, again ${median(again).toFixed(1)} ms (medians of ${runs} pages)`);
