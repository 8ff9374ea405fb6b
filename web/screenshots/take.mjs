// Takes the README's screenshots again, which the metainfo also shows (packaging/desktop), from
// the page as built, in Debian's Chromium: after a change to what the page draws,
//   node web/screenshots/take.mjs build/wasm/web/bubble-demo.html
// and read each against its alt text in README.md and its caption in packaging/desktop/words.mjs.
import { fileURLToPath } from 'node:url';
import { launchChromium, openPage } from '../tests/chromium.mjs';

const [built] = process.argv.slice(2);
if (!built) {
  console.error('usage: node web/screenshots/take.mjs PAGE');
  process.exit(2);
}
const path = fileURLToPath(new URL(built, `file://${process.cwd()}/`));

// Each shot: its file, the page's language and width, and the keys that bring the page there.
const shots = [
  ['screenshot.png', 'en', 1280, ['ArrowRight', 'ArrowRight', 'ArrowRight']],
  ['judge.png', 'en', 1280, ['judge', 'e', 'n', 'l', 'n']],
  ['arabic-320.png', 'ar', 320, ['judge', 'e', 'n', 'l']],
];

for (const [file, language, width, keys] of shots) {
  const { browser, close } = await launchChromium({ language });
  const page = await browser.newPage();
  await openPage(page, path, width);
  for (const key of keys) {
    if (key === 'judge') await page.click('input[name="mode"][value="judge"]');
    else await page.keyboard.press(key);
  }
  // A shot shows where each step leaves the picture, not a moment of its motion.
  await page.evaluate(() => {
    for (const animation of document.getAnimations()) animation.finish();
    document.activeElement?.blur();
    scrollTo(0, 0);
  });
  await page.screenshot({ path: fileURLToPath(new URL(file, import.meta.url)) });
  console.log(`take.mjs: wrote web/screenshots/${file}`);
  await close();
}
