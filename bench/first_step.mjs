// Opens the page from disk RUNS times, each in a new tab of one Chromium, and prints the median
// time in milliseconds from the start of its navigation to its first step drawn, as the page
// marks it (performance.mark('first-step-drawn')).
//
//   node bench/first_step.mjs PAGE RUNS
import { resolve } from 'node:path';
import { launchChromium, openPage } from '../web/tests/chromium.mjs';

const [path, runs] = process.argv.slice(2);
const chromium = await launchChromium();
const times = [];
try {
  for (let run = 0; run < Number(runs); ++run) {
    const page = await chromium.browser.newPage();
    await openPage(page, resolve(path), 1280);
    times.push(await page.evaluate(() => performance.getEntriesByName('first-step-drawn')[0].startTime));
    await page.close();
  }
} finally {
  await chromium.close();
}
times.sort((a, b) => a - b);
console.log(times[Math.floor((times.length - 1) / 2)].toFixed(1));
