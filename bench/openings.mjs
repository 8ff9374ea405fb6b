// Opens pages from disk in turn, as bench/first_step.mjs and bench/page_trace.mjs measure them:
// RUNS rounds in one Chromium, each opening in a new tab, the pages in the opposite order every
// other round so that none always comes first.
import { resolve } from 'node:path';
import { launchChromium, openPage } from '../web/tests/chromium.mjs';

// What `measure(page, open, path)` finds at each opening of each of `paths`, by path; `open()`
// opens the path in the tab `page` and waits until it has drawn its first step.
export async function openInTurn(runs, paths, measure) {
  const chromium = await launchChromium();
  const found = new Map(paths.map((path) => [path, []]));
  try {
    for (let run = 0; run < runs; ++run) {
      for (const path of run % 2 === 0 ? paths : [...paths].reverse()) {
        const page = await chromium.browser.newPage();
        found.get(path).push(await measure(page, () => openPage(page, resolve(path), 1280), path));
        await page.close();
      }
    }
  } finally {
    await chromium.close();
  }
  return found;
}

export function median(values) {
  return [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
}
