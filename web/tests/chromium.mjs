// Starts Debian's Chromium (or the one that CHROMIUM names) headless for the page's tests and
// measurements, with a profile of its own that nothing else shares, and none of the background
// connections that Chromium makes on its own; `prefers` asks for a system's dark colours and
// reduced motion, and `language` sets the browser's language (a tag such as 'ar').
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launchChromium({ prefers = false, language = null } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'bubble-demo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    userDataDir: profile,
    args: [
      // Chromium's sandbox needs an unprivileged user; as root it cannot start with it.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      ...(prefers ? ['--force-dark-mode', '--force-prefers-reduced-motion'] : []),
      ...(language ? [`--lang=${language}`, `--accept-lang=${language}`] : []),
    ],
  });
  return {
    browser,
    close: async () => {
      await closed(browser);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Closes a browser that puppeteer launched, or, where it has not closed within 15 s, kills it: a
// browser that hangs on its way out must not hold up the tests.
export async function closed(browser) {
  const late = new Promise((resolve) => { setTimeout(resolve, 15000, 'late').unref(); });
  if (await Promise.race([browser.close(), late]) === 'late') browser.process()?.kill('SIGKILL');
}

// Opens the page, as a file, and waits until it has drawn its first step; `touch` makes the
// viewport a phone's, which takes taps.
export async function openPage(page, path, width, touch = false) {
  await page.setViewport({ width, height: 900, hasTouch: touch, isMobile: touch });
  await page.goto(new URL(`file://${path}`).href);
  await page.waitForFunction(() => performance.getEntriesByName('first-step-drawn').length > 0);
}
